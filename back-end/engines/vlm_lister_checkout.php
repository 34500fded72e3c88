<?php
// The shop's side of the engine: the basket in the visitor's session, the
// checkout form, and the order: its fields checked, stored with its lines in
// one step, and mailed to the shop's owner and to the buyer. Payment is one
// of the offline methods or online providers the shop lists; a shop that
// lists none offers the offline methods.
require_once dirname(__FILE__) . '/vlm_lister_payment.php';
require_once dirname(__FILE__) . '/utils.php';
require_once dirname(__FILE__) . '/vlm_posts.php';
require_once dirname(__FILE__) . '/vlm_lister_db.php';
require_once dirname(__FILE__) . '/vlm_lister_view.php';

// The basket of this shop in the session: item id => quantity.
function &vlm_lister_basket($config)
{
  vlm_session_start();
  $key = 'shop' . (int)$config['id'];
  if (!isset($_SESSION['vlm_basket'][$key]) || !is_array($_SESSION['vlm_basket'][$key])) $_SESSION['vlm_basket'][$key] = array();
  return $_SESSION['vlm_basket'][$key];
}

function vlm_lister_basket_count($config)
{
  return $config['shop_on'] ? array_sum(vlm_lister_basket($config)) : 0;
}

// The basket's lines with their items and prices, and its sums.
function vlm_lister_basket_lines($config, $pdo, $table)
{
  $lines = array();
  $sums = array('subtotal' => 0.0, 'shipping' => 0.0, 'tax' => 0.0);
  foreach (vlm_lister_basket($config) as $id => $quantity) {
    $item = vlm_lister_item($pdo, $table, $id);
    if ($item === null || !vlm_lister_item_visible($config['fields'], $item, $config['limit_by'])) continue;
    $price = (float)(isset($item[$config['pricefield']]) ? $item[$config['pricefield']] : 0);
    $amount = $price * $quantity;
    $sums['subtotal'] += $amount;
    $sums['shipping'] += (float)(isset($item['shipping']) ? $item['shipping'] : 0) * $quantity;
    if ($config['excmode']) $sums['tax'] += $amount * (float)(isset($item['vat']) ? $item['vat'] : 0) / 100;
    $lines[] = array('item' => $item, 'id' => (int)$item['id'], 'code' => (string)(isset($item['code']) ? $item['code'] : ''),
                     'name' => (string)(isset($item['name']) ? $item['name'] : ''), 'price' => $price,
                     'quantity' => (int)$quantity, 'amount' => $amount);
  }
  $s = $config['shipping'];
  $sums['shipping'] += (float)(isset($s['amount']) ? $s['amount'] : 0);
  if (isset($s['percent'])) $sums['shipping'] += $sums['subtotal'] * (float)$s['percent'] / 100;
  if (isset($s['above_on']) && vlm_lister_on($s['above_on']) && $sums['subtotal'] >= (float)$s['above_limit']) $sums['shipping'] = 0.0;
  if (count($lines) === 0) $sums['shipping'] = 0.0;
  $sums['discount'] = vlm_lister_coupon_discount($config, $pdo, $sums['subtotal']);
  $sums['tax'] += vlm_lister_tax_amount($config, $pdo, $sums['subtotal'] - $sums['discount']);
  $sums['total'] = $sums['subtotal'] - $sums['discount'] + $sums['shipping'] + $sums['tax'];
  return array($lines, $sums);
}

