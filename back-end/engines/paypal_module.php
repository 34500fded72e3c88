<?php
// The payment module of a provider that confirms its notifications when
// asked: the buyer's form is the control string as it stands, and a
// notification counts only when the provider answers "VERIFIED" to the
// notification posted back to SHOP_VERIFY_URL. The callback string's
// SHOP_RET_* keys name the notification's fields. Any provider row without a
// module of its own is served by this one.
if (count(get_included_files()) === 1) exit;

function vlm_shop_module_paypal()
{
  return array('label' => 'PayPal', 'form' => 'vlm_paypal_form', 'verify' => 'vlm_paypal_verify');
}

function vlm_paypal_form($shop)
{
  return array('url' => $shop['provider']['url'], 'fields' => $shop['fields']);
}

// The posted field the callback's SHOP_RET_<Field> names, or null.
function vlm_paypal_posted($shop, $field)
{
  $name = vlm_shop_setting($shop, 'SHOP_RET_' . $field);
  return $name === '' ? null : vlm_field($shop['post'], $name);
}

function vlm_paypal_verify($shop)
{
  $verify = vlm_shop_setting($shop, 'SHOP_VERIFY_URL');
  $answer = $verify === '' ? null : vlm_shop_post($verify, 'cmd=_notify-validate&' . $shop['raw']);
  if ($answer === null) return array('refuse' => array(503, 'cannot confirm'));
  if (trim($answer) !== 'VERIFIED') return array('refuse' => array(400, 'not confirmed'));
  $info = array();
  foreach ($shop['post'] as $name => $value) if (is_string($value)) $info[$name] = $value;
  return array('order_id' => vlm_paypal_posted($shop, 'ORDERID'), 'amount' => vlm_paypal_posted($shop, 'GROSS'),
               'currency' => (string)vlm_paypal_posted($shop, 'CURRENCY'),
               'account' => vlm_paypal_posted($shop, 'RECEIVER_EMAIL'),
               'status' => vlm_paypal_posted($shop, 'PAYMENTSTATUS'), 'info' => $info);
}
