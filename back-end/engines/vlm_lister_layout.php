<?php
// How a shop or catalog page lays out its list and what it adds to the
// site's menu: the items in columns (on the front page filled down the
// columns or along the rows, on the categories page as many or as few as
// set), and the categories of the shown items, with their sub-categories,
// beneath the page's own entry in the site menu.
require_once dirname(__FILE__) . '/utils.php';
require_once dirname(__FILE__) . '/vlm_menu_categories.php';

// The page script's layout and menu values as the engine reads them.
function vlm_lister_display_config($v)
{
  $text = function ($name, $default = '') use ($v) {
    return isset($v[$name]) && is_scalar($v[$name]) ? trim((string)$v[$name]) : $default;
  };
  $columns = function ($name) use ($text) { return max(1, min(10, (int)$text($name, '1'))); };
  $direction = (int)$text('g_hordirection', '0');
  return array(
    'columns' => $columns('g_columns'), 'cat_columns' => $columns('g_catcolumns'),
    'cat_columns_auto' => !empty($v['g_catcolsauto']),
    'direction' => $direction >= 0 && $direction <= 2 ? $direction : 0,
    'limit_by' => $text('g_limitby'),
    'cat_in_menu' => vlm_lister_on($text('g_catinmenu')), 'subcat_in_menu' => vlm_lister_on($text('g_subcatinmenu')),
    'menu_line' => $text('g_smenu_line'), 'menu_categories' => array(),
  );
}

// The items' cells of a list in their columns. The front page fills its
// columns down (vertical), along the rows with each row as tall as its
// tallest item (horizontal), or along rows that are all as tall as the
// tallest item of the page (horizontal+); the categories page fills along
// the rows, with Auto as many columns as fit.
function vlm_lister_grid($config, $part, $cells)
{
  $count = count($cells);
  if ($part === 'main') {
    $columns = $config['columns'];
    $style = 'grid-template-columns:repeat(' . $columns . ',minmax(0,1fr))';
    if ($config['direction'] === 0)
      $style .= ';grid-auto-flow:column;grid-template-rows:repeat(' . max(1, (int)ceil($count / $columns)) . ',auto)';
    elseif ($config['direction'] === 2)
      $style .= ';grid-auto-rows:1fr';
  } elseif ($config['cat_columns_auto']) {
    $style = 'grid-template-columns:repeat(auto-fill,minmax(14em,1fr))';
  } else {
    $style = 'grid-template-columns:repeat(' . $config['cat_columns'] . ',minmax(0,1fr))';
  }
  return '<div class="lister_items" style="' . $style . '">' . implode('', $cells) . '</div>';
}

// The categories of the shown items for the menu (category => its
// sub-categories), when the page lists them there.
function vlm_lister_menu_tree($config, $pdo, $table)
{
  if (!$config['cat_in_menu'] || !isset($config['fields']['category'])) return array();
  $subs = $config['subcat_in_menu'] && isset($config['fields']['subcategory']);
  $where = vlm_lister_visible($config['fields'], $config['limit_by']);
  $statement = $pdo->prepare('SELECT DISTINCT `category`' . ($subs ? ', `subcategory`' : '') . ' FROM ' . $table
                             . (count($where) > 0 ? ' WHERE ' . implode(' AND ', $where) : '') . ' ORDER BY 1' . ($subs ? ', 2' : ''));
  $statement->execute();
  $tree = array();
  foreach ($statement->fetchAll(PDO::FETCH_NUM) as $row) {
    $category = (string)$row[0];
    if ($category === '') continue;
    if (!isset($tree[$category])) $tree[$category] = array();
    if ($subs && (string)$row[1] !== '') $tree[$category][] = (string)$row[1];
  }
  return $tree;
}