// The payment methods the shop offers: key => label.
function vlm_lister_payment_methods($config)
{
  $online = array();
  foreach (vlm_lister_online_providers($config) as $key => $provider) $online[$key] = $provider['label'];
  $known = array('bankwire' => 'Bank transfer', 'banktransfer' => 'Bank transfer', 'cod' => 'Cash on delivery',
                 'cashondelivery' => 'Cash on delivery', 'invoice' => 'Invoice');
  $methods = array();
  foreach ($config['payment_methods'] as $id => $text) {
    $key = strtolower(preg_replace('/[^A-Za-z]/', '', (string)$id));
    if (isset($known[$key])) $methods[$key] = vlm_lister_label($config, $key, $known[$key]);
    elseif (isset($online[vlm_lister_method_key($id)])) $methods[vlm_lister_method_key($id)] = $online[vlm_lister_method_key($id)];
  }
  if (count($methods) === 0)
    foreach (array('bankwire', 'cod', 'invoice') as $key) $methods[$key] = vlm_lister_label($config, $key, $known[$key]);
  return $methods;
}

// The fields of the checkout form: those the page's form holds (name =>
// required, email), else the shop's own.
function vlm_lister_checkout_fields($config, $form)
{
  $fields = array();
  preg_match_all('~<(input|select|textarea)\b([^>]*)>~i', $form, $controls, PREG_SET_ORDER);
  foreach ($controls as $control) {
    if (!preg_match('~\bname="([^"]+)"~i', $control[2], $name) || $name[1] === 'csrf' || $name[1] === 'ec_PaymentMethod') continue;
    $type = preg_match('~\btype="([^"]*)"~i', $control[2], $t) ? strtolower($t[1]) : 'text';
    if (in_array($type, array('hidden', 'submit', 'button', 'image', 'reset'), true)) continue;
    $fields[$name[1]] = array('required' => preg_match('~\brequired\b~i', $control[2]) === 1, 'email' => $type === 'email',
                              'area' => strtolower($control[1]) === 'textarea',
                              'label' => isset($config['field_labels'][$name[1]]) ? (string)$config['field_labels'][$name[1]] : $name[1]);
  }
  if (count($fields) === 0) {
    foreach (array('name' => 'Name', 'email' => 'E-mail', 'address' => 'Address', 'zip' => 'Postcode', 'city' => 'City',
                   'country' => 'Country', 'phone' => 'Phone') as $name => $label)
      $fields[$name] = array('label' => vlm_lister_label($config, $name, $label), 'email' => $name === 'email',
                             'required' => in_array($name, array('name', 'email', 'address', 'city'), true), 'own' => true);
  }
  foreach ($config['required_fields'] as $name) if (isset($fields[$name])) $fields[$name]['required'] = true;
  $mail = '';
  foreach ($config['mail_fields'] as $name) if ($mail === '' && isset($fields[$name])) $mail = $name;
  foreach ($fields as $name => $field) if ($mail === '' && ($field['email'] || stripos($name, 'mail') !== false)) $mail = $name;
  if ($mail !== '') $fields[$mail] = array_merge($fields[$mail], array('email' => true, 'required' => true, 'buyer' => true));
  return $fields;
}

// The basket's lines as a table (HTML) or as lines of text.
function vlm_lister_cart($config, $lines, $sums, $asText)
{
  $rows = array();
  foreach ($lines as $l) $rows[] = array($l['code'], $l['name'], $l['quantity'] . ' x ' . vlm_lister_money($config, $l['price']), vlm_lister_money($config, $l['amount']));
  if (!empty($sums['discount'])) $rows[] = array('', vlm_lister_label($config, 'coupon', 'Coupon'), '', '-' . vlm_lister_money($config, $sums['discount']));
  $rows[] = array('', vlm_lister_label($config, 'shipping', 'Shipping'), '', vlm_lister_money($config, $sums['shipping']));
  if ($sums['tax'] > 0) $rows[] = array('', vlm_lister_label($config, 'tax', 'Tax'), '', vlm_lister_money($config, $sums['tax']));
  $rows[] = array('', vlm_lister_label($config, 'total', 'Total'), '', vlm_lister_money($config, $sums['total']));
  if ($asText) {
    $text = '';
    foreach ($rows as $row) $text .= trim(implode('  ', array_filter($row, 'strlen'))) . "\r\n";
    return $text;
  }
  $html = '<table class="lister_cart">';
  foreach ($rows as $row) $html .= '<tr><td>' . implode('</td><td>', array_map('vlm_html', $row)) . '</td></tr>';
  return $html . '</table>';
}

