<?php
// The shop and catalog engine: a page script (written by the site builder
// from the page's settings) hands its values to vlm_lister_run, which shows
// the list of items (by category, search, order and page), an item's
// details, and in a shop the basket kept in the visitor's session and the
// checkout: the form checked, the order and its lines stored, the owner and
// the buyer told by mail. Payment is one of the offline methods the shop
// lists (bank transfer, cash on delivery, invoice) or an online provider,
// whose checked notification marks the order paid. Every post of a visitor
// carries the session's CSRF token.
require_once dirname(__FILE__) . '/utils.php';
require_once dirname(__FILE__) . '/vlm_page.php';
require_once dirname(__FILE__) . '/vlm_posts.php';
require_once dirname(__FILE__) . '/vlm_lister_db.php';
require_once dirname(__FILE__) . '/vlm_lister_view.php';
require_once dirname(__FILE__) . '/vlm_lister_layout.php';
require_once dirname(__FILE__) . '/vlm_lister_checkout.php';
require_once dirname(__FILE__) . '/vlm_lister_payment.php';
require_once dirname(__FILE__) . '/vlm_lister_feed.php';
require_once dirname(__FILE__) . '/vlm_lister_downloads.php';
require_once dirname(__FILE__) . '/vlm_lister_comments.php';
require_once dirname(__FILE__) . '/vlm_lister_paths.php';
require_once dirname(__FILE__) . '/vlm_lister_tax.php';
require_once dirname(__FILE__) . '/vlm_lister_coupons.php';
require_once dirname(__FILE__) . '/vlm_social_comments.php';

function vlm_lister_on($value)
{
  return $value === true || in_array(strtolower(trim((string)$value)), array('true', '1', 'yes'), true);
}

// The page script's values as the engine reads them.
function vlm_lister_config($v)
{
  $text = function ($name, $default = '') use ($v) {
    return isset($v[$name]) && is_scalar($v[$name]) ? (string)$v[$name] : $default;
  };
  $list = function ($name) use ($v) { return isset($v[$name]) && is_array($v[$name]) ? $v[$name] : array(); };
  $orderBy = array();
  foreach ($list('g_orderby') as $by)
    if (is_array($by) && isset($by[0]) && $by[0] !== '' && $by[0] !== 'none') $orderBy[] = array((string)$by[0], vlm_lister_on($by[1]));
  return vlm_lister_feed_config($v) + vlm_lister_downloads_config($v) + vlm_lister_comments_config($v)
    + vlm_lister_paths_config($v) + vlm_lister_tax_config($v) + vlm_lister_coupons_config($v)
    + vlm_lister_night_phone_config($v) + array(
    'id' => (int)$text('g_id'), 'data_id' => (int)$text('g_data_id'), 'shop_on' => !empty($v['g_shop_on']),
    'frames' => $list('g_frames'), 'login' => $text('g_login'),
    'script' => basename($text('g_script')), 'main_template' => basename($text('g_main_template')),
    'root' => $text('g_root'), 'shop_name' => $text('g_shop_name'), 'currency' => $text('g_currency'),
    'decimals' => max(0, min(9, (int)$text('g_price_decimals', '2'))), 'thousands_sep' => $text('g_thousands_sep', ','),
    'decimal_sign' => $text('g_decimal_sign', '.'), 'pricefield' => $text('g_pricefield', 'price'),
    'excmode' => !empty($v['g_excmode']), 'page_max' => max(0, (int)$text('g_page_max')), 'order_by' => $orderBy,
    'shipping' => $list('g_shipping'), 'notify_owner' => !array_key_exists('send_admin_notification', $v) || !empty($v['send_admin_notification']),
    'admin_mail' => $text('g_admin_mail'), 'from_mail' => $text('g_from_mail'),
    'notification_subject' => $text('g_notification_subject'), 'notification_message' => $text('g_notification_message'),
    'buyer_subject' => $text('g_buyer_subject', 'your order'), 'payment_methods' => $list('g_payment_methods'),
    'payment_callbacks' => $list('g_payment_callbacks'), 'payment_callback_on' => $list('g_payment_callback_on'),
    'notify_payment' => !empty($v['send_callback_notification']), 'callback_subject' => $text('g_callback_subject'),
    'callback_message' => $text('g_callback_message'),
    'required_fields' => $list('g_required_fields'), 'field_labels' => $list('g_field_labels'),
    'mail_fields' => $list('g_mail_fields'), 'fields' => $list('g_fields'), 'social_comments' => $text('g_fb_comments'),
    'label_sets' => array($list('g_user_labels'), $list('g_labels')), 'on_basket' => false,
    'folder' => isset($_SERVER['SCRIPT_FILENAME']) ? dirname($_SERVER['SCRIPT_FILENAME']) . '/' : '',
  ) + vlm_lister_display_config($v);
}

