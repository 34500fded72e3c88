<?php
// The site's central administration. Opened directly, it logs the
// administrator in (the name and password set in the project; the password is
// kept only as its hash), logs in the registered users who post a login
// page's form, and shows the administration. Included by a protected page
// (which sets $thispage_id first), it only guards that page: it prints
// nothing, lets the administrator and the users allowed for the page's login
// page pass, and sends anyone else to that login page.
require_once dirname(__FILE__) . '/utils.php';
require_once dirname(__FILE__) . '/vlm_users.php';

$ca_username = '%USERNAME%';
$ca_password_hash = '%PASSWORD%';
$ca_login_pages = array(%LOGINPAGEIDS%);
$ca_editable_areas = array(%EAREA_MACROS%);
$ca_graph_colors = array(%GRAPH_COLORS%);
$ca_registration_fields = array(%REG_FIELDS%);
$ca_site_pages = array(%SITE_PAGES%);

// What pages that show who is logged in call on a protected page.
class VlmCentralAdmin
{
  public function user_navigation()
  {
    $user = vlm_users_current();
    if ($user === null && !vlm_admin_logged_in()) return;
    $name = $user !== null ? $user['username'] : $GLOBALS['ca_username'];
    $depth = substr_count(vlm_users_script_path(), '/');
    echo '<span class="logged_info">' . vlm_html($name) . ' | <a href="' . str_repeat('../', $depth)
      . 'documents/centraladmin.php?action=logout">Logout</a></span>';
  }
}
$central_admin = new VlmCentralAdmin();

if (realpath(isset($_SERVER['SCRIPT_FILENAME']) ? $_SERVER['SCRIPT_FILENAME'] : '') !== realpath(__FILE__)) {
  vlm_session_start();
  if (isset($thispage_id)) {
    $ca_page = isset($ca_site_pages[(string)$thispage_id]) ? $ca_site_pages[(string)$thispage_id] : array();
    vlm_users_guard($ca_page);
  }
  return;
}

require_once dirname(__FILE__) . '/ca_sections.php';
require_once dirname(__FILE__) . '/vlm_login_limits.php';

header('Content-Type: text/html; charset=utf-8');
header('X-Frame-Options: SAMEORIGIN');
vlm_session_start();
$message = '';

// Where a login goes on: back to the protected page that sent the visitor,
// else to the page the login form names, else to the administration.
function ca_after_login($default)
{
  global $ca_site_pages;
  $back = isset($_SESSION['vlm_return']) ? vlm_users_safe_path($_SESSION['vlm_return']) : '';
  unset($_SESSION['vlm_return']);
  $target = (string)(int)vlm_request('pageid', '0');
  if ($back === '' && isset($ca_site_pages[$target])) $back = vlm_users_safe_path($ca_site_pages[$target]['url']);
  header('Location: ' . ($back !== '' ? '../' . $back : $default));
  exit;
}

// The login form of the site's users, posting to the login page Pageid asks
// for, with the session's token.
function ca_user_login_form()
{
  return '<h1>Login</h1><form method="post" action="centraladmin.php?pageid=' . (int)vlm_request('pageid', '0') . '">'
    . '<input type="hidden" name="csrf" value="' . vlm_html(vlm_csrf_token()) . '">'
    . '<input type="hidden" name="loginid" value="' . (int)vlm_request('loginid', '0') . '">'
    . '<p><label>Name <input type="text" name="pv_username" autocomplete="username"></label></p>'
    . '<p><label>Password <input type="password" name="pv_password" autocomplete="current-password"></label></p>'
    . '<p><input type="submit" value="Login"></p></form>';
}

