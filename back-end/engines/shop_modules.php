<?php
// The shop's payment provider modules. The build puts this file and the
// modules beside the shop's own script in vlm_data/; the shop's payment code
// (documents/vlm_lister_payment.php) includes it.
//
// Each provider of the shop is a row of its control string (the provider's
// address and form fields), its callback string (SHOP_* keys) and its
// callback switch. The module of a row is the callback's SHOP_MODULE, else
// the row's own id when a module of that name ships, else "paypal", whose
// confirm-back check has always served any provider.
//
// A module <name>_module.php defines vlm_shop_module_<name>(), which returns
// array('label' => the provider's name for buyers,
//       'form' => callable($shop): the buyer's hand-over to the provider,
//       'verify' => callable($shop): what a notification says, once the
//                   module has checked that the provider sent it).
// Both get $shop: 'config' (the shop), 'key' (the row's key), 'provider' (the
// row: id, label, url, params, items, callback, callback_on) and, for
// 'form', 'order' (with its lines) and 'fields' (the control string's
// fields filled from the order, product block included); for 'verify',
// 'raw' (the body as posted), 'post' ($_POST), 'query' ($_GET), 'headers'.
// 'form' returns array('url' => address, 'fields' => list of (name, value),
// optionally 'method' => 'get'), or null when the row cannot be paid (its reason logged, no secret in it).
// 'verify' returns array('refuse' => array(http status, text)) for a
// notification it cannot confirm, or array('order_id', 'amount',
// 'currency' (null: the provider fixes it by account), 'account',
// 'status', 'info' => name => value kept with the order and mailed to the
// owner, optionally 'reply' => the page answered when the order is paid).
// A module whose provider answers through the buyer's browser says so with
// 'returns_buyer' => true.
// The shop then checks, for every provider alike: the order exists and is
// of this row, the amount and currency are the order's, the account is the
// row's own (SHOP_ACCOUNT names the control field holding it), the status
// is SHOP_PAID_STATUS, and the order is marked paid once.
if (count(get_included_files()) === 1) exit;

// The modules that ship; a row names one of these or none.
function vlm_shop_module_names()
{
  return array('paypal', 'authorizenet', 'worldpay', 'eway', '2checkout', 'ccavenue');
}

// The name of the module of a provider row.
function vlm_shop_module_name($key, $callback)
{
  $named = strtolower(trim(vlm_lister_parameter($callback, 'SHOP_MODULE')));
  if ($named !== '') return in_array($named, vlm_shop_module_names(), true) ? $named : null;
  return in_array($key, vlm_shop_module_names(), true) ? $key : 'paypal';
}

// The module Name, loaded; null (and logged) when it does not ship.
function vlm_shop_module($name)
{
  if ($name === null || !in_array($name, vlm_shop_module_names(), true)) return null;
  $describe = 'vlm_shop_module_' . $name;
  if (!function_exists($describe)) {
    $file = __DIR__ . '/' . $name . '_module.php';
    if (is_file($file)) require_once $file;
  }
  if (function_exists($describe)) return $describe();
  error_log('shop: the payment module ' . $name . ' is missing');
  return null;
}

// The value of the callback string's key Name: where a row keeps the
// merchant's secrets, which no page, log or mail shows.
function vlm_shop_setting($shop, $name)
{
  return vlm_lister_parameter($shop['provider']['callback'], $name);
}

// The values of the row's secrets (callback keys ending in _KEY, _SECRET or
// _PASSWORD), so that nothing the shop shows or mails can carry one.
function vlm_shop_secrets($provider)
{
  $secrets = array();
  foreach ($provider['callback'] as $param)
    if (preg_match('/_(KEY|SECRET|PASSWORD)$/i', $param[0]) && $param[1] !== '') $secrets[] = $param[1];
  return $secrets;
}

// The value of a control field of the row as the shop sends it ('' if none).
function vlm_shop_field($fields, $name)
{
  foreach ($fields as $field) if ($field[0] === $name) return $field[1];
  return '';
}

