<?php
// How a shop or catalog page shows its items: the build wrote each page of
// the group as a template whose header and footer stand once and whose body
// stands once for each item (pseudo tags <SHOP_HEADER>, <SHOP_BODY>,
// <SHOP_FOOTER>, or <LISTER_…> for a catalog). The body's field macros
// ("%name%", "%price&decimals=2%", "%SCALE[%image1%,200,0]%") take the item's
// values, always as text; the buttons become forms that post the session's
// CSRF token.
require_once dirname(__FILE__) . '/utils.php';
require_once dirname(__FILE__) . '/vlm_page.php';

// The sections of a page template's content: header, body and footer, and
// whether the page marks a header or footer of its own; a page without
// sections is all body.
function vlm_lister_sections($content, $kind)
{
  $sections = array();
  foreach (array('header', 'body', 'footer') as $part) {
    $tag = $kind . '_' . strtoupper($part);
    if (preg_match('~<' . $tag . '>(.*?)</' . $tag . '>~is', $content, $m)) $sections[$part] = $m[1];
  }
  if (!isset($sections['body'])) return array('header' => '', 'body' => $content, 'footer' => '', 'own' => false);
  $header = isset($sections['header']) ? $sections['header'] : '';
  $footer = isset($sections['footer']) ? $sections['footer'] : '';
  $body = $sections['body'];
  $own = trim($header) !== '' || trim($footer) !== '';
  // A page that marks no header and footer of its own repeats only its
  // text: the page's heading and footer of the site's template stand once.
  $open = '<div class="page-content">';
  $start = strpos($body, $open);
  if (trim($header) === '' && trim($footer) === '' && $start !== false) {
    $start += strlen($open);
    $foot = strpos($body, '<footer', $start);
    $end = strrpos(substr($body, 0, $foot === false ? strlen($body) : $foot), '</div>');
    if ($end !== false && $end >= $start) {
      $header = substr($body, 0, $start);
      $footer = substr($body, $end);
      $body = substr($body, $start, $end - $start);
    }
  }
  return array('header' => $header, 'body' => $body, 'footer' => $footer, 'own' => $own);
}