// The template file of the page of the group that shows Part: the frame the
// build wrote for it ("" when the group has no such page).
function vlm_lister_template_file($config, $part)
{
  if ($part === 'main') return $config['folder'] . $config['main_template'];
  return isset($config['frames'][$part]) ? $config['folder'] . basename((string)$config['frames'][$part]) : '';
}

// Whether Action of the page asks for a login first: on a protected page
// every action but the payment provider's notification (which is checked
// with the provider and belongs to nobody's session); on a shop protected at
// checkout only what checks out, orders and pays.
function vlm_lister_needs_login($config, $action)
{
  if ($config['login'] === '') return false;
  if ($config['login'] === 'checkout') return in_array($action, array('checkout', 'pay', 'order', 'payment', 'done'), true);
  return $action !== 'notify' && strpos($action, 'notify-') !== 0;
}

// Prints the page of Part: its frame, with Fill(header, body, footer, own)
// in place of its content, the group's pseudo tags gone and the
// conditions decided. A missing template falls back to the main page's.
function vlm_lister_print($config, $part, $fill)
{
  $file = vlm_lister_template_file($config, $part);
  if (!is_file($file)) $file = vlm_lister_template_file($config, 'main');
  $kind = $config['shop_on'] ? 'SHOP' : 'LISTER';
  vlm_page_print_frame(vlm_menu_categories_frame(vlm_page_frame($file), $config['script'], $config['menu_line'],
                                                 $config['menu_categories'], 'lister_menu'), function ($content) use ($fill, $kind) {
    $sections = vlm_lister_sections($content, $kind);
    return vlm_lister_unmark($fill($sections['header'], $sections['body'], $sections['footer'], $sections['own']), $kind);
  }, $config['shop_name'], '<link rel="stylesheet" href="' . vlm_html($config['root'] . 'documents/lister.css') . '">'
    . vlm_lister_feed_head($config));
}

// A page the engine answers with a message only (no database, bad request).
function vlm_lister_fail($config, $status, $message)
{
  http_response_code($status);
  vlm_lister_print($config, 'error', function () use ($message) {
    return '<p class="a_error">' . vlm_html($message) . '</p>';
  });
}

