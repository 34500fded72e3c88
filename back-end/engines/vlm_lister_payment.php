<?php
// Online payment of a shop's order. A provider is online when its control
// string starts with the provider's address and its module ships (see
// vlm_data/shop_modules.php): the checkout then hands the stored order to it
// as the module's form, built from the control string's parameters filled
// from the order (its number, sums, currency and the shop's return and
// notification addresses; the product block once for each line). The
// provider's notification marks the order paid only when the provider's
// callback is on, the module confirms the provider sent it, and the shop's
// own checks of the order hold. The posted fields alone are never trusted.
require_once dirname(__FILE__) . '/utils.php';
require_once dirname(__FILE__) . '/vlm_posts.php';
require_once dirname(__FILE__) . '/vlm_lister_db.php';
require_once dirname(__FILE__) . '/vlm_lister_view.php';
require_once dirname(__FILE__) . '/vlm_lister_night_phone.php';
if (is_file(vlm_data_folder() . 'shop_modules.php')) require_once vlm_data_folder() . 'shop_modules.php';

// "a=1&b=2&" as a list of (name, value); a value keeps any "=" it holds.
function vlm_lister_parameters($text)
{
  $params = array();
  foreach (explode('&', (string)$text) as $part) {
    $equals = strpos($part, '=');
    $name = trim($equals === false ? $part : substr($part, 0, $equals));
    if ($name !== '') $params[] = array($name, $equals === false ? '' : trim(substr($part, $equals + 1)));
  }
  return $params;
}

// The value of Name in a parameter list, '' when it has none.
function vlm_lister_parameter($params, $name)
{
  foreach ($params as $param) if ($param[0] === $name) return $param[1];
  return '';
}

// The key an order stores for a payment method.
function vlm_lister_method_key($id)
{
  return strtolower(preg_replace('/[^A-Za-z0-9]/', '', (string)$id));
}

// The shop's online providers: key => its label, address, parameters, the
// product block's parameters, the callback's parameters and whether the
// callback is on.
function vlm_lister_online_providers($config)
{
  $providers = array();
  foreach ($config['payment_methods'] as $id => $control) {
    $control = (string)$control;
    $items = array();
    if (preg_match('~<ITEM_VARS>(.*?)(</ITEM_VARS>|$)~is', $control, $m)) {
      $items = vlm_lister_parameters($m[1]);
      $control = str_replace($m[0], '', $control);
    }
    $question = strpos($control, '?');
    $url = $question === false ? '' : trim(substr($control, 0, $question));
    if (!preg_match('~^https?://[^\s"<>]+$~i', $url)) continue;
    $key = vlm_lister_method_key($id);
    $callback = isset($config['payment_callbacks'][$id]) ? (string)$config['payment_callbacks'][$id] : '';
    $on = isset($config['payment_callback_on'][$id]) ? strtoupper(trim((string)$config['payment_callback_on'][$id])) : '';
    $callback = vlm_lister_parameters($callback);
    $module = function_exists('vlm_shop_module') ? vlm_shop_module(vlm_shop_module_name($key, $callback)) : null;
    if ($module === null) continue;
    $providers[$key] = array('id' => (string)$id, 'label' => vlm_lister_label($config, $key, $module['label']),
                             'module' => vlm_shop_module_name($key, $callback), 'url' => $url,
                             'params' => vlm_lister_parameters(substr($control, $question + 1)),
                             'items' => $items, 'callback' => $callback, 'callback_on' => $on === 'TRUE');
  }
  return $providers;
}

// The address of the shop's script with Query, as the provider reaches it.
function vlm_lister_script_url($config, $query)
{
  $host = isset($_SERVER['HTTP_HOST']) && preg_match('/^[A-Za-z0-9.\-:\[\]]+$/', $_SERVER['HTTP_HOST']) ? $_SERVER['HTTP_HOST'] : 'localhost';
  $folder = rtrim(str_replace('\\', '/', dirname(isset($_SERVER['SCRIPT_NAME']) ? $_SERVER['SCRIPT_NAME'] : '/')), '/');
  return (vlm_request_is_https() ? 'https://' : 'http://') . $host . $folder . '/'
    . rawurlencode(basename($config['script'])) . $query;
}

function vlm_lister_amount($value)
{
  return number_format((float)$value, 2, '.', '');
}