// Posted text as UTF-8: bytes that are none become the replacement sign.
function vlm_lister_text($text)
{
  return htmlspecialchars_decode(htmlspecialchars((string)$text, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8'), ENT_QUOTES);
}

// Text without the group's pseudo tags.
function vlm_lister_unmark($text, $kind)
{
  return preg_replace('~</?' . $kind . '(_HEADER|_BODY|_FOOTER)?>~i', '', $text);
}

function vlm_lister_number($config, $value, $decimals = null)
{
  return number_format((float)$value, $decimals === null ? $config['decimals'] : (int)$decimals,
                       $config['decimal_sign'], $config['thousands_sep']);
}

function vlm_lister_money($config, $value)
{
  return vlm_lister_number($config, $value) . ($config['currency'] !== '' ? ' ' . $config['currency'] : '');
}

// The address of an item's picture: its file in the page's data folder, or
// an http(s) address as given.
function vlm_lister_file_url($config, $value)
{
  $value = trim((string)$value);
  if ($value === '') return '';
  if (preg_match('~^https?://~i', $value)) return $value;
  return $config['root'] . 'vlm_data/lister' . (int)$config['data_id'] . '/' . rawurlencode(basename($value));
}

// The name a file for sale was uploaded with (its stored name less the
// random part).
function vlm_lister_download_name($value)
{
  return preg_replace('/^[0-9a-f]{32}_/', '', basename((string)$value));
}

// HTML an administrator wrote for an item: the plain formatting tags stay,
// without attributes; everything else is text.
function vlm_lister_rich_text($text)
{
  $text = strip_tags((string)$text, '<p><br><b><strong><i><em><u><ul><ol><li><h2><h3><h4><blockquote>');
  return preg_replace('~<(/?)([a-z0-9]+)\b[^>]*>~i', '<$1$2>', $text);
}

// One field of an item as the page shows it.
function vlm_lister_field_html($config, $item, $name, $decimals)
{
  $field = $config['fields'][$name];
  $value = array_key_exists($name, $item) ? $item[$name] : '';
  $kind = isset($field['itype']) ? $field['itype'] : '';
  $type = strtolower(isset($field['type']) ? $field['type'] : '');
  if ($decimals !== null || $kind === 'price' || $name === $config['pricefield'])
    return $value === null || $value === '' ? '' : vlm_html(vlm_lister_number($config, $value, $decimals));
  if (strpos($type, 'decimal') === 0 && $value !== null && $value !== '') return vlm_html(rtrim(rtrim((string)$value, '0'), '.'));
  if ($kind === 'editor') return vlm_lister_rich_text($value);
  // A file for sale goes only to its buyers: the page names it, never its place.
  if ($kind === 'download') return vlm_html(vlm_lister_download_name($value));
  if (in_array($kind, array('image', 'mp3', 'file'), true)) return vlm_html(vlm_lister_file_url($config, $value));
  return nl2br(vlm_html($value));
}

function vlm_lister_item_url($config, $item)
{
  return $config['script'] . '?id=' . (int)$item['id'];
}

// A form posting Action for an item, with the session's token.
function vlm_lister_item_form($config, $action, $itemId, $inner, $name = '')
{
  return '<form class="lister_' . $action . '"' . ($name !== '' ? ' name="' . $name . '"' : '') . ' method="post" action="'
    . vlm_html($config['script'] . '?action=' . $action) . '"><input type="hidden" name="csrf" value="'
    . vlm_html(vlm_csrf_token()) . '"><input type="hidden" name="id" value="' . (int)$itemId . '">' . $inner . '</form>';
}

// A button's face: the template's picture or caption, without its link.
function vlm_lister_button_face($inner, $caption)
{
  $inner = trim(preg_replace('~</?a\b[^>]*>~i', '', $inner));
  return '<button type="submit" class="lister_button">' . ($inner !== '' ? $inner : vlm_html($caption)) . '</button>';
}

// The buttons of an item in a body: buy and quantity forms, the delete
// button of a basket line, with their captions from the page's labels.
function vlm_lister_buttons($text, $config, $item, $quantity)
{
  $id = (int)$item['id'];
  $buy = vlm_lister_label($config, 'buy', 'Add to basket');
  $remove = vlm_lister_label($config, 'delete', 'Remove');
  $text = preg_replace_callback('~<QUANTITY>(.*?)</QUANTITY>~is', function ($m) use ($config, $id, $quantity) {
    $inner = str_replace(array('%QFORMNAME%', '%QUANTITY%'), array('qfrm' . $id, (string)max(1, (int)$quantity)), $m[1]);
    $inner = preg_replace('~<a href="javascript:void\(0\);" onclick="[^"]*">(.*?)</a>~is', '<button type="submit" class="lister_button">$1</button>', $inner);
    return vlm_lister_item_form($config, $quantity > 0 && $config['on_basket'] ? 'update' : 'add', $id, $inner, 'qfrm' . $id);
  }, $text);
  $text = preg_replace_callback('~<SHOP_BUY_BUTTON>(.*?)</SHOP_BUY_BUTTON>~is', function ($m) use ($config, $id, $buy) {
    return vlm_lister_item_form($config, 'add', $id, vlm_lister_button_face($m[1], $buy));
  }, $text);
  $text = preg_replace_callback('~<SHOP_DELETE_BUTTON>(.*?)</SHOP_DELETE_BUTTON>~is', function ($m) use ($config, $id, $remove) {
    return vlm_lister_item_form($config, 'remove', $id, vlm_lister_button_face($m[1], $remove));
  }, $text);
  $text = str_replace('%SHOP_BUY_BUTTON%', vlm_lister_item_form($config, 'add', $id,
    '<input type="number" name="quantity" value="1" min="1" max="9999" aria-label="'
    . vlm_html(vlm_lister_label($config, 'quantity', 'Quantity')) . '"> ' . vlm_lister_button_face('', $buy)), $text);
  return str_replace('%SHOP_DELETE_BUTTON%', vlm_lister_item_form($config, 'remove', $id, vlm_lister_button_face('', $remove)), $text);
}

// An audio or video field's file in the browser's own player: a video
// at the size the macro gives, a sound as a bar of controls.
function vlm_lister_media_player($url, $width, $height)
{
  if ($url === '') return '';
  if (preg_match('~\.(mp4|m4v|webm|ogv)$~i', $url))
    return '<video controls preload="none"' . ((int)$width > 0 ? ' width="' . (int)$width . '"' : '')
      . ((int)$height > 0 ? ' height="' . (int)$height . '"' : '') . ' src="' . vlm_html($url) . '"></video>';
  return '<audio controls preload="none" src="' . vlm_html($url) . '"></audio>';
}

// Every field macro of Text filled from Item in one pass, so no value is
// ever read as a macro; Extra holds further macros of the item (name =>
// HTML). Unknown macros stay for the page's own macros.
function vlm_lister_fill_item($text, $config, $item, $extra = array())
{
  $extra += array('CURRENCY' => vlm_html($config['currency']), 'SHOP_NAME' => vlm_html($config['shop_name']));
  $extra['URL'] = vlm_html(vlm_lister_item_url($config, $item));
  $extra['DETAILS'] = '<a class="lister_details" href="' . $extra['URL'] . '">'
    . vlm_html(vlm_lister_label($config, 'details', 'Details')) . '</a>';
  return preg_replace_callback('~%SCALE\[%([A-Za-z0-9_]+)%((?:,[^,\]]*)*)\]%|%([A-Za-z0-9_]+)(?:&(?:amp;)?decimals=([0-9]))?%'
    . '|%html5player\[%([A-Za-z0-9_]+)%,([0-9]*),([0-9]*)\]%~',
    function ($m) use ($config, $item, $extra) {
      if (isset($m[5]) && $m[5] !== '') {
        if (!isset($config['fields'][$m[5]])) return $m[0];
        return vlm_lister_media_player(vlm_lister_file_url($config, isset($item[$m[5]]) ? $item[$m[5]] : ''), $m[6], $m[7]);
      }
      if ($m[1] !== '') {
        if (!isset($config['fields'][$m[1]])) return $m[0];
        $url = vlm_lister_file_url($config, isset($item[$m[1]]) ? $item[$m[1]] : '');
        if ($url === '') return '';
        $size = explode(',', substr($m[2], 1) . ',,');
        return '<img class="lister_image" src="' . vlm_html($url) . '" alt=""' . ((int)$size[0] > 0 ? ' width="' . (int)$size[0] . '"' : '')
          . ((int)$size[1] > 0 ? ' height="' . (int)$size[1] . '"' : '') . '>';
      }
      $name = $m[3];
      if (isset($extra[$name])) return $extra[$name];
      if (!isset($config['fields'][$name])) return $m[0];
      return vlm_lister_field_html($config, $item, $name, isset($m[4]) && $m[4] !== '' ? $m[4] : null);
    }, $text);
}

// Macros of the whole page (name => HTML), filled in one pass.
function vlm_lister_fill_page($text, $macros)
{
  $pairs = array();
  foreach ($macros as $name => $html) $pairs['%' . $name . '%'] = $html;
  return strtr($text, $pairs);
}

function vlm_lister_label($config, $key, $text)
{
  foreach ($config['label_sets'] as $set)
    if (isset($set[$key]) && is_string($set[$key]) && $set[$key] !== '') return $set[$key];
  return $text;
}

// The links to the other pages of a list (?page=N), keeping the query.
function vlm_lister_pager($config, $page, $pages, $query)
{
  if ($pages <= 1) return '';
  $link = function ($n, $text) use ($config, $query) {
    return '<a href="' . vlm_html($config['script'] . '?' . http_build_query(array_merge($query, array('page' => $n)))) . '">'
      . vlm_html($text) . '</a>';
  };
  $html = '<p class="lister_pager">';
  if ($page > 1) $html .= $link($page - 1, vlm_lister_label($config, 'previous', 'previous')) . ' ';
  $html .= (int)$page . ' / ' . (int)$pages;
  if ($page < $pages) $html .= ' ' . $link($page + 1, vlm_lister_label($config, 'next', 'next'));
  return $html . '</p>';
}

// The search box, the categories and, in a shop, the basket's link: what a
// list shows above its items when its template has no header of its own.
function vlm_lister_top($config, $categories, $basketCount)
{
  $search = vlm_html(vlm_lister_label($config, 'search', 'Search'));
  $html = '<div id="lister_search"><form class="lister_search_frm" name="searchfrm" method="get" action="'
    . vlm_html($config['script']) . '"><input type="search" name="q" aria-label="' . $search . '" value="'
    . vlm_html(vlm_request('q')) . '"> <button type="submit">' . $search . '</button></form></div>';
  if (count($categories) > 0) {
    $html .= '<ul class="lister_categories">';
    foreach ($categories as $category => $count)
      $html .= '<li><a href="' . vlm_html($config['script'] . '?category=' . rawurlencode($category)) . '">'
        . vlm_html($category) . '</a> (' . (int)$count . ')</li>';
    $html .= '</ul>';
  }
  if ($config['shop_on'])
    $html .= '<p class="lister_basket_link"><a href="' . vlm_html($config['script'] . '?action=basket') . '">'
      . vlm_html(vlm_lister_label($config, 'basket', 'Basket')) . '</a> (' . (int)$basketCount . ')</p>';
  return $html;
}
