<?php
// The payment module of a provider whose hosted payment form takes the
// order as x_ fields with a fingerprint, and which posts the result to the
// shop's relay address with a hash, both HMAC-SHA512 under the merchant's
// signature key (SHOP_SIGNATURE_KEY, hexadecimal). The provider shows the
// shop's answer to the relay post to the buyer, so it is a page leading back
// to the shop. The key itself never leaves the shop.
if (count(get_included_files()) === 1) exit;

function vlm_shop_module_authorizenet()
{
  return array('label' => 'Authorize.Net', 'form' => 'vlm_authorizenet_form', 'verify' => 'vlm_authorizenet_verify');
}

// The signature key as bytes, or null when it is not a hexadecimal key.
function vlm_authorizenet_key($shop)
{
  $key = trim(vlm_shop_setting($shop, 'SHOP_SIGNATURE_KEY'));
  return preg_match('/^([0-9A-Fa-f]{2})+$/', $key) ? hex2bin($key) : null;
}

// The fields the relay post's hash covers, in order.
function vlm_authorizenet_hashed_fields()
{
  return array('x_trans_id', 'x_test_request', 'x_response_code', 'x_auth_code', 'x_cvv2_resp_code', 'x_cavv_response',
               'x_avs_code', 'x_method', 'x_account_number', 'x_amount', 'x_company', 'x_first_name', 'x_last_name',
               'x_address', 'x_city', 'x_state', 'x_zip', 'x_country', 'x_phone', 'x_fax', 'x_email',
               'x_ship_to_company', 'x_ship_to_first_name', 'x_ship_to_last_name', 'x_ship_to_address', 'x_ship_to_city',
               'x_ship_to_state', 'x_ship_to_zip', 'x_ship_to_country', 'x_invoice_num');
}

function vlm_authorizenet_form($shop)
{
  $key = vlm_authorizenet_key($shop);
  if ($key === null) {
    error_log('shop: the signature key of ' . $shop['provider']['id'] . ' is not set or not hexadecimal');
    return null;
  }
  $fields = array();
  foreach ($shop['fields'] as $field)
    if (!in_array($field[0], array('x_fp_sequence', 'x_fp_timestamp', 'x_fp_hash'), true)) $fields[] = $field;
  $sequence = (string)(int)$shop['order']['id'];
  $timestamp = (string)time();
  $fingerprint = implode('^', array(vlm_shop_field($fields, 'x_login'), $sequence, $timestamp,
                                    vlm_shop_field($fields, 'x_amount'), vlm_shop_field($fields, 'x_currency_code')));
  $fields[] = array('x_fp_sequence', $sequence);
  $fields[] = array('x_fp_timestamp', $timestamp);
  $fields[] = array('x_fp_hash', strtoupper(hash_hmac('sha512', $fingerprint, $key)));
  return array('url' => $shop['provider']['url'], 'fields' => $fields);
}

function vlm_authorizenet_verify($shop)
{
  $key = vlm_authorizenet_key($shop);
  if ($key === null) {
    error_log('shop: the signature key of ' . $shop['provider']['id'] . ' is not set or not hexadecimal');
    return array('refuse' => array(503, 'cannot confirm'));
  }
  $post = $shop['post'];
  $values = array();
  foreach (vlm_authorizenet_hashed_fields() as $name) $values[] = vlm_field($post, $name);
  $expected = hash_hmac('sha512', '^' . implode('^', $values) . '^', $key);
  if (!vlm_shop_same_signature($expected, vlm_field($post, 'x_SHA2_Hash'))) return array('refuse' => array(400, 'not confirmed'));
  $info = array();
  foreach (array('x_trans_id', 'x_invoice_num', 'x_response_code', 'x_response_reason_text', 'x_auth_code', 'x_amount',
                 'x_method', 'x_account_number', 'x_first_name', 'x_last_name', 'x_email', 'x_test_request') as $name)
    if (isset($post[$name]) && is_string($post[$name])) $info[$name] = $post[$name];
  // The hash is the merchant's key's, so the account is the row's own; the
  // currency was fixed by the fingerprinted form and is not posted back.
  $account = vlm_lister_parameter($shop['provider']['params'], 'x_login');
  return array('order_id' => vlm_field($post, 'x_invoice_num'), 'amount' => vlm_field($post, 'x_amount'),
               'currency' => null, 'account' => $account, 'status' => vlm_field($post, 'x_response_code'), 'info' => $info,
               'reply' => vlm_shop_return_page($shop['config']));
}