function vlm_lister_redirect($config, $query)
{
  header('Location: ' . $config['script'] . $query, true, 303);
}

// The stock of Item, or null when the shop does not count its stock.
function vlm_lister_stock($item)
{
  return isset($item['stock']) && is_numeric($item['stock']) ? (int)$item['stock'] : null;
}

// The message of an item whose stock is below the quantity asked.
function vlm_lister_short($config, $item)
{
  $stock = max(0, (int)vlm_lister_stock($item));
  $name = isset($item['name']) ? (string)$item['name'] : '';
  if ($stock === 0) return str_replace('%NAME%', $name, vlm_lister_label($config, 'sold out', '%NAME% is sold out.'));
  return str_replace(array('%NAME%', '%STOCK%'), array($name, (string)$stock),
                     vlm_lister_label($config, 'stock left', 'Only %STOCK% of %NAME% are left.'));
}

// Puts, changes or takes out an item of the basket from a posted form; an
// item that keeps a stock takes no more than it has.
function vlm_lister_change_basket($config, $pdo, $table, $action)
{
  if (!vlm_csrf_ok()) return vlm_lister_label($config, 'form expired', 'The form has expired. Please try again.');
  if (!vlm_post_fits()) return vlm_posts_too_long($config['label_sets']);
  $id = (int)vlm_request('id');
  $basket = &vlm_lister_basket($config);
  if ($action === 'remove') {
    unset($basket[$id]);
    return '';
  }
  $item = vlm_lister_item($pdo, $table, $id);
  if ($item === null || !vlm_lister_item_visible($config['fields'], $item, $config['limit_by']))
    return vlm_lister_label($config, 'not found', 'This item does not exist.');
  $quantity = max(0, min(9999, (int)vlm_request('quantity', '1')));
  $now = min(9999, $action === 'update' ? $quantity : (isset($basket[$id]) ? $basket[$id] : 0) + max(1, $quantity));
  $stock = vlm_lister_stock($item);
  if ($stock !== null && $now > $stock) return vlm_lister_short($config, $item);
  if ($now > 0) $basket[$id] = $now; else unset($basket[$id]);
  return '';
}

function vlm_lister_show_basket($config, $pdo, $table, $message)
{
  list($lines, $sums) = vlm_lister_basket_lines($config, $pdo, $table);
  $config['on_basket'] = true;
  vlm_lister_print($config, 'basket', function ($header, $body, $footer) use ($config, $lines, $sums, $message) {
    $macros = array('SHOP_CART' => vlm_lister_cart($config, $lines, $sums, false), 'TOTAL' => vlm_html(vlm_lister_money($config, $sums['total'])),
      'SUBTOTAL' => vlm_html(vlm_lister_money($config, $sums['subtotal'])), 'SHIPPING' => vlm_html(vlm_lister_money($config, $sums['shipping'])),
      'SHOP_CHECKOUT_BUTTON' => '<a class="lister_checkout" href="' . vlm_html(vlm_lister_checkout_link($config, '?action=checkout')) . '">'
        . vlm_html(vlm_lister_label($config, 'checkout', 'Checkout')) . '</a>');
    $html = vlm_posts_message($message, false);
    foreach ($lines as $l) {
      $extra = array('QUANTITY' => (string)$l['quantity'], 'LINE_TOTAL' => vlm_html(vlm_lister_money($config, $l['amount'])));
      $html .= '<div class="lister_item">' . vlm_lister_buttons(vlm_lister_fill_item($body, $config, $l['item'], $extra), $config, $l['item'], $l['quantity']) . '</div>';
    }
    if (count($lines) === 0) $html .= '<p class="lister_none">' . vlm_html(vlm_lister_label($config, 'basket empty', 'Your basket is empty.')) . '</p>';
    elseif (strpos($header . $footer, '%SHOP_CART%') === false && strpos($header . $footer, '%TOTAL%') === false)
      $footer = '%SHOP_CART%' . (strpos($footer, '%SHOP_CHECKOUT_BUTTON%') === false ? '<p>%SHOP_CHECKOUT_BUTTON%</p>' : '') . $footer;
    if (count($lines) > 0) $footer .= vlm_lister_coupon_basket_form($config) . vlm_lister_tax_basket_form($config);
    $back = '<p><a href="' . vlm_html($config['script']) . '">' . vlm_html(vlm_lister_label($config, 'continue', 'Continue shopping')) . '</a></p>';
    return vlm_lister_fill_page($header, $macros) . $html . vlm_lister_fill_page($footer, $macros) . $back;
  });
}

