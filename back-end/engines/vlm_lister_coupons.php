<?php
// Coupons of a shop: kept in the administration (a code, an amount off or a
// percent off the items' sum, an optional last day and number of uses) and
// entered by the buyer in the basket, or only at checkout when the shop says
// so. A code that is unknown, past its day or used up is refused with a
// message; a use is counted when the order is stored.
require_once dirname(__FILE__) . '/utils.php';
require_once dirname(__FILE__) . '/vlm_posts.php';
require_once dirname(__FILE__) . '/vlm_lister_db.php';

function vlm_lister_coupons_config($v)
{
  return array('coupon_onlycheck' => !array_key_exists('g_coupon_onlycheck', $v) || !empty($v['g_coupon_onlycheck']));
}

function vlm_lister_coupons_table($pdo, $shopId)
{
  $table = vlm_lister_table($pdo, $shopId, 'coupons');
  vlm_lister_fit($pdo, $table, array('code' => 'VARCHAR(64) NULL', 'percent' => 'TINYINT NOT NULL DEFAULT 0',
    'value' => 'DECIMAL(15,4) NULL', 'ends' => 'DATE NULL', 'uses' => 'INT NULL', 'used' => 'INT NOT NULL DEFAULT 0'));
  return $table;
}

function vlm_lister_coupons($pdo, $shopId)
{
  return $pdo->query('SELECT * FROM ' . vlm_lister_coupons_table($pdo, $shopId) . ' ORDER BY `code`')->fetchAll(PDO::FETCH_ASSOC);
}

// The coupon of Code, or a message why it cannot be taken (a text).
function vlm_lister_coupon_find($config, $pdo, $code)
{
  $statement = $pdo->prepare('SELECT * FROM ' . vlm_lister_coupons_table($pdo, $config['id']) . ' WHERE `code` = ?');
  $statement->execute(array(trim((string)$code)));
  $coupon = $statement->fetch(PDO::FETCH_ASSOC);
  if ($coupon === false) return vlm_lister_label($config, 'coupon unknown', 'This coupon code is not valid.');
  if ($coupon['ends'] !== null && $coupon['ends'] < date('Y-m-d'))
    return vlm_lister_label($config, 'coupon ended', 'This coupon has expired.');
  if ($coupon['uses'] !== null && (int)$coupon['used'] >= (int)$coupon['uses'])
    return vlm_lister_label($config, 'coupon used', 'This coupon has been used up.');
  return $coupon;
}

// The coupon the buyer entered for the shop, still valid; null when none.
function vlm_lister_coupon($config, $pdo)
{
  $code = isset($_SESSION['vlm_lister_coupon'][$config['id']]) ? (string)$_SESSION['vlm_lister_coupon'][$config['id']] : '';
  if ($code === '') return null;
  $coupon = vlm_lister_coupon_find($config, $pdo, $code);
  return is_array($coupon) ? $coupon : null;
}

// Takes the posted code ("coupon") for the shop: "" when taken (or none
// posted), else the message why not.
function vlm_lister_coupon_take($config, $pdo)
{
  $code = trim(vlm_posts_value('coupon'));
  if ($code === '') return '';
  $coupon = vlm_lister_coupon_find($config, $pdo, $code);
  if (!is_array($coupon)) return $coupon;
  $_SESSION['vlm_lister_coupon'][$config['id']] = $coupon['code'];
  return '';
}

// What the buyer's coupon takes off Subtotal.
function vlm_lister_coupon_discount($config, $pdo, $subtotal)
{
  $coupon = vlm_lister_coupon($config, $pdo);
  if ($coupon === null) return 0.0;
  $off = $coupon['percent'] ? $subtotal * (float)$coupon['value'] / 100 : (float)$coupon['value'];
  return round(min($subtotal, max(0.0, $off)), 2);
}

// The coupon's field: a form of its own in the basket, a field of the order
// form at checkout.
function vlm_lister_coupon_field($config, $error = '')
{
  return '<p><label>' . vlm_html(vlm_lister_label($config, 'coupon', 'Coupon code')) . ' <input type="text" name="coupon" maxlength="64" value="'
    . vlm_html(isset($_SESSION['vlm_lister_coupon'][$config['id']]) ? (string)$_SESSION['vlm_lister_coupon'][$config['id']] : '') . '"></label>'
    . ($error !== '' ? ' <span class="frmhint">' . vlm_html($error) . '</span>' : '') . '</p>';
}

function vlm_lister_coupon_basket_form($config)
{
  if ($config['coupon_onlycheck']) return '';
  return '<form class="lister_coupon" method="post" action="' . vlm_html($config['script'] . '?action=coupon') . '">'
    . vlm_posts_csrf_field() . vlm_lister_coupon_field($config)
    . '<p><button type="submit">' . vlm_html(vlm_lister_label($config, 'coupon apply', 'Redeem')) . '</button></p></form>';
}

