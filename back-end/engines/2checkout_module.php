<?php
// 2Checkout: the buyer pays on the provider's hosted checkout, handed over
// as a form of the control string's fields (the seller's number "sid", the
// order as one line of its total, its currency and number). The provider
// then tells the shop through its instant notification, which it signs
// with the seller's secret word: the upper-case MD5 of sale_id, vendor_id,
// invoice_id and the word. The word (the callback's SHOP_SECRET) never
// leaves the shop's script. The provider posts its notifications to the
// address set in the seller's account: the shop's notification address.
if (count(get_included_files()) === 1) exit;

function vlm_shop_module_2checkout()
{
  return array('label' => '2Checkout', 'form' => 'vlm_2checkout_form', 'verify' => 'vlm_2checkout_verify');
}

// The field of the notification that the callback's SHOP_RET_<Field> names,
// Default when the callback names none.
function vlm_2checkout_posted($shop, $field, $default)
{
  $name = vlm_shop_setting($shop, 'SHOP_RET_' . $field);
  return vlm_field($shop['post'], $name !== '' ? $name : $default);
}

function vlm_2checkout_form($shop)
{
  return array('url' => $shop['provider']['url'], 'fields' => $shop['fields']);
}

function vlm_2checkout_verify($shop)
{
  $secret = vlm_shop_setting($shop, 'SHOP_SECRET');
  if ($secret === '' || $secret === 'your-secret-word') {
    error_log('shop: the secret word of ' . $shop['provider']['id'] . ' is not set');
    return array('refuse' => array(503, 'cannot confirm'));
  }
  $post = $shop['post'];
  $signed = vlm_field($post, 'sale_id') . vlm_field($post, 'vendor_id') . vlm_field($post, 'invoice_id');
  if (vlm_field($post, 'sale_id') === '' || !vlm_shop_same_signature(strtoupper(md5($signed . $secret)), vlm_field($post, 'md5_hash')))
    return array('refuse' => array(400, 'not confirmed'));
  $info = array();
  foreach (array('message_type', 'sale_id', 'invoice_id', 'invoice_status', 'fraud_status', 'timestamp') as $name)
    if (vlm_field($post, $name) !== '') $info[$name] = vlm_field($post, $name);
  return array('order_id' => vlm_2checkout_posted($shop, 'ORDERID', 'vendor_order_id'),
               'amount' => vlm_2checkout_posted($shop, 'GROSS', 'invoice_list_amount'),
               'currency' => vlm_2checkout_posted($shop, 'CURRENCY', 'list_currency'),
               'account' => vlm_2checkout_posted($shop, 'RECEIVER_EMAIL', 'vendor_id'),
               'status' => vlm_2checkout_posted($shop, 'PAYMENTSTATUS', 'invoice_status'),
               'info' => $info);
}