// The checkout page: the basket and the page's form, posting the order with
// the session's token; Values and Errors refill the shop's own fields after
// a refused order.
function vlm_lister_show_checkout($config, $pdo, $table, $values, $errors, $message)
{
  list($lines, $sums) = vlm_lister_basket_lines($config, $pdo, $table);
  vlm_lister_print($config, 'checkout', function ($header, $body, $footer) use ($config, $lines, $sums, $values, $errors, $message) {
    $content = $header . $body . $footer;
    $action = $config['script'] . '?action=order';
    if (stripos($content, '<form') === false) $content .= '<form method="post" action="%CHECKOUT_ACTION%"></form>';
    $fields = vlm_lister_checkout_fields($config, $content);
    $controls = vlm_posts_csrf_field();
    if (!empty(reset($fields)['own'])) {
      foreach ($fields as $name => $field)
        $controls .= '<p><label for="lister_' . $name . '">' . vlm_html($field['label']) . ($field['required'] ? ' *' : '') . '</label><br>'
          . '<input id="lister_' . $name . '" type="' . ($field['email'] ? 'email' : 'text') . '" name="' . $name . '" value="'
          . vlm_html(isset($values[$name]) ? $values[$name] : '') . '">'
          . (isset($errors[$name]) ? ' <span class="frmhint">' . vlm_html($errors[$name]) . '</span>' : '') . '</p>';
    }
    if ($config['tax_handling']) $controls .= vlm_lister_tax_select($config)
      . (isset($errors['tax_region']) ? '<p class="frmhint">' . vlm_html($errors['tax_region']) . '</p>' : '');
    $controls .= vlm_lister_coupon_field($config, isset($errors['coupon']) ? $errors['coupon'] : '');
    $options = '';
    foreach (vlm_lister_payment_methods($config) as $id => $label)
      $options .= '<option value="' . vlm_html($id) . '"' . (isset($values['ec_PaymentMethod']) && $values['ec_PaymentMethod'] === $id ? ' selected' : '')
        . '>' . vlm_html($label) . '</option>';
    $select = '<select name="ec_PaymentMethod">' . $options . '</select>';
    if (preg_match('~<select[^>]*name="ec_PaymentMethod"[^>]*>.*?</select>~is', $content))
      $content = preg_replace('~<select[^>]*name="ec_PaymentMethod"[^>]*>.*?</select>~is', $select, $content, 1);
    else
      $controls .= '<p><label>' . vlm_html(vlm_lister_label($config, 'payment', 'Payment')) . ' ' . $select . '</label></p>';
    if (!preg_match('~type="(submit|image)"~i', $content))
      $controls .= '<p><button type="submit">' . vlm_html(vlm_lister_label($config, 'order', 'Order')) . '</button></p>';
    $at = strripos($content, '</form>');
    $content = substr($content, 0, $at) . $controls . substr($content, $at);
    $content = str_replace(array('%CHECKOUT_ACTION%', '%25CHECKOUT_ACTION%25'), vlm_html($action), $content);
    if (strpos($content, '%SHOP_CART%') === false) $content = '%SHOP_CART%' . $content;
    $shown = $message !== '' ? $message : (count($errors) > 0 ? vlm_lister_label($config, 'not sent', 'Please check the marked fields.') : '');
    $content = vlm_posts_message($shown, false) . $content;
    return vlm_lister_fill_page($content, array('SHOP_CART' => vlm_lister_cart($config, $lines, $sums, false),
      'TOTAL' => vlm_html(vlm_lister_money($config, $sums['total'])), 'FORM_ERROR_MSG' => ''));
  });
}

