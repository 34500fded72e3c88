<?php
// Where a shop's links lead: with Absolute Paths in Shop every link of its
// pages starts with the site's own address, and with SSL on CHECKOUT the
// checkout is answered only over https, at the https form of that address.
// Both take the address the project names (vlm_site.php), never a request's
// Host header, which names whatever the sender likes; a site that names no
// address keeps its relative links and its checkout where it is.
require_once dirname(__FILE__) . '/utils.php';
require_once dirname(__FILE__) . '/vlm_site.php';

function vlm_lister_paths_config($v)
{
  return array('abs_paths' => !empty($v['g_use_abs_path']), 'ssl_checkout' => !empty($v['g_ssl_checkout']));
}

// Config with its script and root as addresses from the site's address when
// the shop asks for absolute paths.
function vlm_lister_paths_apply($config)
{
  if (!$config['abs_paths'] || vlm_site_address() === '') return $config;
  $config['script'] = vlm_site_link(vlm_site_script());
  $config['root'] = vlm_site_link('');
  return $config;
}

// The https form of the site's address ("" when the site names none).
function vlm_lister_secure_address()
{
  $address = vlm_site_address();
  return $address === '' ? '' : preg_replace('~^https?://~i', 'https://', $address);
}

// The checkout's own address with Query ("?action=checkout"): on the https
// form of the site's address under SSL on CHECKOUT.
function vlm_lister_checkout_link($config, $query)
{
  $secure = $config['ssl_checkout'] ? vlm_lister_secure_address() : '';
  return ($secure !== '' ? $secure . vlm_site_script() : $config['script']) . $query;
}

// Under SSL on CHECKOUT a checkout asked for over plain http is sent to the
// same request at the https address (a post keeps its body with 307).
// Whether it was sent.
function vlm_lister_ssl_redirect($config, $action)
{
  if (!$config['ssl_checkout'] || vlm_request_is_https()) return false;
  if (!in_array($action, array('checkout', 'pay', 'order'), true)) return false;
  $secure = vlm_lister_secure_address();
  if ($secure === '') return false;
  $query = isset($_SERVER['QUERY_STRING']) ? (string)$_SERVER['QUERY_STRING'] : '';
  header('Location: ' . $secure . vlm_site_script() . ($query !== '' ? '?' . $query : ''), true, vlm_is_post() ? 307 : 302);
  return true;
}
