<?php
// The buyer's phone number in the payment provider's own phone fields. The
// provider takes a number of the North American plan as its area code,
// exchange and line in three fields (night_phone_a, _b and _c: 3, 3 and 4
// digits), any other number as its digits in the middle field, and refuses
// a number as buyers write it ("(555) 123-4567"). The shop therefore hands
// the number from its checkout form over in that form, in place of any
// phone fields of the provider's control string, unless the shop's Disable
// Night Phone Fix is on: the control string's fields then go as they are.
require_once dirname(__FILE__) . '/utils.php';

// The page script's switch as the engine reads it.
function vlm_lister_night_phone_config($v)
{
  return array('night_phone_fix' => !array_key_exists('g_npfix', $v) || !empty($v['g_npfix']));
}

// The value of the first field of the order's checkout form whose name
// holds Word ("" when none).
function vlm_lister_night_phone_form_value($form, $word)
{
  foreach ($form as $name => $value)
    if (is_string($value) && stripos((string)$name, $word) !== false) return trim($value);
  return '';
}

// The provider's phone fields for Phone as the buyer wrote it, of a buyer
// in Country ("" when the form asks for none).
function vlm_lister_night_phone($phone, $country)
{
  $digits = preg_replace('/[^0-9]/', '', $phone);
  if ($digits === '') return array();
  $country = strtolower(trim($country));
  $american = $country === '' || in_array($country, array('us', 'usa', 'united states', 'united states of america',
                                                           'ca', 'can', 'canada'), true);
  if ($american && strlen($digits) === 11 && $digits[0] === '1') $digits = substr($digits, 1);
  if ($american && strlen($digits) === 10)
    return array(array('night_phone_a', substr($digits, 0, 3)), array('night_phone_b', substr($digits, 3, 3)),
                 array('night_phone_c', substr($digits, 6)));
  return array(array('night_phone_b', substr($digits, 0, 16)));
}

// The payment form's Fields for the order, with the buyer's phone in the
// provider's fields when the shop adjusts them (provider Key).
function vlm_lister_night_phone_fields($config, $key, $order, $fields)
{
  if (empty($config['night_phone_fix']) || $key !== 'paypal') return $fields;
  $form = json_decode(isset($order['form']) ? (string)$order['form'] : '', true);
  $phone = vlm_lister_night_phone(is_array($form) ? vlm_lister_night_phone_form_value($form, 'phone') : '',
                                  is_array($form) ? vlm_lister_night_phone_form_value($form, 'country') : '');
  if (count($phone) === 0) return $fields;
  $kept = array();
  foreach ($fields as $field) if (stripos($field[0], 'night_phone_') !== 0) $kept[] = $field;
  return array_merge($kept, $phone);
}