$action = vlm_request('action');
$process = vlm_request('process');
if ($action === 'logout') {
  $_SESSION = array();
  session_destroy();
  header('Location: centraladmin.php');
  exit;
}
if ($process === 'loggedinfo') {
  // Shown by pages that say who is logged in: a script writing the line.
  header('Content-Type: text/javascript; charset=utf-8');
  $user = vlm_users_current();
  $name = $user !== null ? $user['username'] : (vlm_admin_logged_in() ? $ca_username : '');
  if ($name !== '') echo 'document.write(' . json_encode('<span class="logged_info">' . vlm_html($name) . '</span>') . ');';
  exit;
}
if ($process === 'menuaccess') {
  // The protected pages this visitor may open, for the menus that hide the
  // others: a list of page ids.
  header('Content-Type: application/json; charset=utf-8');
  header('Cache-Control: no-store');
  $open = array();
  foreach ($ca_site_pages as $id => $page) {
    $login = isset($page['login']) ? (string)$page['login'] : '';
    if ($login !== '' && (vlm_admin_logged_in() || vlm_users_allowed(vlm_users_current(), $login))) $open[] = (string)$id;
  }
  echo json_encode($open);
  exit;
}
if ($process === 'csrf') {
  // The session's form token for the login forms of the site's pages, which
  // are plain HTML: their script fetches it from here (same origin only).
  header('Content-Type: text/plain; charset=utf-8');
  header('Cache-Control: no-store');
  echo vlm_csrf_token();
  exit;
}
if ($process === 'register' || $process === 'forgotpass') {
  ca_page('Administration', '<p>' . vlm_html($process === 'register'
    ? 'Accounts of this site are created by its administrator. Please ask the administrator for one.'
    : 'Please ask the administrator of this site for a new password.') . '</p>');
  exit;
}
if (vlm_is_post() && isset($_POST['pv_username'])) {
  // A login page's form: a registered user allowed for that login page. A
  // post without the session's token (a browser without scripts, a form of
  // another site) gets this script's own form, which carries it.
  if (!vlm_csrf_ok() || !vlm_post_fits()) {
    ca_page('Login', ca_user_login_form());
    exit;
  }
  $name = vlm_request('pv_username');
  $wait = vlm_login_attempt('user', $name);
  if ($wait > 0) {
    vlm_login_refuse($wait);
    ca_page('Login', '<p class="a_error">' . vlm_html(vlm_login_wait_message($wait)) . '</p>');
    exit;
  }
  $user = vlm_users_check($name, vlm_request('pv_password'));
  $loginId = (string)(int)vlm_request('loginid', '0');
  if ($user !== null && vlm_users_allowed($user, $loginId === '0' ? '' : $loginId)) {
    vlm_login_succeeded('user', $name);
    vlm_users_login($user);
    ca_after_login('../');
  }
  http_response_code(403);
  ca_page('Login', '<p class="a_error">Wrong username or password.</p><p><a href="javascript:history.back()">&laquo;</a></p>');
  exit;
}
if ($action === 'login' && vlm_is_post()) {
  $user = vlm_request('username');
  $wait = 0;
  if (vlm_csrf_ok() && vlm_post_fits()) {
    $wait = vlm_login_attempt('administrator', $user);
    // A wrong name costs the same as a wrong password, and a missing
    // password never matches.
    $known = $wait === 0 && $ca_password_hash !== '' && password_verify(vlm_request('password'), $ca_password_hash);
    if ($known && hash_equals($ca_username, $user)) {
      vlm_login_succeeded('administrator', $user);
      session_regenerate_id(true);
      $_SESSION['vlm_admin'] = true;
      ca_after_login('centraladmin.php');
    }
  }
  if ($wait > 0) {
    vlm_login_refuse($wait);
    $message = vlm_login_wait_message($wait);
  } else {
    $message = $ca_password_hash === '' ? 'No administration password is set for this site.' : 'Wrong name or password.';
  }
}

if (!vlm_admin_logged_in()) {
  // The owner's mail about a comment leads here: after the login, on to it.
  if (vlm_request('lister') !== '' && vlm_request('comment') !== '')
    $_SESSION['vlm_return'] = 'documents/centraladmin.php?lister=' . (int)vlm_request('lister') . '&comment=' . (int)vlm_request('comment');
  $form = '<h1>Administration</h1>'
    . ($message !== '' ? '<p class="a_error">' . vlm_html($message) . '</p>' : '')
    . '<form method="post" action="centraladmin.php?action=login">'
    . '<input type="hidden" name="csrf" value="' . vlm_html(vlm_csrf_token()) . '">'
    . '<p><label>Name <input type="text" name="username" autocomplete="username"></label></p>'
    . '<p><label>Password <input type="password" name="password" autocomplete="current-password"></label></p>'
    . '<p><input type="submit" value="Login"></p></form>';
  ca_page('Administration', $form);
  exit;
}

if (vlm_is_post()) {
  if (!vlm_csrf_ok()) $message = 'The form has expired. Please try again.';
  elseif (!vlm_post_fits(ca_post_limits())) $message = 'A field is too long. Nothing was changed.';
  else $message = ca_act(vlm_request('ca_do'));
}
ca_page('Administration', '<h1>Administration</h1><p><a href="centraladmin.php?action=logout">Logout</a></p>'
  . ($message !== '' ? '<p class="a_message">' . vlm_html($message) . '</p>' : '')
  . (vlm_request('lister') !== '' ? vlm_lister_admin_page(vlm_request('lister')) : ca_sections()));