// Whether Url may be asked by the shop: https, or plain http on this
// machine only (a stand-in provider).
function vlm_shop_address_allowed($url)
{
  $scheme = strtolower((string)parse_url($url, PHP_URL_SCHEME));
  $host = strtolower(trim((string)parse_url($url, PHP_URL_HOST), '[]'));
  return $scheme === 'https' || ($scheme === 'http' && in_array($host, array('127.0.0.1', 'localhost', '::1'), true));
}

// Sends Body to Url by Method with its certificate and name checked, with
// further Headers ("Name: value" lines): the answer's body, or null (logged
// without the body) when it cannot be asked or does not answer 200.
function vlm_shop_request($method, $url, $body, $headers)
{
  if (!vlm_shop_address_allowed($url)) {
    error_log('shop: the payment provider address must be https: ' . $url);
    return null;
  }
  $http = array('method' => $method, 'timeout' => 30, 'follow_location' => 0, 'ignore_errors' => true,
                'header' => implode("\r\n", array_merge($headers, array('Connection: close', 'User-Agent: vlm-shop'))) . "\r\n");
  if ($body !== null) $http['content'] = $body;
  $context = stream_context_create(array('http' => $http,
    'ssl' => array('verify_peer' => true, 'verify_peer_name' => true, 'allow_self_signed' => false)));
  $answer = @file_get_contents($url, false, $context);
  $status = isset($http_response_header[0]) && preg_match('~^HTTP/\S+\s+(\d{3})~', $http_response_header[0], $m) ? (int)$m[1] : 0;
  if ($answer === false || $status !== 200) {
    error_log('shop: the payment provider could not be asked (' . $status . '): ' . $url);
    return null;
  }
  return $answer;
}

// Posts Body to Url (see vlm_shop_request).
function vlm_shop_post($url, $body, $contentType = 'application/x-www-form-urlencoded')
{
  return vlm_shop_request('POST', $url, $body, array('Content-Type: ' . $contentType));
}

// Whether two signatures are the same, in time that does not tell how much
// of them matched.
function vlm_shop_same_signature($expected, $given)
{
  return is_string($given) && $expected !== '' && hash_equals(strtolower($expected), strtolower(trim($given)));
}

// A page leading the buyer back to the shop's return page: the answer to a
// notification that the provider shows to the buyer.
function vlm_shop_return_page($config)
{
  $back = vlm_html(vlm_lister_script_url($config, '?action=done'));
  $title = $config['shop_name'] !== '' ? $config['shop_name'] : vlm_lister_label($config, 'payment', 'Payment');
  return '<!DOCTYPE html><html><head><meta charset="utf-8"><title>' . vlm_html($title) . '</title>'
    . '<meta http-equiv="refresh" content="0;url=' . $back . '"></head><body><p><a href="' . $back . '">'
    . vlm_html(vlm_lister_label($config, 'back to shop', 'Back to the shop')) . '</a></p></body></html>';
}

// The hand-over of Order to the provider row Key: array('url', 'fields'),
// or null when the row cannot be paid.
function vlm_shop_payment_form($config, $key, $provider, $order, $fields)
{
  $module = vlm_shop_module($provider['module']);
  if ($module === null) return null;
  $form = call_user_func($module['form'], array('config' => $config, 'key' => $key, 'provider' => $provider,
                                                'order' => $order, 'fields' => $fields));
  if (!is_array($form) || !isset($form['url'], $form['fields']) || !preg_match('~^https?://[^\s"<>]+$~i', $form['url'])) return null;
  return $form;
}

// Answers the provider: Status with a word of text, or a page.
function vlm_shop_answer($status, $text, $type = 'text/plain')
{
  http_response_code($status);
  header('Content-Type: ' . $type . '; charset=utf-8');
  echo $text;
}