// The address of the administration, for the owner's mail: the site's own,
// never the one the buyer's request named.
function vlm_lister_orders_link()
{
  return vlm_site_link('documents/centraladmin.php');
}

// Tells the owner and the buyer of a stored order.
function vlm_lister_mail_order($config, $orderId, $order, $lines, $sums, $fields, $methods)
{
  $formText = '';
  foreach ($fields as $name => $field) $formText .= $field['label'] . ': ' . $order['form'][$name] . "\r\n";
  $payment = $methods[$order['payment']];
  $cart = vlm_lister_cart($config, $lines, $sums, true);
  $macros = array('%PAYMENT_TYPE%' => $payment, '%ORDERS_LINK%' => vlm_lister_orders_link(), '%ORDER_ID%' => (string)$orderId,
                  '%FORM_DATA%' => $formText, '%SHOP_CART%' => $cart, '%SHOP_NAME%' => $config['shop_name']);
  $subject = $config['notification_subject'] !== '' ? $config['notification_subject'] : '%PAYMENT_TYPE% order';
  $message = $config['notification_message'] !== '' ? $config['notification_message']
    : "This is %PAYMENT_TYPE% notification from shop\r\nyou can find more info about orders here: %ORDERS_LINK%\r\n"
      . "Order Id=%ORDER_ID%\r\n%FORM_DATA%\r\n%SHOP_CART%";
  // The addresses a shop has before its owner gave one are no one's.
  $owner = in_array($config['admin_mail'], array('your@email.here', 'name@example.com'), true) ? '' : $config['admin_mail'];
  if ($config['notify_owner'] && $owner !== '')
    vlm_send_mail($owner, str_replace(array("\r", "\n"), ' ', strtr($subject, $macros)), strtr($message, $macros), $config['from_mail']);
  $buyer = vlm_lister_label($config, 'order mail', "Thank you for your order %ORDER_ID%.\r\n\r\n%SHOP_CART%\r\nPayment: %PAYMENT_TYPE%\r\n");
  if (!empty($order['downloads']))
    $buyer .= "\r\n" . vlm_lister_label($config, 'downloads mail', 'Your files can be downloaded here once the order is paid:')
      . "\r\n" . $order['downloads'] . "\r\n";
  vlm_send_mail($order['email'], str_replace(array("\r", "\n"), ' ', strtr($config['buyer_subject'], $macros)),
                strtr($buyer, $macros), $config['from_mail'], $owner);
}

