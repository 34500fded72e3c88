<?php
// The administration of the site's shop and catalog pages: their items
// listed, added, edited and deleted (pictures uploaded into the page's data
// folder, only as pictures), and a shop's orders with their lines. The
// central administration shows it; every change posts the session's CSRF
// token, which the administration checks before calling here.
require_once dirname(__FILE__) . '/utils.php';
require_once dirname(__FILE__) . '/vlm_lister_db.php';
require_once dirname(__FILE__) . '/vlm_lister_view.php';
require_once dirname(__FILE__) . '/vlm_lister_downloads.php';

// The values of the shop or catalog page PageId (read from its page
// script), or null when the site has no such page.
function vlm_lister_admin_config($pageId)
{
  global $ca_site_pages;
  $page = isset($ca_site_pages[(string)(int)$pageId]) ? $ca_site_pages[(string)(int)$pageId] : null;
  if ($page === null || !in_array((int)$page['type'], array(181, 190), true)) return null;
  $web = realpath(dirname(__FILE__) . '/..');
  $script = realpath($web . '/' . $page['url']);
  if ($script === false || strpos($script, $web . DIRECTORY_SEPARATOR) !== 0 || substr($script, -4) !== '.php') return null;
  if (!defined('VLM_LISTER_VALUES_ONLY')) define('VLM_LISTER_VALUES_ONLY', true);
  $values = (function ($vlm_script) {
    include $vlm_script;
    return get_defined_vars();
  })($script);
  if (!isset($values['g_fields'])) return null;
  require_once dirname(__FILE__) . '/vlm_lister.php';
  $config = vlm_lister_config($values);
  $config['root'] = '../';
  $config['name'] = $page['name'];
  return $config;
}

// The site's shop and catalog pages: id => name.
function vlm_lister_admin_pages()
{
  global $ca_site_pages;
  $pages = array();
  foreach ($ca_site_pages as $id => $page)
    if (in_array((int)$page['type'], array(181, 190), true)) $pages[(string)$id] = $page['name'];
  return $pages;
}

// The fields the administrator fills: all but the id, the times and the
// counters the engine keeps.
function vlm_lister_admin_fields($config)
{
  $fields = array();
  foreach ($config['fields'] as $name => $field) {
    $kind = isset($field['itype']) ? $field['itype'] : '';
    if ($name === 'id' || in_array($kind, array('dbid', 'timestamp', 'hidden'), true) || vlm_lister_name($name) === null) continue;
    $fields[$name] = $field;
  }
  return $fields;
}

// The longest values of an item's fields of page PageId: a text column
// holds the administrator's HTML; any other field is checked against its
// column when it is stored (a varchar(N) holds N characters).
function vlm_lister_admin_limits($pageId)
{
  $config = vlm_lister_admin_config($pageId);
  $limits = array();
  foreach ($config === null ? array() : vlm_lister_admin_fields($config) as $name => $field)
    $limits[$name] = preg_match('/text/i', isset($field['type']) ? (string)$field['type'] : '') ? VLM_HTML_MAX : VLM_TEXT_MAX;
  return $limits;
}

function vlm_lister_admin_is_picture($field)
{
  return isset($field['itype']) && $field['itype'] === 'image';
}

// The folder of the page's item pictures.
function vlm_lister_admin_folder($config)
{
  return vlm_data_folder() . 'lister' . (int)$config['data_id'] . '/';
}

// The pictures Item (a row, or null) names.
function vlm_lister_admin_pictures($config, $item)
{
  $names = array();
  foreach (vlm_lister_admin_fields($config) as $name => $field)
    if ($item !== null && vlm_lister_admin_is_picture($field) && isset($item[$name])) $names[] = (string)$item[$name];
  return $names;
}

// Removes those of the pictures Names from the page's folder that no item of
// Table names: a picture is kept only with an item.
function vlm_lister_admin_forget_pictures($pdo, $table, $config, $names)
{
  $folder = vlm_lister_admin_folder($config);
  foreach (array_unique($names) as $name) {
    if (!preg_match('/^[A-Za-z0-9_-]+\.(jpg|png|gif|webp)$/', $name) || !is_file($folder . $name) || is_link($folder . $name))
      continue;
    foreach (vlm_lister_admin_fields($config) as $field => $spec) {
      if (!vlm_lister_admin_is_picture($spec)) continue;
      $statement = $pdo->prepare('SELECT COUNT(*) FROM ' . $table . ' WHERE ' . vlm_lister_name($field) . ' = ?');
      $statement->execute(array($name));
      if ((int)$statement->fetchColumn() > 0) continue 2;
    }
    @unlink($folder . $name);
  }
}

