<?php
// CCAvenue: the order travels to the provider's billing page encrypted with
// the merchant's working key, and the provider's answer comes back the same
// way (posted by the buyer's browser to the shop's notification address).
// The request is the control string's fields as "name=value&…" (but the
// access code, which goes beside it in the clear, and the command, which is
// part of the address); both are AES-128-CBC under the MD5 of the working
// key with the vector 0…15, in hexadecimal, as the provider sets them. An
// answer that does not decrypt under the shop's own key, or does not read as
// the provider's fields, is no one's: the key (the callback's
// SHOP_WORKING_KEY) never leaves the shop's script.
if (count(get_included_files()) === 1) exit;

function vlm_shop_module_ccavenue()
{
  return array('label' => 'CCAvenue', 'form' => 'vlm_ccavenue_form', 'verify' => 'vlm_ccavenue_verify',
               'returns_buyer' => true);
}

function vlm_ccavenue_key($shop)
{
  $key = vlm_shop_setting($shop, 'SHOP_WORKING_KEY');
  return $key === 'your-working-key' ? '' : $key;
}

function vlm_ccavenue_vector()
{
  return implode('', array_map('chr', range(0, 15)));
}

function vlm_ccavenue_encrypt($plain, $key)
{
  return bin2hex((string)openssl_encrypt($plain, 'AES-128-CBC', md5($key, true), OPENSSL_RAW_DATA, vlm_ccavenue_vector()));
}

// The fields of an encrypted answer, or null when it is not one of the
// provider's under Key. Only lines of printable ASCII with well-formed names
// pass: a changed block of an answer decrypts to bytes that are not.
function vlm_ccavenue_decrypt($hex, $key)
{
  if (!is_string($hex) || $hex === '' || strlen($hex) % 32 !== 0 || !preg_match('/^[0-9a-fA-F]+$/', $hex)) return null;
  $plain = openssl_decrypt(hex2bin($hex), 'AES-128-CBC', md5($key, true), OPENSSL_RAW_DATA, vlm_ccavenue_vector());
  if (!is_string($plain) || !preg_match('/^[\x20-\x7E\t\r\n]*$/', $plain)) return null;
  $fields = array();
  foreach (explode('&', $plain) as $pair) {
    if (!preg_match('/^([a-z][a-z0-9_]*)=(.*)$/s', $pair, $m)) return null;
    $fields[$m[1]] = $m[2];
  }
  return $fields;
}

// The address of the shop's notifications for this provider as one
// parameter: the provider's request cannot carry an "&" inside a value.
function vlm_ccavenue_callback($shop)
{
  return vlm_lister_script_url($shop['config'], '?action=notify-' . $shop['key']);
}

function vlm_ccavenue_form($shop)
{
  $key = vlm_ccavenue_key($shop);
  if ($key === '') {
    error_log('shop: the working key of ' . $shop['provider']['id'] . ' is not set');
    return null;
  }
  $callback = vlm_lister_script_url($shop['config'], '?action=notify&provider=' . rawurlencode($shop['key']));
  $access = '';
  $command = '';
  $plain = '';
  foreach ($shop['fields'] as $field) {
    if ($field[0] === 'access_code') $access = $field[1];
    elseif ($field[0] === 'command') $command = $field[1];
    else {
      $value = str_replace($callback, vlm_ccavenue_callback($shop), $field[1]);
      if (strpos($field[0] . $value, '&') !== false || strpos($field[0], '=') !== false) {
        error_log('shop: the field ' . $field[0] . ' of ' . $shop['provider']['id'] . ' holds "&"');
        return null;
      }
      $plain .= $field[0] . '=' . $value . '&';
    }
  }
  $url = $shop['provider']['url'] . ($command !== '' ? '?command=' . rawurlencode($command) : '');
  return array('url' => $url, 'fields' => array(array('encRequest', vlm_ccavenue_encrypt($plain, $key)),
                                                array('access_code', $access)));
}

function vlm_ccavenue_verify($shop)
{
  $key = vlm_ccavenue_key($shop);
  if ($key === '') {
    error_log('shop: the working key of ' . $shop['provider']['id'] . ' is not set');
    return array('refuse' => array(503, 'cannot confirm'));
  }
  $answer = vlm_ccavenue_decrypt(vlm_field($shop['post'], 'encResp'), $key);
  if ($answer === null) return array('refuse' => array(400, 'not confirmed'));
  $said = function ($field, $default) use ($shop, $answer) {
    $name = vlm_shop_setting($shop, 'SHOP_RET_' . $field);
    $name = $name !== '' ? $name : $default;
    return isset($answer[$name]) ? $answer[$name] : '';
  };
  $info = array();
  foreach (array('tracking_id', 'bank_ref_no', 'order_status', 'payment_mode', 'trans_date', 'amount', 'currency') as $name)
    if (isset($answer[$name]) && $answer[$name] !== '') $info[$name] = $answer[$name];
  return array('order_id' => $said('ORDERID', 'order_id'), 'amount' => $said('GROSS', 'amount'),
               'currency' => $said('CURRENCY', 'currency'), 'account' => '',
               'status' => $said('PAYMENTSTATUS', 'order_status'), 'info' => $info);
}