// Checks and stores the posted order; the order's id, or 0 with Errors or
// Message set.
function vlm_lister_take_order($config, $pdo, $table, &$values, &$errors, &$message)
{
  if (!vlm_csrf_ok()) {
    $message = vlm_lister_label($config, 'form expired', 'The form has expired. Please try again.');
    return 0;
  }
  if ($config['tax_handling'] && !vlm_lister_tax_take_region($config))
    $errors['tax_region'] = vlm_lister_label($config, 'tax region', 'State or province');
  $refused = vlm_lister_coupon_take($config, $pdo);
  if ($refused !== '') $errors['coupon'] = $refused;
  list($lines, $sums) = vlm_lister_basket_lines($config, $pdo, $table);
  if (count($lines) === 0) {
    $message = vlm_lister_label($config, 'basket empty', 'Your basket is empty.');
    return 0;
  }
  ob_start();
  vlm_lister_print($config, 'checkout', function ($h, $b, $f) { return $h . $b . $f; });
  $fields = vlm_lister_checkout_fields($config, (string)ob_get_clean());
  if (!vlm_post_fits(vlm_posts_limits($fields))) {
    $message = vlm_posts_too_long($config['label_sets']);
    return 0;
  }
  $values = array_map('vlm_lister_text', vlm_posts_check($fields, $config['label_sets'], false, $errors));
  $methods = vlm_lister_payment_methods($config);
  $values['ec_PaymentMethod'] = vlm_posts_value('ec_PaymentMethod');
  if (!isset($methods[$values['ec_PaymentMethod']])) $errors['ec_PaymentMethod'] = vlm_lister_label($config, 'payment', 'Payment');
  if (count($errors) > 0) return 0;
  $buyer = '';
  foreach ($fields as $name => $field) if (!empty($field['buyer'])) $buyer = $values[$name];
  $form = array_intersect_key($values, $fields);
  if ($config['tax_handling']) $form['tax_region'] = vlm_lister_tax_region($config);
  $order = array('payment' => $values['ec_PaymentMethod'], 'currency' => $config['currency'], 'subtotal' => $sums['subtotal'],
                 'shipping' => $sums['shipping'], 'tax' => $sums['tax'], 'total' => $sums['total'], 'email' => $buyer, 'form' => $form);
  $coupon = vlm_lister_coupon($config, $pdo);
  if ($coupon !== null && !vlm_lister_coupon_claim($config, $pdo, $coupon)) {
    $errors['coupon'] = vlm_lister_label($config, 'coupon used', 'This coupon has been used up.');
    return 0;
  }
  $short = null;
  $orderId = vlm_lister_store_order($pdo, $config['id'], $table, $order, $lines, $short);
  if ($orderId > 0 && $coupon !== null) vlm_lister_coupon_note($config, $pdo, $orderId, $coupon, $sums['discount']);
  if ($orderId === 0) {
    if ($coupon !== null) vlm_lister_coupon_release($config, $pdo, $coupon);
    // Sold meanwhile: nothing is stored, the basket stays for a change.
    $message = vlm_lister_short($config, $short);
    return 0;
  }
  $basket = &vlm_lister_basket($config);
  $basket = array();
  $_SESSION['vlm_last_order'] = array('id' => $orderId, 'shop' => $config['id'], 'total' => $sums['total'],
                                      'payment' => $methods[$order['payment']], 'method' => $order['payment']);
  $order['downloads'] = vlm_lister_downloads_link($config, $pdo, $table, $orderId);
  vlm_lister_mail_order($config, $orderId, $order, $lines, $sums, $fields, $methods);
  return $orderId;
}

// The page after an order: the return page with the order's number, sum and
// the payment method with what the shop says of it; for an online payment,
// whether the provider has confirmed it yet.
function vlm_lister_show_return($config, $pdo)
{
  $last = isset($_SESSION['vlm_last_order']) ? $_SESSION['vlm_last_order'] : null;
  if (!is_array($last) || (int)$last['shop'] !== $config['id']) return vlm_lister_redirect($config, '');
  $info = isset($config['payment_methods'][$last['method']]) ? (string)$config['payment_methods'][$last['method']] : '';
  $providers = vlm_lister_online_providers($config);
  if (isset($providers[$last['method']])) {
    $order = vlm_lister_order($pdo, $config['id'], (int)$last['id']);
    $info = $order !== null && $order['status'] === 'paid'
      ? vlm_lister_label($config, 'payment confirmed', 'Your payment is confirmed.')
      : vlm_lister_label($config, 'payment awaited', 'Your payment is confirmed as soon as the provider tells us.');
  }
  $macros = array('ORDER_ID' => (string)(int)$last['id'], 'TOTAL' => vlm_html(vlm_lister_money($config, $last['total'])),
                  'PAYMENT_TYPE' => vlm_html($last['payment']), 'PAYMENT_INFO' => nl2br(vlm_html($info)),
                  'DOWNLOADS' => vlm_lister_downloads_paragraph($config, $pdo, (int)$last['id']));
  vlm_lister_print($config, 'return', function ($header, $body, $footer) use ($macros, $config) {
    $text = $header . $body . $footer;
    if (strpos($text, '%ORDER_ID%') === false)
      $text .= '<p class="lister_order">' . vlm_html(vlm_lister_label($config, 'order taken', 'Thank you. Your order is taken:'))
        . ' %ORDER_ID%, %TOTAL%, %PAYMENT_TYPE%</p>';
    if (strpos($text, '%DOWNLOADS%') === false) $text .= '%DOWNLOADS%';
    return vlm_lister_fill_page($text, $macros);
  });
}