// Moves an uploaded picture into the page's data folder under a plain name;
// the file name, '' when none was sent, or false when it is no picture.
function vlm_lister_admin_upload($config, $name)
{
  if (!isset($_FILES[$name]) || !is_array($_FILES[$name]) || $_FILES[$name]['error'] === UPLOAD_ERR_NO_FILE) return '';
  $file = $_FILES[$name];
  if ($file['error'] !== UPLOAD_ERR_OK || !is_uploaded_file($file['tmp_name']) || $file['size'] > 8 * 1024 * 1024) return false;
  $info = @getimagesize($file['tmp_name']);
  $extensions = array(IMAGETYPE_JPEG => 'jpg', IMAGETYPE_PNG => 'png', IMAGETYPE_GIF => 'gif', IMAGETYPE_WEBP => 'webp');
  if ($info === false || !isset($extensions[$info[2]])) return false;
  $folder = vlm_lister_admin_folder($config);
  if (!is_dir($folder) && !@mkdir($folder, 0755, true)) return false;
  $base = substr(preg_replace('/[^A-Za-z0-9_-]/', '_', pathinfo((string)$file['name'], PATHINFO_FILENAME)), 0, 60);
  if ($base === '') $base = 'picture';
  $target = $base . '.' . $extensions[$info[2]];
  for ($n = 2; file_exists($folder . $target); ++$n) $target = $base . '-' . $n . '.' . $extensions[$info[2]];
  return move_uploaded_file($file['tmp_name'], $folder . $target) ? $target : false;
}

// Does a posted change of a page's items; the message to show.
function vlm_lister_admin_act($action)
{
  $config = vlm_lister_admin_config(vlm_request('lister'));
  $pdo = vlm_lister_db();
  if ($config === null) return 'Unknown page.';
  if ($pdo === null) return 'The database cannot be reached.';
  $uploaded = array();
  $sold = array();
  $stored = false;
  try {
    if ($action === 'lister_tax') return vlm_lister_tax_admin_act($config, $pdo);
    if ($action === 'lister_coupon_save' || $action === 'lister_coupon_delete') return vlm_lister_coupons_admin_act($config, $pdo, $action);
    $table = vlm_lister_items_table($pdo, $config['data_id'], $config['fields']);
    if ($action === 'lister_delete') {
      $item = vlm_lister_item($pdo, $table, vlm_request('id'));
      if (!vlm_lister_delete_item($pdo, $table, vlm_request('id'))) return 'The change could not be stored.';
      vlm_lister_admin_forget_pictures($pdo, $table, $config, vlm_lister_admin_pictures($config, $item));
      vlm_lister_downloads_forget($config, vlm_lister_downloads_replaced($config, $item, array_fill_keys(array_keys($config['fields']), null)));
      return 'Deleted.';
    }
    $values = array();
    $refusal = '';
    foreach (vlm_lister_admin_fields($config) as $name => $field) {
      $type = strtolower($field['type']);
      if (vlm_lister_admin_is_picture($field)) {
        $upload = vlm_lister_admin_upload($config, $name);
        if ($upload === false) {
          $refusal = 'Only pictures (JPEG, PNG, GIF, WebP) can be uploaded.';
          break;
        }
        if ($upload !== '') $uploaded[] = $values[$name] = $upload;
        elseif (vlm_request($name . '_keep') === '') $values[$name] = null;
        continue;
      }
      if (vlm_lister_is_download($field)) {
        $upload = vlm_lister_download_upload($config, $name);
        if ($upload === false) {
          $refusal = 'The file could not be stored.';
          break;
        }
        if ($upload !== '') $sold[] = $values[$name] = $upload;
        elseif (vlm_request($name . '_keep') === '') $values[$name] = null;
        continue;
      }
      $value = vlm_lister_text(isset($_POST[$name]) && is_string($_POST[$name]) ? trim($_POST[$name]) : '');
      if (preg_match('/^varchar\(([0-9]+)\)/', $type, $m) && preg_match_all('/./us', $value) > (int)$m[1]) {
        $refusal = (isset($field['display']) ? $field['display'] : $name) . ' is too long: at most ' . (int)$m[1] . ' characters.';
        break;
      }
      if ($field['itype'] === 'bool' || strpos($type, 'tinyint') === 0) $value = $value !== '' ? 1 : 0;
      elseif (preg_match('/int|decimal/', $type)) $value = $value === '' ? null : (is_numeric(str_replace(',', '.', $value)) ? str_replace(',', '.', $value) : null);
      $values[$name] = $value;
    }
    $id = vlm_request('id') === '' ? null : (int)vlm_request('id');
    $old = $id === null ? null : vlm_lister_item($pdo, $table, $id);
    $stored = $refusal === '' && vlm_lister_save_item($pdo, $table, $values, $id) !== false;
    // The pictures a refused change brought, or a stored one replaced, go.
    vlm_lister_admin_forget_pictures($pdo, $table, $config, $stored ? vlm_lister_admin_pictures($config, $old) : $uploaded);
    vlm_lister_downloads_forget($config, $stored ? vlm_lister_downloads_replaced($config, $old, $values) : $sold);
    return $stored ? 'The item is stored.' : ($refusal !== '' ? $refusal : 'The change could not be stored.');
  } catch (Exception $e) {
    error_log('shop administration: ' . $e->getMessage());
    if (!$stored) foreach ($uploaded as $name) @unlink(vlm_lister_admin_folder($config) . $name);
    if (!$stored) vlm_lister_downloads_forget($config, $sold);
    return 'The change could not be stored.';
  }
}