// Counts a use of Coupon for an order about to be stored; false when it
// was used up meanwhile.
function vlm_lister_coupon_claim($config, $pdo, $coupon)
{
  $use = $pdo->prepare('UPDATE ' . vlm_lister_coupons_table($pdo, $config['id'])
                       . ' SET `used` = `used` + 1 WHERE `id` = ? AND (`uses` IS NULL OR `used` < `uses`)');
  $use->execute(array((int)$coupon['id']));
  return $use->rowCount() === 1;
}

// Gives back the use of Coupon when its order was not stored.
function vlm_lister_coupon_release($config, $pdo, $coupon)
{
  $pdo->prepare('UPDATE ' . vlm_lister_coupons_table($pdo, $config['id']) . ' SET `used` = `used` - 1 WHERE `id` = ? AND `used` > 0')
    ->execute(array((int)$coupon['id']));
}

// Notes Coupon and what it took off with the stored order OrderId; the
// buyer's next order starts without it.
function vlm_lister_coupon_note($config, $pdo, $orderId, $coupon, $discount)
{
  list($orders) = vlm_lister_order_tables($pdo, $config['id']);
  vlm_lister_fit($pdo, $orders, array('coupon' => 'VARCHAR(64) NULL', 'discount' => 'DECIMAL(15,4) NULL'));
  $pdo->prepare('UPDATE ' . $orders . ' SET `coupon` = ?, `discount` = ? WHERE `id` = ?')
    ->execute(array($coupon['code'], $discount, (int)$orderId));
  unset($_SESSION['vlm_lister_coupon'][$config['id']]);
}

// The administration's list of coupons with a form for a new one.
function vlm_lister_coupons_admin($config, $pdo)
{
  $html = '<h3>Coupons</h3>';
  $coupons = vlm_lister_coupons($pdo, $config['id']);
  if (count($coupons) === 0) $html .= '<p>None yet.</p>';
  else {
    $html .= '<table class="a_table"><tr><th>Code</th><th>Off</th><th>Last day</th><th>Used</th><th></th></tr>';
    foreach ($coupons as $c)
      $html .= '<tr><td>' . vlm_html($c['code']) . '</td><td>' . vlm_html($c['percent'] ? (float)$c['value'] . ' %' : vlm_lister_money($config, $c['value']))
        . '</td><td>' . vlm_html((string)$c['ends']) . '</td><td>' . (int)$c['used'] . ($c['uses'] !== null ? ' / ' . (int)$c['uses'] : '')
        . '</td><td>' . ca_button('Delete', 'lister_coupon_delete', array('lister' => $config['id'], 'id' => $c['id'])) . '</td></tr>';
    $html .= '</table>';
  }
  return $html . '<form method="post" action="centraladmin.php?lister=' . (int)$config['id'] . '"><input type="hidden" name="csrf" value="'
    . vlm_html(vlm_csrf_token()) . '"><input type="hidden" name="ca_do" value="lister_coupon_save"><input type="hidden" name="lister" value="'
    . (int)$config['id'] . '"><p><label>Code <input type="text" name="code" maxlength="64" required></label> '
    . '<label>Off <input type="text" name="value" size="8" required></label> <select name="percent"><option value="0">amount</option>'
    . '<option value="1">percent</option></select> <label>Last day <input type="date" name="ends"></label> '
    . '<label>Uses <input type="number" name="uses" min="1"></label> <input type="submit" value="Add coupon"></p></form>';
}

// Keeps or deletes a coupon as the administration posted; the message.
function vlm_lister_coupons_admin_act($config, $pdo, $action)
{
  $table = vlm_lister_coupons_table($pdo, $config['id']);
  if ($action === 'lister_coupon_delete') {
    $pdo->prepare('DELETE FROM ' . $table . ' WHERE `id` = ?')->execute(array((int)vlm_request('id')));
    return 'Deleted.';
  }
  $code = trim(vlm_request('code'));
  $value = str_replace(',', '.', trim(vlm_request('value')));
  $percent = vlm_request('percent') === '1';
  $ends = trim(vlm_request('ends'));
  $uses = trim(vlm_request('uses'));
  if ($code === '' || strlen($code) > 64 || !is_numeric($value) || (float)$value <= 0 || ($percent && (float)$value > 100)
      || ($ends !== '' && !preg_match('/^\d{4}-\d{2}-\d{2}$/', $ends)) || ($uses !== '' && !ctype_digit($uses)))
    return 'A coupon needs a code, an amount or percent above 0 (a percent up to 100), a last day as 2027-01-31 and uses as a number.';
  $known = $pdo->prepare('SELECT COUNT(*) FROM ' . $table . ' WHERE `code` = ?');
  $known->execute(array($code));
  if ((int)$known->fetchColumn() > 0) return 'A coupon of this code exists.';
  $pdo->prepare('INSERT INTO ' . $table . ' (`code`, `percent`, `value`, `ends`, `uses`) VALUES (?, ?, ?, ?, ?)')
    ->execute(array($code, $percent ? 1 : 0, (float)$value, $ends === '' ? null : $ends, $uses === '' ? null : (int)$uses));
  return 'The coupon is stored.';
}
