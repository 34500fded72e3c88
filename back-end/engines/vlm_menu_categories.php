<?php
// Categories beneath a page's own entry in the site menu: a shop's or
// catalog's categories of items, an entry page's categories of entries, each
// with its sub-categories beneath it, written in the template's own line for
// a sub-menu entry and linking to the page's list of that category.
require_once dirname(__FILE__) . '/utils.php';

// One entry of the menu in the template's Line for a sub-menu entry (a
// plain list item when the template has none); Inner (a list of further
// entries) stands inside it.
function vlm_menu_categories_entry($line, $url, $text, $inner = '')
{
  if ($line === '') $line = '<li><a href="%MenuItemUrl%">%MenuItemText%</a></li>';
  $values = array('menuitemurl' => vlm_html($url), 'menuitemtarget' => '_self', 'menuitemtext' => vlm_html($text));
  $entry = preg_replace_callback('~%(MenuItemUrl|MenuItemTarget|MenuItemText)%~i', function ($m) use ($values) {
    return $values[strtolower($m[1])];
  }, $line);
  if ($inner === '') return $entry;
  $close = strripos($entry, '</li>');
  return $close === false ? $entry . $inner : substr($entry, 0, $close) . $inner . substr($entry, $close);
}

// The frame's parts (vlm_page_frame()) with Tree (category => its
// sub-categories) beneath the first link of the menu that leads to Script,
// the page's own script; Class names the lists ("<Class>_categories",
// "<Class>_subcategories").
function vlm_menu_categories_frame($frame, $script, $line, $tree, $class)
{
  if ($frame === null || count($tree) === 0) return $frame;
  $list = '';
  foreach ($tree as $category => $subs) {
    $inner = '';
    foreach ($subs as $sub)
      $inner .= vlm_menu_categories_entry($line, $script . '?' . http_build_query(array('category' => $category, 'subcategory' => $sub)), $sub);
    if ($inner !== '') $inner = '<ul class="' . vlm_html($class) . '_subcategories">' . $inner . '</ul>';
    $list .= vlm_menu_categories_entry($line, $script . '?category=' . rawurlencode($category), $category, $inner);
  }
  $list = '<ul class="submenu ' . vlm_html($class) . '_categories">' . $list . '</ul>';
  $link = '~<a\b[^>]*\bhref="(?:[^"]*/)?' . preg_quote(basename($script), '~') . '(?:[?#][^"]*)?"[^>]*>.*?</a>~is';
  foreach (array(0, 2) as $part)
    if (preg_match($link, $frame[$part], $m, PREG_OFFSET_CAPTURE)) {
      $at = $m[0][1] + strlen($m[0][0]);
      $frame[$part] = substr($frame[$part], 0, $at) . $list . substr($frame[$part], $at);
      break;
    }
  return $frame;
}
