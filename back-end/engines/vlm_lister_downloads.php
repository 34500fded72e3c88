<?php
// Instant downloads of a shop: an item's download field names a file the
// administration stored in the page's download folder, which the web server
// never serves (an .htaccess refuses it, and each file has a random name
// with an extension no server runs). The buyer reaches the files of an
// order by the order's own link (its id and a random key, mailed and shown
// after the order) only while the order is paid and younger than the shop's
// "Download expire in" days, counted from the payment. Each file is streamed
// by the script, or, as the shop's "Downloads method" says, the buyer is
// redirected to a one-time address that streams it once.
require_once dirname(__FILE__) . '/utils.php';
require_once dirname(__FILE__) . '/vlm_feed.php';
require_once dirname(__FILE__) . '/vlm_lister_db.php';
require_once dirname(__FILE__) . '/vlm_lister_view.php';

define('VLM_DOWNLOAD_TICKET_MINUTES', 10);

// The page script's download values as the engine reads them.
function vlm_lister_downloads_config($v)
{
  $days = isset($v['g_downloads_expire']) && is_scalar($v['g_downloads_expire']) ? (int)$v['g_downloads_expire'] : 5;
  $method = isset($v['g_downloads_method']) && is_scalar($v['g_downloads_method']) ? (int)$v['g_downloads_method'] : 0;
  return array('downloads_days' => max(1, min(100, $days)), 'downloads_redirect' => $method === 1);
}

function vlm_lister_is_download($field)
{
  return isset($field['itype']) && $field['itype'] === 'download';
}

// The folder of the page's files for sale, made with its refusal on first use.
function vlm_lister_downloads_folder($config)
{
  $folder = vlm_data_folder() . 'lister' . (int)$config['data_id'] . '_downloads/';
  if (!is_dir($folder)) @mkdir($folder, 0755, true);
  if (is_dir($folder) && !is_file($folder . '.htaccess'))
    file_put_contents($folder . '.htaccess', "<IfModule mod_authz_core.c>\nRequire all denied\n</IfModule>\n"
      . "<IfModule !mod_authz_core.c>\nOrder allow,deny\nDeny from all\n</IfModule>\n");
  return $folder;
}

// The stored file of a download field's value, or '' when there is none.
function vlm_lister_download_path($config, $value)
{
  $value = (string)$value;
  if (!preg_match('/^[0-9a-f]{32}_[A-Za-z0-9._-]{1,120}$/', $value)) return '';
  $path = vlm_lister_downloads_folder($config) . $value . '.download';
  return is_file($path) && !is_link($path) ? $path : '';
}

// Stores the file uploaded as field Name for sale: the field's new value,
// '' when none was sent, or false when it could not be stored.
function vlm_lister_download_upload($config, $name)
{
  if (!isset($_FILES[$name]) || !is_array($_FILES[$name]) || $_FILES[$name]['error'] === UPLOAD_ERR_NO_FILE) return '';
  $file = $_FILES[$name];
  if ($file['error'] !== UPLOAD_ERR_OK || !is_uploaded_file($file['tmp_name'])) return false;
  $base = substr(preg_replace('/[^A-Za-z0-9._-]/', '_', basename((string)$file['name'])), -120);
  $value = bin2hex(random_bytes(16)) . '_' . ltrim($base === '' ? 'file' : $base, '.');
  $folder = vlm_lister_downloads_folder($config);
  return move_uploaded_file($file['tmp_name'], $folder . $value . '.download') ? $value : false;
}

// The files of Old's download fields that Values replace or empty.
function vlm_lister_downloads_replaced($config, $old, $values)
{
  $replaced = array();
  foreach ($config['fields'] as $name => $field)
    if ($old !== null && vlm_lister_is_download($field) && !empty($old[$name]) && array_key_exists($name, $values)
        && $values[$name] !== $old[$name])
      $replaced[] = (string)$old[$name];
  return $replaced;
}

// Removes the stored files of Values: each upload has a name of its own,
// so no other item names it.
function vlm_lister_downloads_forget($config, $values)
{
  foreach ($values as $value) {
    $path = vlm_lister_download_path($config, $value);
    if ($path !== '') @unlink($path);
  }
}

