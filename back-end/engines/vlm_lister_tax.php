<?php
// US/CAN Tax: the buyer names the state or province the order goes to, in
// the basket or at checkout, and the rate the administration keeps for it
// is added as tax on the items' sum to the basket, the checkout, the order
// and its mails. A region without a rate pays none.
require_once dirname(__FILE__) . '/utils.php';
require_once dirname(__FILE__) . '/vlm_posts.php';
require_once dirname(__FILE__) . '/vlm_lister_db.php';

function vlm_lister_tax_config($v)
{
  return array('tax_handling' => !empty($v['g_tax_handling']));
}

// The states and provinces: code => name.
function vlm_lister_tax_regions()
{
  $states = 'AL Alabama|AK Alaska|AZ Arizona|AR Arkansas|CA California|CO Colorado|CT Connecticut|DE Delaware|'
    . 'DC District of Columbia|FL Florida|GA Georgia|HI Hawaii|ID Idaho|IL Illinois|IN Indiana|IA Iowa|KS Kansas|'
    . 'KY Kentucky|LA Louisiana|ME Maine|MD Maryland|MA Massachusetts|MI Michigan|MN Minnesota|MS Mississippi|'
    . 'MO Missouri|MT Montana|NE Nebraska|NV Nevada|NH New Hampshire|NJ New Jersey|NM New Mexico|NY New York|'
    . 'NC North Carolina|ND North Dakota|OH Ohio|OK Oklahoma|OR Oregon|PA Pennsylvania|RI Rhode Island|'
    . 'SC South Carolina|SD South Dakota|TN Tennessee|TX Texas|UT Utah|VT Vermont|VA Virginia|WA Washington|'
    . 'WV West Virginia|WI Wisconsin|WY Wyoming|AB Alberta|BC British Columbia|MB Manitoba|NB New Brunswick|'
    . 'NL Newfoundland and Labrador|NS Nova Scotia|NT Northwest Territories|NU Nunavut|ON Ontario|'
    . 'PE Prince Edward Island|QC Quebec|SK Saskatchewan|YT Yukon';
  $regions = array();
  foreach (explode('|', $states) as $entry) $regions[substr($entry, 0, 2)] = substr($entry, 3);
  return $regions;
}

function vlm_lister_tax_table($pdo, $shopId)
{
  $table = vlm_lister_table($pdo, $shopId, 'tax_rates');
  vlm_lister_fit($pdo, $table, array('region' => 'VARCHAR(8) NULL', 'rate' => 'DECIMAL(9,4) NULL'));
  return $table;
}

// The kept rates: region => percent.
function vlm_lister_tax_rates($pdo, $shopId)
{
  $rates = array();
  foreach ($pdo->query('SELECT `region`, `rate` FROM ' . vlm_lister_tax_table($pdo, $shopId))->fetchAll(PDO::FETCH_ASSOC) as $row)
    $rates[(string)$row['region']] = (float)$row['rate'];
  return $rates;
}

// Keeps Rates (region => percent text; empty: none) in place of the kept ones.
function vlm_lister_tax_store($pdo, $shopId, $rates)
{
  $table = vlm_lister_tax_table($pdo, $shopId);
  $regions = vlm_lister_tax_regions();
  $pdo->beginTransaction();
  try {
    $pdo->exec('DELETE FROM ' . $table);
    $insert = $pdo->prepare('INSERT INTO ' . $table . ' (`region`, `rate`) VALUES (?, ?)');
    foreach ($rates as $region => $rate)
      if (isset($regions[$region]) && is_numeric($rate) && (float)$rate > 0 && (float)$rate < 100) $insert->execute(array($region, (float)$rate));
    $pdo->commit();
  } catch (Exception $e) {
    $pdo->rollBack();
    throw $e;
  }
}

// The region the buyer named for the shop ("" when none).
function vlm_lister_tax_region($config)
{
  $region = isset($_SESSION['vlm_lister_tax'][$config['id']]) ? (string)$_SESSION['vlm_lister_tax'][$config['id']] : '';
  $regions = vlm_lister_tax_regions();
  return isset($regions[$region]) ? $region : '';
}

// Takes the posted region ("tax_region"); whether it is one.
function vlm_lister_tax_take_region($config)
{
  $region = vlm_posts_value('tax_region');
  $regions = vlm_lister_tax_regions();
  if (!isset($regions[$region])) return false;
  $_SESSION['vlm_lister_tax'][$config['id']] = $region;
  return true;
}

// The tax on Subtotal at the named region's rate.
function vlm_lister_tax_amount($config, $pdo, $subtotal)
{
  $region = vlm_lister_tax_region($config);
  if (!$config['tax_handling'] || $region === '') return 0.0;
  $rates = vlm_lister_tax_rates($pdo, $config['id']);
  return isset($rates[$region]) ? round($subtotal * $rates[$region] / 100, 2) : 0.0;
}

// The region's choice as a select of the buyer's form.
function vlm_lister_tax_select($config)
{
  $chosen = vlm_lister_tax_region($config);
  $html = '<select name="tax_region" required><option value="">'
    . vlm_html(vlm_lister_label($config, 'tax region', 'State or province')) . '</option>';
  foreach (vlm_lister_tax_regions() as $code => $name)
    $html .= '<option value="' . $code . '"' . ($code === $chosen ? ' selected' : '') . '>' . vlm_html($name) . '</option>';
  return '<p><label>' . vlm_html(vlm_lister_label($config, 'tax region', 'State or province')) . ' * ' . $html . '</select></label></p>';
}

// The basket's form that names the region.
function vlm_lister_tax_basket_form($config)
{
  if (!$config['tax_handling']) return '';
  return '<form class="lister_tax" method="post" action="' . vlm_html($config['script'] . '?action=region') . '">'
    . vlm_posts_csrf_field() . vlm_lister_tax_select($config)
    . '<p><button type="submit">' . vlm_html(vlm_lister_label($config, 'tax apply', 'Apply')) . '</button></p></form>';
}

// The administration's table of rates for the shop.
function vlm_lister_tax_admin($config, $pdo)
{
  if (!$config['tax_handling']) return '';
  $rates = vlm_lister_tax_rates($pdo, $config['id']);
  $html = '<h3>Tax by state or province</h3><form method="post" action="centraladmin.php?lister=' . (int)$config['id'] . '">'
    . '<input type="hidden" name="csrf" value="' . vlm_html(vlm_csrf_token()) . '"><input type="hidden" name="ca_do" value="lister_tax">'
    . '<input type="hidden" name="lister" value="' . (int)$config['id'] . '"><table class="a_table"><tr><th>Region</th><th>Rate (%)</th></tr>';
  foreach (vlm_lister_tax_regions() as $code => $name)
    $html .= '<tr><td><label for="tax_' . $code . '">' . vlm_html($name) . '</label></td><td><input id="tax_' . $code
      . '" type="text" size="6" name="tax_' . $code . '" value="' . (isset($rates[$code]) ? vlm_html(rtrim(rtrim(sprintf('%.4f', $rates[$code]), '0'), '.')) : '') . '"></td></tr>';
  return $html . '</table><p><input type="submit" value="Save rates"></p></form>';
}

// Keeps the posted rates of the shop the administration shows.
function vlm_lister_tax_admin_act($config, $pdo)
{
  $rates = array();
  foreach (vlm_lister_tax_regions() as $code => $name) $rates[$code] = str_replace(',', '.', trim(vlm_request('tax_' . $code)));
  vlm_lister_tax_store($pdo, $config['id'], $rates);
  return 'The tax rates are stored.';
}