// The fields the provider's form posts for Order (with its lines).
function vlm_lister_payment_fields($config, $key, $provider, $order)
{
  $macros = array('%ORDER_ID%' => (string)(int)$order['id'], '%TOTAL%' => vlm_lister_amount($order['total']),
    '%SUBTOTAL%' => vlm_lister_amount($order['subtotal']), '%SHIPPING%' => vlm_lister_amount($order['shipping']),
    '%TAX%' => vlm_lister_amount($order['tax']), '%CURRENCY%' => (string)$order['currency'],
    '%SHOP_NAME%' => $config['shop_name'], '%EMAIL%' => (string)$order['email'],
    '%RETURN_URL%' => vlm_lister_script_url($config, '?action=done'),
    '%CANCEL_URL%' => vlm_lister_script_url($config, '?action=basket'),
    '%CALLBACK_URL%' => vlm_lister_script_url($config, '?action=notify&provider=' . rawurlencode($key)));
  $fields = array();
  foreach ($provider['params'] as $param) {
    // Without the callback switched on, the provider is given no address to notify.
    if (!$provider['callback_on'] && strpos($param[1], '%CALLBACK_URL%') !== false) continue;
    $fields[] = array(strtr($param[0], $macros), strtr($param[1], $macros));
  }
  foreach ($order['lines'] as $n => $line) {
    $itemMacros = $macros + array('%N%' => (string)($n + 1), '%ITEM_NAME%' => (string)$line['name'],
      '%ITEM_CODE%' => (string)$line['code'], '%ITEM_PRICE%' => vlm_lister_amount($line['price']),
      '%ITEM_QUANTITY%' => (string)(int)$line['quantity'], '%ITEM_AMOUNT%' => vlm_lister_amount($line['amount']));
    foreach ($provider['items'] as $param) $fields[] = array(strtr($param[0], $itemMacros), strtr($param[1], $itemMacros));
  }
  return vlm_lister_night_phone_fields($config, $key, $order, $fields);
}

// The page that hands the buyer's last order to its provider: a form of
// hidden fields posted to the provider's address (at once, or by the
// button when scripts are off).
function vlm_lister_show_payment($config, $pdo)
{
  $last = isset($_SESSION['vlm_last_order']) ? $_SESSION['vlm_last_order'] : null;
  if (!is_array($last) || (int)$last['shop'] !== $config['id']) return vlm_lister_redirect($config, '');
  $providers = vlm_lister_online_providers($config);
  $order = vlm_lister_order($pdo, $config['id'], (int)$last['id']);
  if ($order === null || !isset($providers[$order['payment']]) || $order['status'] === 'paid')
    return vlm_lister_redirect($config, '?action=done');
  $provider = $providers[$order['payment']];
  $handOver = vlm_shop_payment_form($config, $order['payment'], $provider, $order,
                                    vlm_lister_payment_fields($config, $order['payment'], $provider, $order));
  if ($handOver === null) return vlm_lister_redirect($config, '?action=done');
  $inputs = '';
  foreach ($handOver['fields'] as $field)
    $inputs .= '<input type="hidden" name="' . vlm_html($field[0]) . '" value="' . vlm_html($field[1]) . '">';
  $method = isset($handOver['method']) && $handOver['method'] === 'get' ? 'get' : 'post';
  $form = '<form id="lister_payment" method="' . $method . '" action="' . vlm_html($handOver['url']) . '">' . $inputs
    . '<p><button type="submit">' . vlm_html(vlm_lister_label($config, 'pay now', 'Pay now')) . '</button></p></form>'
    . '<script>document.getElementById("lister_payment").submit();</script>';
  $text = str_replace(array('%PAYMENT_TYPE%', '%TOTAL%'), array($provider['label'], vlm_lister_money($config, $order['total'])),
                      vlm_lister_label($config, 'to provider', 'Order %ORDER_ID%: %TOTAL% are paid with %PAYMENT_TYPE%.'));
  $text = str_replace('%ORDER_ID%', (string)(int)$order['id'], $text);
  vlm_lister_print($config, 'checkout', function () use ($text, $form) {
    return '<p class="lister_order">' . vlm_html($text) . '</p>' . $form;
  });
}

// Tells the shop's owner of a paid order, when the shop says so.
// Info: what the provider said of the payment, without the row's secrets.
function vlm_lister_mail_paid($config, $provider, $orderId, $info)
{
  $owner = in_array($config['admin_mail'], array('your@email.here', 'name@example.com'), true) ? '' : $config['admin_mail'];
  if (!$config['notify_payment'] || $owner === '') return;
  $lines = '';
  foreach ($info as $name => $value) $lines .= $name . ': ' . $value . "\r\n";
  $macros = array('%TYPE%' => $provider['label'] . ' payment', '%SHOP_NAME%' => $config['shop_name'],
                  '%ABSURL%' => vlm_lister_orders_link(), '%INFO%' => $lines, '%ORDER_ID%' => (string)$orderId);
  $subject = $config['callback_subject'] !== '' ? $config['callback_subject'] : '%TYPE%';
  $message = $config['callback_message'] !== '' ? $config['callback_message']
    : "This is notification from %SHOP_NAME%.\r\nMore info about orders here:\r\n%ABSURL%\r\n\r\ninfo received from payment provider:\r\n%INFO%";
  vlm_send_mail($owner, str_replace(array("\r", "\n"), ' ', strtr($subject, $macros)), strtr($message, $macros), $config['from_mail']);
}

// Takes the notification of the provider Key.
function vlm_lister_take_notification($config, $pdo, $key)
{
  if (!function_exists('vlm_shop_take_notification')) {
    http_response_code(404);
    return;
  }
  vlm_shop_take_notification($config, $pdo, $key);
}