// The key of order Id's link ("" while it has none).
function vlm_lister_order_key($pdo, $shopId, $orderId)
{
  list($orders) = vlm_lister_order_tables($pdo, $shopId);
  vlm_lister_fit($pdo, $orders, array('download_key' => 'VARCHAR(64) NULL'));
  $statement = $pdo->prepare('SELECT `download_key` FROM ' . $orders . ' WHERE `id` = ?');
  $statement->execute(array((int)$orderId));
  return (string)$statement->fetchColumn();
}

// The order's key for its link, made when the order first needs it.
function vlm_lister_downloads_key($pdo, $shopId, $orderId)
{
  list($orders) = vlm_lister_order_tables($pdo, $shopId);
  vlm_lister_fit($pdo, $orders, array('download_key' => 'VARCHAR(64) NULL'));
  $pdo->prepare('UPDATE ' . $orders . ' SET `download_key` = ? WHERE `id` = ? AND `download_key` IS NULL')
    ->execute(array(bin2hex(random_bytes(16)), (int)$orderId));
  return vlm_lister_order_key($pdo, $shopId, $orderId);
}

// The files of Order's lines: one entry (line, field, item id, name) for
// each download field with a value.
function vlm_lister_order_files($config, $pdo, $table, $order)
{
  $files = array();
  foreach ($order['lines'] as $line) {
    $item = vlm_lister_item($pdo, $table, (int)$line['item_id']);
    if ($item === null) continue;
    foreach ($config['fields'] as $name => $field)
      if (vlm_lister_is_download($field) && !empty($item[$name]))
        $files[] = array('line' => (int)$line['id'], 'field' => $name, 'name' => vlm_lister_download_name($item[$name]),
                         'value' => (string)$item[$name]);
  }
  return $files;
}

// The link to the files of order Id ('' when it has none).
function vlm_lister_downloads_link($config, $pdo, $table, $orderId)
{
  $order = vlm_lister_order($pdo, $config['id'], $orderId);
  if ($order === null || count(vlm_lister_order_files($config, $pdo, $table, $order)) === 0) return '';
  $key = vlm_lister_downloads_key($pdo, $config['id'], $orderId);
  return vlm_feed_page_url('action=downloads&order=' . (int)$orderId . '&key=' . $key);
}

// The return page's paragraph with the link to the files of order Id ("" when
// it has none).
function vlm_lister_downloads_paragraph($config, $pdo, $orderId)
{
  $table = vlm_lister_items_table($pdo, $config['data_id'], $config['fields']);
  $link = vlm_lister_downloads_link($config, $pdo, $table, $orderId);
  if ($link === '') return '';
  return '<p class="lister_downloads_link"><a href="' . vlm_html($link) . '">'
    . vlm_html(vlm_lister_label($config, 'downloads', 'Your files (once the order is paid)')) . '</a></p>';
}

// The order the request's link names, when its files may be had now; else
// null with the status and message of the refusal.
function vlm_lister_download_order($config, $pdo, &$status, &$message)
{
  $id = (int)vlm_request('order');
  $key = vlm_request('key');
  $order = $id > 0 && $key !== '' ? vlm_lister_order($pdo, $config['id'], $id) : null;
  $stored = $order === null ? '' : vlm_lister_order_key($pdo, $config['id'], $id);
  $known = $stored !== '' && hash_equals($stored, $key);
  if (!$known) {
    $status = 404;
    $message = vlm_lister_label($config, 'no order', 'There is no such order.');
    return null;
  }
  if ($order['status'] !== 'paid') {
    $status = 403;
    $message = vlm_lister_label($config, 'not paid', 'The files of this order can be downloaded once it is paid.');
    return null;
  }
  // The database's own clock decides, as it wrote the payment's time.
  list($orders) = vlm_lister_order_tables($pdo, $config['id']);
  $fresh = $pdo->prepare('SELECT COALESCE(`paid`, `created`) > NOW() - INTERVAL ? DAY FROM ' . $orders
                         . ' WHERE `id` = ?');
  $fresh->execute(array($config['downloads_days'], $id));
  if ((int)$fresh->fetchColumn() !== 1) {
    $status = 410;
    $message = vlm_lister_label($config, 'download expired', 'The downloads of this order have expired.');
    return null;
  }
  return $order;
}

function vlm_lister_download_url($config, $order, $file)
{
  return $config['script'] . '?' . http_build_query(array('action' => 'download', 'order' => (int)$order['id'],
    'key' => vlm_request('key'), 'line' => $file['line'], 'file' => $file['field']));
}