// Does a shop's action; false when the request is not one.
function vlm_lister_shop_action($config, $pdo, $table, $action)
{
  // A provider whose return address cannot hold a second parameter is
  // given "?action=notify-KEY".
  if (preg_match('/^notify-([a-z0-9]+)$/', $action, $m)) {
    vlm_lister_take_notification($config, $pdo, $m[1]);
    return true;
  }
  switch ($action) {
    case 'add':
    case 'update':
    case 'remove':
      if (!vlm_is_post()) return false;
      $message = vlm_lister_change_basket($config, $pdo, $table, $action);
      if ($message === '') vlm_lister_redirect($config, '?action=basket');
      else vlm_lister_show_basket($config, $pdo, $table, $message);
      return true;
    case 'basket':
      vlm_lister_show_basket($config, $pdo, $table, '');
      return true;
    case 'coupon':
      if (!vlm_is_post()) return false;
      $refused = $config['coupon_onlycheck'] ? vlm_lister_label($config, 'coupon at checkout', 'Coupons are entered at checkout.')
        : (vlm_csrf_ok() ? vlm_lister_coupon_take($config, $pdo) : vlm_lister_label($config, 'form expired', 'The form has expired. Please try again.'));
      if ($refused === '') vlm_lister_redirect($config, '?action=basket');
      else vlm_lister_show_basket($config, $pdo, $table, $refused);
      return true;
    case 'region':
      if (!vlm_is_post() || !$config['tax_handling']) return false;
      if (vlm_csrf_ok() && vlm_lister_tax_take_region($config)) vlm_lister_redirect($config, '?action=basket');
      else vlm_lister_show_basket($config, $pdo, $table, vlm_lister_label($config, 'tax region', 'State or province'));
      return true;
    case 'checkout':
    case 'pay':
      list($lines) = vlm_lister_basket_lines($config, $pdo, $table);
      if (count($lines) === 0) vlm_lister_show_basket($config, $pdo, $table, '');
      else vlm_lister_show_checkout($config, $pdo, $table, array(), array(), '');
      return true;
    case 'order':
      if (!vlm_is_post()) return false;
      $values = array();
      $errors = array();
      $message = '';
      try {
        $orderId = vlm_lister_take_order($config, $pdo, $table, $values, $errors, $message);
      } catch (Exception $e) {
        error_log('shop: the order could not be stored: ' . $e->getMessage());
        vlm_lister_fail($config, 500, vlm_lister_label($config, 'not stored', 'Your order could not be stored. Please try again later.'));
        return true;
      }
      $online = vlm_lister_online_providers($config);
      if ($orderId > 0) vlm_lister_redirect($config, isset($online[$_SESSION['vlm_last_order']['method']]) ? '?action=payment' : '?action=done');
      else vlm_lister_show_checkout($config, $pdo, $table, $values, $errors, $message);
      return true;
    case 'done':
      vlm_lister_show_return($config, $pdo);
      return true;
    case 'payment':
      vlm_lister_show_payment($config, $pdo);
      return true;
    case 'notify':
      vlm_lister_take_notification($config, $pdo, vlm_lister_method_key(vlm_field($_GET, 'provider')));
      return true;
    default:
      return false;
  }
}
