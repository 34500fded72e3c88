<?php
// The site's central administration: the administrator logs in with the name
// and password set in the project; the password is kept only as its hash.
// Once logged in it shows the visit counter and the poll results.
require_once dirname(__FILE__) . '/utils.php';

$ca_username = '%USERNAME%';
$ca_password_hash = '%PASSWORD%';
$ca_login_pages = array(%LOGINPAGEIDS%);
$ca_editable_areas = array(%EAREA_MACROS%);
$ca_graph_colors = array(%GRAPH_COLORS%);
$ca_registration_fields = array(%REG_FIELDS%);

header('Content-Type: text/html; charset=utf-8');
header('X-Frame-Options: SAMEORIGIN');
vlm_session_start();
$data = vlm_data_folder();
$message = '';

$action = vlm_request('action');
if ($action === 'logout') {
  $_SESSION = array();
  session_destroy();
  header('Location: centraladmin.php');
  exit;
}
if ($action === 'login' && $_SERVER['REQUEST_METHOD'] === 'POST') {
  $user = vlm_request('username');
  $password = vlm_request('password');
  // Every attempt costs the same, and a missing password never matches.
  $known = $ca_password_hash !== '' && password_verify($password, $ca_password_hash);
  if (vlm_csrf_ok() && hash_equals($ca_username, $user) && $known) {
    session_regenerate_id(true);
    $_SESSION['vlm_admin'] = true;
    header('Location: centraladmin.php');
    exit;
  }
  usleep(500000);
  $message = $ca_password_hash === '' ? 'No administration password is set for this site.' : 'Wrong name or password.';
}

function ca_page($title, $body)
{
  echo '<!DOCTYPE html><html><head><meta charset="utf-8"><title>' . vlm_html($title) . '</title>'
    . '<link rel="stylesheet" href="ca.css"></head><body><div class="a_body">' . $body . '</div></body></html>';
}

if (!vlm_admin_logged_in()) {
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

$totals = vlm_read_data($data . 'counter_totals_db.vlm.php');
$body = '<h1>Administration</h1><p><a href="centraladmin.php?action=logout">Logout</a></p><h2>Visits</h2>';
if (empty($totals)) {
  $body .= '<p>No visits counted yet.</p>';
} else {
  $body .= '<table class="a_table"><tr><th>Page</th><th>Visits</th></tr>';
  foreach ($totals as $page => $count)
    $body .= '<tr><td>' . vlm_html($page) . '</td><td>' . (int)$count . '</td></tr>';
  $body .= '</table>';
}
$votes = vlm_read_data($data . 'poll_votes.vlm.php');
$body .= '<h2>Polls</h2>';
if (empty($votes)) {
  $body .= '<p>No votes yet.</p>';
} else {
  foreach ($votes as $poll => $answers) {
    $body .= '<h3>' . vlm_html($poll) . '</h3><ul>';
    foreach ((array)$answers as $answer => $count)
      $body .= '<li>' . vlm_html($answer) . ': ' . (int)$count . '</li>';
    $body .= '</ul>';
  }
}
ca_page('Administration', $body);