// The list of items: all, one category's or a search's, a page at a time.
function vlm_lister_list($config, $pdo, $table)
{
  $category = vlm_request('category');
  $subcategory = $category !== '' ? vlm_request('subcategory') : '';
  $search = vlm_request('q');
  $part = $category !== '' || $search !== '' ? 'categories' : 'main';
  $size = $config['page_max'] > 0 ? $config['page_max'] : 20;
  $page = max(1, (int)vlm_request('page', '1'));
  $total = 0;
  $query = array('category' => $category, 'subcategory' => $subcategory, 'search' => $search, 'order' => $config['order_by'],
                 'limit' => $size, 'offset' => ($page - 1) * $size, 'limit_by' => $config['limit_by']);
  $items = vlm_lister_select($pdo, $table, $config['fields'], $query, $total);
  $categories = vlm_lister_categories($pdo, $table, $config['fields'], $config['limit_by']);
  $kept = array_filter(array('category' => $category, 'subcategory' => $subcategory, 'q' => $search), 'strlen');
  $pager = vlm_lister_pager($config, $page, max(1, (int)ceil($total / $size)), $kept);
  $macros = array('NAVIGATION' => $pager, 'COUNT' => (string)$total, 'CATEGORY' => vlm_html($category),
                  'SEARCH' => vlm_html($search), 'BASKET_COUNT' => (string)vlm_lister_basket_count($config));
  vlm_lister_print($config, $part, function ($header, $body, $footer, $own) use ($config, $part, $items, $categories, $macros) {
    if (!$own) $header .= vlm_lister_top($config, $categories, $macros['BASKET_COUNT']);
    $cells = array();
    foreach ($items as $item) $cells[] = '<div class="lister_item">' . vlm_lister_buttons(vlm_lister_fill_item($body, $config, $item), $config, $item, 0) . '</div>';
    $html = vlm_lister_grid($config, $part, $cells);
    if (count($items) === 0) $html = '<p class="lister_none">' . vlm_html(vlm_lister_label($config, 'no items', 'Nothing found.')) . '</p>';
    if (strpos($header . $footer, '%NAVIGATION%') === false) $footer = '%NAVIGATION%' . $footer;
    return vlm_lister_fill_page($header, $macros) . $html . vlm_lister_fill_page($footer, $macros);
  });
}

function vlm_lister_detail($config, $pdo, $table, $id)
{
  $item = vlm_lister_item($pdo, $table, $id);
  if ($item === null || !vlm_lister_item_visible($config['fields'], $item, $config['limit_by']))
    return vlm_lister_fail($config, 404, vlm_lister_label($config, 'not found', 'This item does not exist.'));
  $comments = vlm_lister_comments_part($config, $pdo, $item);
  if ($comments !== '') $item = vlm_lister_item($pdo, $table, $id);
  vlm_lister_print($config, 'detail', function ($header, $body, $footer) use ($config, $item, $comments) {
    $back = array('BACK' => '<a class="lister_back" href="' . vlm_html($config['script']) . '">'
                  . vlm_html(vlm_lister_label($config, 'back', 'Back to the list')) . '</a>');
    return vlm_lister_fill_page($header, $back) . vlm_lister_buttons(vlm_lister_fill_item($body, $config, $item), $config, $item, 0)
      . $comments . vlm_social_comments($config['social_comments'], 'id=' . (int)$item['id']) . vlm_lister_fill_page($footer, $back);
  });
}

// Answers the request to the page script.
function vlm_lister_run($config)
{
  header('Content-Type: text/html; charset=utf-8');
  vlm_session_start();
  $config = vlm_lister_paths_apply($config);
  if ($config['shop_on'] && vlm_lister_ssl_redirect($config, vlm_request('action'))) return;
  $pdo = vlm_lister_db();
  if ($pdo === null)
    return vlm_lister_fail($config, 503, 'This page keeps its items in a database, which cannot be reached now.');
  try {
    $table = vlm_lister_items_table($pdo, $config['data_id'], $config['fields']);
    if (vlm_feed_requested()) return vlm_lister_feed_send($config, $pdo, $table);
    $config['menu_categories'] = vlm_lister_menu_tree($config, $pdo, $table);
    $action = vlm_request('action');
    if ($config['shop_on'] && (vlm_lister_shop_action($config, $pdo, $table, $action)
                               || vlm_lister_download_action($config, $pdo, $table, $action))) return;
    if (vlm_request('id') !== '') return vlm_lister_detail($config, $pdo, $table, (int)vlm_request('id'));
    vlm_lister_list($config, $pdo, $table);
  } catch (Exception $e) {
    error_log('shop: ' . $e->getMessage());
    vlm_lister_fail($config, 500, vlm_lister_label($config, 'not stored', 'This page cannot be shown now. Please try again later.'));
  }
}