// The page of an order's files.
function vlm_lister_show_downloads($config, $pdo, $table)
{
  $status = 200;
  $message = '';
  $order = vlm_lister_download_order($config, $pdo, $status, $message);
  if ($order === null) return vlm_lister_fail($config, $status, $message);
  $html = '<ul class="lister_downloads">';
  foreach (vlm_lister_order_files($config, $pdo, $table, $order) as $file)
    $html .= '<li><a href="' . vlm_html(vlm_lister_download_url($config, $order, $file)) . '">'
      . vlm_html($file['name']) . '</a></li>';
  $html .= '</ul>';
  vlm_lister_print($config, 'return', function () use ($html) {
    return $html;
  });
}

// Sends a stored file to the browser as an attachment.
function vlm_lister_stream($path, $name)
{
  header('Content-Type: application/octet-stream');
  header('X-Content-Type-Options: nosniff');
  header('Content-Length: ' . filesize($path));
  header('Content-Disposition: attachment; filename="' . str_replace('"', '', $name) . '"; filename*=UTF-8\'\''
         . rawurlencode($name));
  header('Cache-Control: private, no-store');
  readfile($path);
}

function vlm_lister_tickets_table($pdo, $shopId)
{
  $tickets = vlm_lister_table($pdo, $shopId, 'download_tickets');
  vlm_lister_fit($pdo, $tickets, array('ticket' => 'CHAR(32) NULL', 'file' => 'VARCHAR(255) NULL',
                                       'created' => 'DATETIME NULL DEFAULT CURRENT_TIMESTAMP'));
  return $tickets;
}

// One file of an order, by the order's link: streamed, or behind a one-time
// address.
function vlm_lister_send_download($config, $pdo, $table)
{
  $status = 200;
  $message = '';
  $order = vlm_lister_download_order($config, $pdo, $status, $message);
  if ($order === null) return vlm_lister_fail($config, $status, $message);
  $chosen = null;
  foreach (vlm_lister_order_files($config, $pdo, $table, $order) as $file)
    if ($file['line'] === (int)vlm_request('line') && $file['field'] === vlm_request('file')) $chosen = $file;
  $path = $chosen === null ? '' : vlm_lister_download_path($config, $chosen['value']);
  if ($path === '')
    return vlm_lister_fail($config, 404, vlm_lister_label($config, 'no file', 'This file is not available.'));
  if (!$config['downloads_redirect']) return vlm_lister_stream($path, $chosen['name']);
  $ticket = bin2hex(random_bytes(16));
  $pdo->prepare('INSERT INTO ' . vlm_lister_tickets_table($pdo, $config['id']) . ' (`ticket`, `file`) VALUES (?, ?)')
    ->execute(array($ticket, $chosen['value']));
  header('Location: ' . $config['script'] . '?action=fetch&ticket=' . $ticket, true, 303);
}

// The file behind a one-time address, once and for a few minutes only.
function vlm_lister_fetch_download($config, $pdo)
{
  $tickets = vlm_lister_tickets_table($pdo, $config['id']);
  $pdo->prepare('DELETE FROM ' . $tickets . ' WHERE `created` < NOW() - INTERVAL ? MINUTE')
    ->execute(array(VLM_DOWNLOAD_TICKET_MINUTES));
  $find = $pdo->prepare('SELECT `file` FROM ' . $tickets . ' WHERE `ticket` = ?');
  $find->execute(array(vlm_request('ticket')));
  $value = $find->fetchColumn();
  $taken = $pdo->prepare('DELETE FROM ' . $tickets . ' WHERE `ticket` = ?');
  $taken->execute(array(vlm_request('ticket')));
  $path = $value === false || $taken->rowCount() !== 1 ? '' : vlm_lister_download_path($config, $value);
  if ($path === '')
    return vlm_lister_fail($config, 410, vlm_lister_label($config, 'ticket used', 'This download address has been used or has expired.'));
  vlm_lister_stream($path, vlm_lister_download_name($value));
}

// Does a download action; false when the request is not one.
function vlm_lister_download_action($config, $pdo, $table, $action)
{
  if ($action === 'downloads') vlm_lister_show_downloads($config, $pdo, $table);
  elseif ($action === 'download') vlm_lister_send_download($config, $pdo, $table);
  elseif ($action === 'fetch') vlm_lister_fetch_download($config, $pdo);
  else return false;
  return true;
}