// The shop's checks of a notification the module confirmed: null when it
// pays Order, else array(http status, text).
function vlm_shop_refusal($provider, $order, $key, $said)
{
  if ($order === null || $order['payment'] !== $key) return array(400, 'unknown order');
  if ($order['status'] === 'paid') return array(200, 'paid before');
  $amount = (string)$said['amount'];
  if (!is_numeric($amount) || (int)round((float)$amount * 100) !== (int)round((float)$order['total'] * 100))
    return array(400, 'wrong amount');
  if ($said['currency'] !== null && strcasecmp(trim((string)$said['currency']), (string)$order['currency']) !== 0)
    return array(400, 'wrong currency');
  $account = vlm_lister_parameter($provider['callback'], 'SHOP_ACCOUNT');
  if ($account !== '' && strcasecmp(trim((string)$said['account']), vlm_lister_parameter($provider['params'], $account)) !== 0)
    return array(400, 'wrong receiver');
  $paidStatus = vlm_lister_parameter($provider['callback'], 'SHOP_PAID_STATUS');
  if ($paidStatus !== '' && strcasecmp(trim((string)$said['status']), $paidStatus) !== 0) return array(200, 'not paid yet');
  return null;
}

// What the shop makes of a notification for the provider row Key: the
// module confirms it came from the provider, the shop checks it against
// the order and marks the order paid once. Array(http status, text[, type]).
function vlm_shop_notification_outcome($config, $pdo, $key, $provider, $module)
{
  $raw = (string)file_get_contents('php://input', false, null, 0, 65537);
  if (strlen($raw) > 65536 || !vlm_post_fits()) return array(413, 'too long');
  if ($raw === '') $raw = http_build_query($_POST);
  if ($module === null) return array(503, 'cannot confirm');
  $said = call_user_func($module['verify'], array('config' => $config, 'key' => $key, 'provider' => $provider, 'raw' => $raw,
    'post' => $_POST, 'query' => $_GET, 'headers' => function_exists('getallheaders') ? getallheaders() : array()));
  if (!is_array($said)) return array(400, 'not confirmed');
  if (isset($said['refuse'])) return $said['refuse'];
  $said += array('order_id' => '', 'amount' => '', 'currency' => '', 'account' => '', 'status' => '', 'info' => array());
  $orderId = (string)$said['order_id'];
  $order = preg_match('/^[0-9]{1,10}$/', $orderId) ? vlm_lister_order($pdo, $config['id'], (int)$orderId) : null;
  $refusal = vlm_shop_refusal($provider, $order, $key, $said);
  if ($refusal !== null) return $refusal;
  $info = array();
  $secrets = vlm_shop_secrets($provider);
  foreach ($said['info'] as $name => $value)
    if (is_string($value) && !in_array($value, $secrets, true)) $info[$name] = $value;
  if (vlm_lister_mark_paid($pdo, $config['id'], (int)$order['id'], $info))
    vlm_lister_mail_paid($config, $provider, (int)$order['id'], $info);
  if (isset($said['reply'])) return array(200, $said['reply'], 'text/html');
  return array(200, 'OK');
}

// Takes a notification for the provider row Key. A module whose provider
// sends its word back through the buyer's browser ('returns_buyer') takes
// it by GET too, and the buyer goes on to the shop's return page whatever
// it said (a refusal is logged for the owner).
function vlm_shop_take_notification($config, $pdo, $key)
{
  $providers = vlm_lister_online_providers($config);
  $on = isset($providers[$key]) && $providers[$key]['callback_on'];
  $module = $on ? vlm_shop_module($providers[$key]['module']) : null;
  $buyer = $module !== null && !empty($module['returns_buyer']);
  if (!$on || !($buyer || vlm_is_post())) return vlm_shop_answer(404, 'no such notification');
  $outcome = vlm_shop_notification_outcome($config, $pdo, $key, $providers[$key], $module);
  if (!$buyer) return vlm_shop_answer($outcome[0], $outcome[1], isset($outcome[2]) ? $outcome[2] : 'text/plain');
  if ($outcome[0] !== 200) error_log('shop: a payment of ' . $providers[$key]['id'] . ' was refused: ' . $outcome[1]);
  vlm_lister_redirect($config, '?action=done');
}
