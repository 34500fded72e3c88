<?php
// Categories of an entry page's entries: a blog's, photoblog's or podcast's
// posts, a guestbook's entries, a calendar's events. The administrator names
// an entry's category and sub-category on the entry's own page; the page
// lists the entries of one category when asked (?category=…&subcategory=…),
// and with Include Categories in menu the categories of its shown entries
// stand beneath the page's entry in the site menu, with Sub-categories their
// sub-categories beneath them.
require_once dirname(__FILE__) . '/utils.php';
require_once dirname(__FILE__) . '/vlm_page.php';
require_once dirname(__FILE__) . '/vlm_posts.php';
require_once dirname(__FILE__) . '/vlm_engine.php';
require_once dirname(__FILE__) . '/vlm_menu_categories.php';

// Record's category and sub-category ("" each when it has none).
function vlm_entry_category_of($record)
{
  $text = function ($key) use ($record) {
    return isset($record[$key]) && is_scalar($record[$key]) ? trim((string)$record[$key]) : '';
  };
  return array($text('category'), $text('subcategory'));
}

// The entries of List in the category (and sub-category) the request asks
// for; all of them when it asks for none.
function vlm_entry_category_selected($list)
{
  $category = vlm_request('category');
  if ($category === '') return $list;
  $sub = vlm_request('subcategory');
  return array_values(array_filter($list, function ($record) use ($category, $sub) {
    list($c, $s) = vlm_entry_category_of($record);
    return $c === $category && ($sub === '' || $s === $sub);
  }));
}

// The heading of a list of one category ("" when the request asks for none).
function vlm_entry_category_heading($labels)
{
  $category = vlm_request('category');
  if ($category === '') return '';
  $sub = vlm_request('subcategory');
  return '<h2 class="entries_category">' . vlm_html(vlm_posts_label($labels, 'category', 'Category')) . ': '
    . vlm_html($category . ($sub !== '' ? ' / ' . $sub : '')) . '</h2>';
}

// The categories of Records for the menu (category => its sub-categories,
// both sorted), when the page lists them there.
function vlm_entry_category_tree($settings, $records)
{
  if (!vlm_engine_on($settings, 'cat_in_menu')) return array();
  $subs = vlm_engine_on($settings, 'subcat_in_menu');
  $tree = array();
  foreach ($records as $record) {
    list($category, $sub) = vlm_entry_category_of($record);
    if ($category === '') continue;
    if (!isset($tree[$category])) $tree[$category] = array();
    if ($subs && $sub !== '' && !in_array($sub, $tree[$category], true)) $tree[$category][] = $sub;
  }
  ksort($tree, SORT_STRING);
  foreach ($tree as &$list) sort($list, SORT_STRING);
  return $tree;
}

// The page's frame with the categories of Records beneath its menu entry.
function vlm_entry_category_frame($settings, $records)
{
  $script = basename(str_replace('\\', '/', (string)$settings['script']));
  $line = isset($settings['menu_line']) ? trim((string)$settings['menu_line']) : '';
  return vlm_menu_categories_frame(vlm_page_frame($settings['frame']), $script, $line,
                                   vlm_entry_category_tree($settings, $records), 'entries_menu');
}

function vlm_entry_category_fields($labels)
{
  return array('category' => array('label' => vlm_posts_label($labels, 'category', 'Category')),
               'subcategory' => array('label' => vlm_posts_label($labels, 'subcategory', 'Sub-category')));
}

// The entry's category on its own page: a line for visitors, and for the
// administrator the form that names it (posted to Action).
function vlm_entry_category_part($record, $labels, $action)
{
  list($category, $sub) = vlm_entry_category_of($record);
  $html = $category === '' ? '' : '<p class="entry_category">' . vlm_html(vlm_posts_label($labels, 'category', 'Category'))
    . ': ' . vlm_html($category . ($sub !== '' ? ' / ' . $sub : '')) . '</p>';
  if (!vlm_admin_logged_in()) return $html;
  return $html . vlm_posts_form($action, vlm_entry_category_fields($labels), array('category' => $category, 'subcategory' => $sub),
                                array(), vlm_posts_label($labels, 'save', 'Save'), array(), array(), array('class' => 'entry_category_form'));
}

// Takes the administrator's category of entry Id in Table; the message.
function vlm_entry_take_category($settings, $table, $id, $labels, &$ok)
{
  $ok = false;
  if (!vlm_admin_logged_in()) return '';
  if (!vlm_csrf_ok()) return vlm_posts_label($labels, 'form expired', 'The form has expired. Please try again.');
  $fields = vlm_entry_category_fields($labels);
  if (!vlm_post_fits(vlm_posts_limits($fields))) return vlm_posts_too_long($labels);
  $errors = array();
  $values = vlm_posts_check($fields, $labels, false, $errors);
  if (count($errors) > 0) return reset($errors);
  $ok = vlm_engine_store($settings)->update($table, $id, array('category' => $values['category'],
                                                               'subcategory' => $values['subcategory'])) !== false;
  return $ok ? vlm_posts_label($labels, 'category stored', 'The category is stored.')
             : vlm_posts_label($labels, 'not stored', 'This could not be stored. Please try again later.');
}
