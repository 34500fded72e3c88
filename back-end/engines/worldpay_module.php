<?php
// The payment module of a provider with a hosted payment page that takes
// the order as form fields (instId, cartId, amount, currency) and tells the
// shop by its payment response, posted with the response password the
// merchant set in the provider's account (SHOP_CALLBACK_PASSWORD). With the
// MD5 secret set (SHOP_MD5_SECRET), the form carries its hash over the
// installation, amount, currency and order, so that the provider refuses a
// form the buyer changed; the secret itself never leaves the shop.
if (count(get_included_files()) === 1) exit;

function vlm_shop_module_worldpay()
{
  return array('label' => 'Worldpay', 'form' => 'vlm_worldpay_form', 'verify' => 'vlm_worldpay_verify');
}

// The fields the form's hash covers, in the order the provider reads them.
function vlm_worldpay_signed_fields()
{
  return array('instId', 'amount', 'currency', 'cartId');
}

// The form's hash: MD5 of the secret, the list of signed fields as the form
// names it and their values, joined by ";".
function vlm_worldpay_signature($secret, $fields)
{
  $values = array($secret, implode(':', vlm_worldpay_signed_fields()));
  foreach (vlm_worldpay_signed_fields() as $name) $values[] = vlm_shop_field($fields, $name);
  return md5(implode(';', $values));
}

function vlm_worldpay_form($shop)
{
  $fields = array();
  foreach ($shop['fields'] as $field)
    if ($field[0] !== 'signature' && $field[0] !== 'signatureFields') $fields[] = $field;
  $secret = vlm_shop_setting($shop, 'SHOP_MD5_SECRET');
  if ($secret !== '') {
    $fields[] = array('signatureFields', implode(':', vlm_worldpay_signed_fields()));
    $fields[] = array('signature', vlm_worldpay_signature($secret, $fields));
  }
  return array('url' => $shop['provider']['url'], 'fields' => $fields);
}

function vlm_worldpay_verify($shop)
{
  $password = vlm_shop_setting($shop, 'SHOP_CALLBACK_PASSWORD');
  if ($password === '') {
    error_log('shop: the payment response password of ' . $shop['provider']['id'] . ' is not set');
    return array('refuse' => array(503, 'cannot confirm'));
  }
  $post = $shop['post'];
  $given = vlm_field($post, 'callbackPW');
  if (!is_string($given) || !hash_equals($password, $given)) return array('refuse' => array(400, 'not confirmed'));
  $info = array();
  foreach (array('transId', 'transStatus', 'transTime', 'cartId', 'instId', 'amount', 'currency', 'authAmount',
                 'authCurrency', 'name', 'email', 'testMode') as $name)
    if (isset($post[$name]) && is_string($post[$name])) $info[$name] = $post[$name];
  return array('order_id' => vlm_field($post, 'cartId'), 'amount' => vlm_field($post, 'amount'),
               'currency' => (string)vlm_field($post, 'currency'), 'account' => vlm_field($post, 'instId'),
               'status' => vlm_field($post, 'transStatus'), 'info' => $info,
               'reply' => vlm_shop_return_page($shop['config']));
}