// The form of an item (a new one when Item is null).
function vlm_lister_admin_form($config, $item)
{
  $html = '<form method="post" enctype="multipart/form-data" action="centraladmin.php?lister=' . (int)$config['id'] . '">'
    . '<input type="hidden" name="csrf" value="' . vlm_html(vlm_csrf_token()) . '"><input type="hidden" name="ca_do" value="lister_save">'
    . '<input type="hidden" name="lister" value="' . (int)$config['id'] . '">'
    . '<input type="hidden" name="id" value="' . ($item === null ? '' : (int)$item['id']) . '"><table class="a_table">';
  foreach (vlm_lister_admin_fields($config) as $name => $field) {
    $value = $item !== null && isset($item[$name]) ? (string)$item[$name] : '';
    $type = strtolower($field['type']);
    $kind = $field['itype'];
    $input = 'name="' . vlm_html($name) . '"';
    if (vlm_lister_admin_is_picture($field)) {
      $control = '<input type="file" accept="image/*" ' . $input . '>';
      if ($value !== '')
        $control .= ' <img src="' . vlm_html(vlm_lister_file_url($config, $value)) . '" alt="" height="40"> <label><input type="checkbox" name="'
          . vlm_html($name) . '_keep" value="1" checked> keep</label>';
    } elseif (vlm_lister_is_download($field)) {
      $control = '<input type="file" ' . $input . '>';
      if ($value !== '')
        $control .= ' ' . vlm_html(vlm_lister_download_name($value)) . ' <label><input type="checkbox" name="'
          . vlm_html($name) . '_keep" value="1" checked> keep</label>';
    } elseif ($kind === 'bool' || strpos($type, 'tinyint') === 0) {
      $checked = $item === null ? $name === 'publish' : $value !== '' && $value !== '0';
      $control = '<input type="checkbox" ' . $input . ' value="1"' . ($checked ? ' checked' : '') . '>';
    } elseif (in_array($kind, array('area', 'editor'), true) || strpos($type, 'text') !== false) {
      $control = '<textarea ' . $input . ' rows="4" cols="60">' . vlm_html($value) . '</textarea>';
    } else {
      $control = '<input type="text" ' . $input . ' value="' . vlm_html($value) . '" size="40">';
    }
    $html .= '<tr><td>' . vlm_html(isset($field['display']) ? $field['display'] : $name) . '</td><td>' . $control . '</td></tr>';
  }
  return $html . '</table><p><input type="submit" value="' . ($item === null ? 'Add' : 'Save') . '"></p></form>';
}

