<?php
// The site's registered users and the pages they may see. The administrator
// creates users in the central administration; each has a password kept by
// PHP's password_hash and the login pages whose protected pages it may see.
// A protected page includes the administration script first, which lets the
// administrator and an allowed user pass and sends anyone else to the page's
// login page, remembering the page to come back to.
require_once dirname(__FILE__) . '/vlm_store.php';

define('VLM_USERS_TABLE', 'centraladmin');

function vlm_users_all()
{
  return vlm_store()->records(VLM_USERS_TABLE);
}

function vlm_users_find($field, $value)
{
  foreach (vlm_users_all() as $user)
    if (isset($user[$field]) && strcasecmp((string)$user[$field], (string)$value) === 0) return $user;
  return null;
}

// The user logged in this session, or null.
function vlm_users_current()
{
  vlm_session_start();
  if (empty($_SESSION['vlm_user'])) return null;
  $user = vlm_users_find('id', $_SESSION['vlm_user']);
  return $user !== null && !empty($user['status']) ? $user : null;
}

// Whether User may see the pages of login page LoginId ("" when a page names
// none: every user may).
function vlm_users_allowed($user, $loginId)
{
  if ($user === null) return false;
  $pages = isset($user['pages']) ? (array)$user['pages'] : array();
  return (string)$loginId === '' || in_array('all', $pages, true) || in_array((string)$loginId, $pages, true);
}

// The user whose name and password these are, when it is active; null otherwise.
function vlm_users_check($name, $password)
{
  $user = $name === '' ? null : vlm_users_find('username', $name);
  // A missing user costs the same as a wrong password.
  $hash = $user !== null ? $user['password'] : '$2y$10$' . str_repeat('x', 53);
  $ok = password_verify($password, $hash);
  return $ok && $user !== null && !empty($user['status']) ? $user : null;
}

function vlm_users_login($user)
{
  vlm_session_start();
  session_regenerate_id(true);
  $_SESSION['vlm_user'] = $user['id'];
}

// The path of the running script below the web folder ("en/members.php"),
// taken from the file system, never from what the request names.
function vlm_users_script_path()
{
  $root = realpath(dirname(__FILE__) . '/..');
  $script = realpath(isset($_SERVER['SCRIPT_FILENAME']) ? $_SERVER['SCRIPT_FILENAME'] : '');
  if ($root === false || $script === false || strpos($script, $root . DIRECTORY_SEPARATOR) !== 0) return '';
  return str_replace(DIRECTORY_SEPARATOR, '/', substr($script, strlen($root) + 1));
}

// A path below the web folder that may be gone back to: relative, without
// a scheme, a host or a step up.
function vlm_users_safe_path($path)
{
  $path = (string)$path;
  if ($path === '' || preg_match('~^[/\\\\]|^[A-Za-z][A-Za-z0-9+.-]*:|\\.\\.|[\\x00-\\x1f]~', $path)) return '';
  return preg_match('~^[A-Za-z0-9_./%?=&-]+$~', $path) ? $path : '';
}

// Sends the browser to Path (below the web folder) from the running script.
function vlm_users_redirect($path)
{
  $depth = substr_count(vlm_users_script_path(), '/');
  header('Location: ' . str_repeat('../', $depth) . $path);
  exit;
}

// The guard of a protected page: Page is its entry of the site's pages.
function vlm_users_guard($page)
{
  $login = isset($page['login']) ? (string)$page['login'] : '';
  if (vlm_admin_logged_in() || vlm_users_allowed(vlm_users_current(), $login)) return;
  $_SESSION['vlm_return'] = vlm_users_script_path();
  $url = isset($page['login_url']) ? vlm_users_safe_path($page['login_url']) : '';
  vlm_users_redirect($url !== '' ? $url : 'documents/centraladmin.php');
}
