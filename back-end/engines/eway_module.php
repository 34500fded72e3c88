<?php
// eWAY: the shop asks the provider, with the merchant's API key and password
// (the callback's SHOP_API_KEY and SHOP_API_PASSWORD, sent only to the
// provider, over https), for a shared payment page for the order: the
// order's total in cents and the control string's fields (invoice fields in
// the payment, the rest such as RedirectUrl beside it). The buyer pays there
// and comes back to the shop's notification address with the page's access
// code; the shop then asks the provider for that code's result. Only the
// provider's own answer to the merchant's credentials says what was paid,
// for which order: a code made for another merchant, or none, says nothing.
if (count(get_included_files()) === 1) exit;

function vlm_shop_module_eway()
{
  return array('label' => 'eWAY', 'form' => 'vlm_eway_form', 'verify' => 'vlm_eway_verify', 'returns_buyer' => true);
}

// The merchant's credentials as an HTTP header, '' when they are not set.
function vlm_eway_authorization($shop)
{
  $key = vlm_shop_setting($shop, 'SHOP_API_KEY');
  $password = vlm_shop_setting($shop, 'SHOP_API_PASSWORD');
  if ($key === '' || $password === '' || $key === 'your-api-key') {
    error_log('shop: the API key and password of ' . $shop['provider']['id'] . ' are not set');
    return '';
  }
  return 'Authorization: Basic ' . base64_encode($key . ':' . $password);
}

// The provider's JSON answer to Method at Url, null when none.
function vlm_eway_call($shop, $method, $url, $body)
{
  $authorization = vlm_eway_authorization($shop);
  if ($authorization === '') return null;
  $answer = vlm_shop_request($method, $url, $body, array('Content-Type: application/json', $authorization));
  $data = $answer === null ? null : json_decode($answer, true);
  return is_array($data) ? $data : null;
}

function vlm_eway_form($shop)
{
  $payment = array('TotalAmount' => (int)round((float)$shop['order']['total'] * 100));
  $request = array('Method' => 'ProcessPayment', 'TransactionType' => 'Purchase');
  foreach ($shop['fields'] as $field) {
    if (in_array($field[0], array('InvoiceNumber', 'InvoiceReference', 'InvoiceDescription', 'CurrencyCode'), true))
      $payment[$field[0]] = $field[1];
    elseif ($field[0] !== '' && !in_array($field[0], array('Method', 'TransactionType', 'Payment'), true))
      $request[$field[0]] = $field[1];
  }
  $request['Payment'] = $payment;
  // Without the notification the buyer still comes back, to the shop's return page.
  if (!isset($request['RedirectUrl'])) $request['RedirectUrl'] = vlm_lister_script_url($shop['config'], '?action=done');
  $answer = vlm_eway_call($shop, 'POST', $shop['provider']['url'], json_encode($request));
  $page = is_array($answer) && isset($answer['SharedPaymentUrl']) && is_string($answer['SharedPaymentUrl']) ? $answer['SharedPaymentUrl'] : '';
  if ($page === '' || !vlm_shop_address_allowed($page)) {
    error_log('shop: ' . $shop['provider']['id'] . ' gave no payment page'
              . (is_array($answer) && isset($answer['Errors']) && is_string($answer['Errors']) ? ': ' . $answer['Errors'] : ''));
    return null;
  }
  // The page is reached by GET: its query becomes the form's fields.
  $fields = array();
  parse_str((string)parse_url($page, PHP_URL_QUERY), $query);
  foreach ($query as $name => $value) if (is_string($value)) $fields[] = array($name, $value);
  $question = strpos($page, '?');
  return array('url' => $question === false ? $page : substr($page, 0, $question), 'fields' => $fields, 'method' => 'get');
}

function vlm_eway_verify($shop)
{
  $code = vlm_field($shop['query'], 'AccessCode', vlm_field($shop['post'], 'AccessCode'));
  if (!preg_match('/^[A-Za-z0-9_\-]{1,512}$/', $code)) return array('refuse' => array(400, 'not confirmed'));
  // The result is asked beside the address the page was asked at.
  $url = $shop['provider']['url'];
  $answer = vlm_eway_call($shop, 'GET', substr($url, 0, strrpos($url, '/') + 1) . 'AccessCode/' . rawurlencode($code), null);
  if ($answer === null) return array('refuse' => array(503, 'cannot confirm'));
  if (!empty($answer['Errors']) || !isset($answer['AccessCode']) || $answer['AccessCode'] !== $code)
    return array('refuse' => array(400, 'not confirmed'));
  $said = function ($field, $default) use ($shop, $answer) {
    $name = vlm_shop_setting($shop, 'SHOP_RET_' . $field);
    $name = $name !== '' ? $name : $default;
    return isset($answer[$name]) && is_scalar($answer[$name]) ? $answer[$name] : '';
  };
  $cents = $said('GROSS', 'TotalAmount');
  $info = array();
  foreach (array('TransactionID', 'AuthorisationCode', 'ResponseCode', 'ResponseMessage', 'InvoiceReference') as $name)
    if (isset($answer[$name]) && is_scalar($answer[$name]) && (string)$answer[$name] !== '') $info[$name] = (string)$answer[$name];
  $status = $said('PAYMENTSTATUS', 'TransactionStatus');
  // The currency is the one the shop asked the page for, the order's own.
  return array('order_id' => (string)$said('ORDERID', 'InvoiceReference'),
               'amount' => preg_match('/^[0-9]+$/', (string)$cents) ? number_format((int)$cents / 100, 2, '.', '') : '',
               'currency' => null, 'account' => '', 'status' => is_bool($status) ? ($status ? 'true' : 'false') : (string)$status,
               'info' => $info);
}