// The administration of one shop or catalog page.
function vlm_lister_admin_page($pageId)
{
  $config = vlm_lister_admin_config($pageId);
  $pdo = vlm_lister_db();
  if ($config === null) return '<p class="a_error">Unknown page.</p>';
  if ($pdo === null) return '<p class="a_error">The database of this site cannot be reached.</p>';
  $html = '<p><a href="centraladmin.php">&laquo; Administration</a></p><h2>' . vlm_html($config['name']) . '</h2>';
  try {
    $table = vlm_lister_items_table($pdo, $config['data_id'], $config['fields']);
    $total = 0;
    $items = vlm_lister_select($pdo, $table, $config['fields'], array('all' => true), $total);
    $edit = null;
    $html .= '<h3>Items</h3>';
    if (count($items) === 0) $html .= '<p>None yet.</p>';
    else {
      $html .= '<table class="a_table"><tr><th>Id</th><th>Code</th><th>Name</th><th>Category</th>'
        . ($config['shop_on'] ? '<th>Price</th>' : '') . '<th></th></tr>';
      foreach ($items as $item) {
        if ((string)$item['id'] === vlm_request('edit')) $edit = $item;
        $html .= '<tr><td>' . (int)$item['id'] . '</td><td>' . vlm_html(isset($item['code']) ? $item['code'] : '') . '</td><td>'
          . vlm_html(isset($item['name']) ? $item['name'] : '') . '</td><td>' . vlm_html(isset($item['category']) ? $item['category'] : '') . '</td>'
          . ($config['shop_on'] ? '<td>' . vlm_html(vlm_lister_money($config, isset($item[$config['pricefield']]) ? $item[$config['pricefield']] : 0)) . '</td>' : '')
          . '<td><a href="centraladmin.php?lister=' . (int)$config['id'] . '&amp;edit=' . (int)$item['id'] . '">Edit</a> '
          . ca_button('Delete', 'lister_delete', array('lister' => $config['id'], 'id' => $item['id'])) . '</td></tr>';
      }
      $html .= '</table>';
    }
    $html .= '<h3>' . ($edit === null ? 'New item' : 'Item ' . (int)$edit['id']) . '</h3>' . vlm_lister_admin_form($config, $edit);
    if ($config['shop_on']) $html .= vlm_lister_tax_admin($config, $pdo) . vlm_lister_coupons_admin($config, $pdo) . vlm_lister_admin_orders($config, $pdo);
    if ($config['comments']['enable_comments']) $html .= vlm_lister_comments_admin($config, vlm_request('comment'));
  } catch (Exception $e) {
    error_log('shop administration: ' . $e->getMessage());
    $html .= '<p class="a_error">The items cannot be read now.</p>';
  }
  return $html;
}

function vlm_lister_admin_orders($config, $pdo)
{
  $html = '<h3>Orders</h3>';
  $orders = vlm_lister_orders($pdo, $config['id']);
  if (count($orders) === 0) return $html . '<p>None yet.</p>';
  $html .= '<table class="a_table"><tr><th>Order</th><th>Date</th><th>Buyer</th><th>Items</th><th>Payment</th><th>Total</th></tr>';
  foreach ($orders as $order) {
    $buyer = '';
    foreach ($order['form'] as $name => $value) $buyer .= $name . ': ' . $value . "\n";
    $lines = '';
    foreach ($order['lines'] as $line) $lines .= $line['quantity'] . ' x ' . $line['code'] . ' ' . $line['name'] . "\n";
    $html .= '<tr><td>' . (int)$order['id'] . '</td><td>' . vlm_html($order['created']) . '</td><td>' . nl2br(vlm_html($buyer))
      . '</td><td>' . nl2br(vlm_html($lines)) . '</td><td>' . vlm_html($order['payment'] . ($order['status'] === 'paid' ? ' (paid ' . $order['paid'] . ')' : '')) . '</td><td>'
      . vlm_html(vlm_lister_money($config, $order['total'])) . '</td></tr>';
  }
  return $html . '</table>';
}

// The list of the site's shop and catalog pages in the administration.
function vlm_lister_admin_section()
{
  $pages = vlm_lister_admin_pages();
  if (count($pages) === 0) return '';
  $html = '<h2>Shop and catalog</h2><ul>';
  foreach ($pages as $id => $name)
    $html .= '<li><a href="centraladmin.php?lister=' . (int)$id . '">' . vlm_html($name . ' (' . $id . ')') . '</a></li>';
  return $html . '</ul>';
}
