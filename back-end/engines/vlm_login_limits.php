<?php
// Brakes on guessing passwords. Every login attempt is counted as a failure
// of its account and of the client's address before the password is
// checked, so that attempts sent at the same moment cannot slip past the
// count; a right login then clears both counts. From the fifth failure on,
// an account or address waits before its next attempt: a minute, doubled
// with each further failure, never more than an hour. Attempts during a wait
// are refused unchecked and not counted, so a wait always ends when it was
// set to and the owner is never locked out for good.
//
// The counts live in one data file of vlm_data/, as the visit counters do,
// whether the site keeps its records in files or in a database. The address
// is the one the connection comes from; a forwarding header is anyone's to
// write. The file stays small: counts a day old are forgotten, and past a
// limit the oldest counts of accounts and addresses that wait for nothing
// give way first.
require_once dirname(__FILE__) . '/utils.php';

define('VLM_LOGIN_FREE_FAILURES', 4);
define('VLM_LOGIN_FIRST_WAIT', 60);
define('VLM_LOGIN_LONGEST_WAIT', 3600);
define('VLM_LOGIN_FORGET_AFTER', 86400);
define('VLM_LOGIN_MAX_COUNTS', 2000);

function vlm_login_file()
{
  return vlm_data_folder() . 'login_failures.vlm.php';
}

// The counts an attempt of Kind ("administrator" or "user") for the account
// Name touches: its account's and its address's.
function vlm_login_keys($kind, $name)
{
  $address = isset($_SERVER['REMOTE_ADDR']) ? (string)$_SERVER['REMOTE_ADDR'] : '';
  return array($kind . ' ' . strtolower((string)$name), 'address ' . $address);
}

// The wait a failure count sets: none for the first few failures, then
// doubling up to the longest wait.
function vlm_login_wait_for($failures)
{
  $over = $failures - VLM_LOGIN_FREE_FAILURES;
  if ($over <= 0) return 0;
  return (int)min(VLM_LOGIN_LONGEST_WAIT, VLM_LOGIN_FIRST_WAIT * pow(2, min($over - 1, 16)));
}

// The counts of Data that still matter at Now, at most the store's limit.
function vlm_login_kept($data, $now)
{
  $counts = isset($data['counts']) && is_array($data['counts']) ? $data['counts'] : array();
  $kept = array();
  foreach ($counts as $key => $count) {
    if (!is_array($count)) continue;
    $last = isset($count['last']) ? (int)$count['last'] : 0;
    $until = isset($count['until']) ? (int)$count['until'] : 0;
    $failures = isset($count['failures']) ? (int)$count['failures'] : 0;
    if ($until > $now || $last > $now - VLM_LOGIN_FORGET_AFTER)
      $kept[(string)$key] = array('failures' => $failures, 'last' => $last, 'until' => $until);
  }
  if (count($kept) <= VLM_LOGIN_MAX_COUNTS) return $kept;
  uasort($kept, function ($a, $b) use ($now) {
    $waiting = ($a['until'] > $now) - ($b['until'] > $now);
    return $waiting !== 0 ? $waiting : $a['last'] - $b['last'];
  });
  return array_slice($kept, -VLM_LOGIN_MAX_COUNTS, null, true);
}

// Counts an attempt of Kind for account Name from the client's address.
// The seconds the attempt must wait, refused unchecked; 0 when it may go on.
function vlm_login_attempt($kind, $name)
{
  $now = time();
  $keys = vlm_login_keys($kind, $name);
  $wait = 0;
  $written = vlm_update_data(vlm_login_file(), function ($data) use ($keys, $now, &$wait) {
    $counts = vlm_login_kept($data, $now);
    foreach ($keys as $key)
      if (isset($counts[$key]) && $counts[$key]['until'] > $now) $wait = max($wait, $counts[$key]['until'] - $now);
    if ($wait > 0) return false;
    foreach ($keys as $key) {
      $failures = (isset($counts[$key]) ? $counts[$key]['failures'] : 0) + 1;
      $until = vlm_login_wait_for($failures);
      $counts[$key] = array('failures' => $failures, 'last' => $now, 'until' => $until > 0 ? $now + $until : 0);
    }
    return array('counts' => vlm_login_kept(array('counts' => $counts), $now));
  });
  if ($written === false && $wait === 0) {
    // Without a count kept, each attempt at least costs some time.
    error_log('site logins: the failure counts cannot be written to ' . vlm_login_file());
    usleep(500000);
  }
  return $wait;
}

// A right login of Kind for account Name: its account and address start afresh.
function vlm_login_succeeded($kind, $name)
{
  $keys = vlm_login_keys($kind, $name);
  vlm_update_data(vlm_login_file(), function ($data) use ($keys) {
    $counts = vlm_login_kept($data, time());
    foreach ($keys as $key) unset($counts[$key]);
    return array('counts' => $counts);
  });
}

// A wait as people say it: "1 minute", "25 minutes" (begun minutes count).
function vlm_login_minutes($seconds)
{
  $minutes = max(1, (int)ceil($seconds / 60));
  return $minutes . ($minutes === 1 ? ' minute' : ' minutes');
}

// What a refused attempt is told: how long it has to wait.
function vlm_login_wait_message($seconds)
{
  return 'Too many failed logins. Please wait ' . vlm_login_minutes($seconds) . ' before trying again.';
}

// Answers a refused attempt's request as too many, saying when to come back.
function vlm_login_refuse($seconds)
{
  http_response_code(429);
  header('Retry-After: ' . (int)$seconds);
}

// The accounts and addresses that wait now, with the seconds left, longest
// wait first.
function vlm_login_waiting()
{
  $now = time();
  $waiting = array();
  foreach (vlm_login_kept(vlm_read_data(vlm_login_file()), $now) as $key => $count)
    if ($count['until'] > $now) $waiting[$key] = $count['until'] - $now;
  arsort($waiting);
  return $waiting;
}

// The administration's list of the accounts and addresses that wait.
function vlm_login_waiting_section()
{
  $html = '<h3>Limited logins</h3>';
  $waiting = vlm_login_waiting();
  if (count($waiting) === 0) return $html . '<p>No account or address has to wait.</p>';
  $html .= '<table class="a_table"><tr><th>Login of</th><th>Wait</th></tr>';
  $kinds = array('administrator' => 'Administrator', 'user' => 'User', 'address' => 'Address');
  foreach ($waiting as $key => $seconds) {
    $parts = explode(' ', $key, 2);
    $kind = isset($kinds[$parts[0]]) ? $kinds[$parts[0]] : $parts[0];
    $html .= '<tr><td>' . vlm_html($kind . ' ' . (isset($parts[1]) ? $parts[1] : '')) . '</td><td>'
      . vlm_login_minutes($seconds) . '</td></tr>';
  }
  return $html . '</table>';
}
