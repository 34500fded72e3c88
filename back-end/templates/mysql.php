<?php
// Database test placed by the project settings: it answers only a request
// carrying the digest it was filled with, reports whether the database can
// be reached, and never echoes the login values.
$server = '%SERVER%';
$database = '%DATABASE%';
$user = '%USER%';
$password = '%PASSWORD%';
$digest = '%somehash%';

header('Content-Type: text/html; charset=utf-8');
$test = isset($_GET['test']) && is_string($_GET['test']) ? $_GET['test'] : '';
echo '<!DOCTYPE html><html><head><meta charset="utf-8"><title>MySQL test</title></head><body>';
if ($test === '' || !hash_equals($digest, md5($test))) {
  echo '<p>This test is not for you.</p>';
} elseif (!function_exists('mysqli_connect')) {
  echo '<p>MySQL support is not available on this server.</p>';
} else {
  mysqli_report(MYSQLI_REPORT_OFF);
  $link = @mysqli_connect($server, $user, $password, $database);
  if ($link) {
    echo '<h1>MySQL settings work</h1><p>Connected to the database.</p>';
    mysqli_close($link);
  } else {
    echo '<h1>MySQL test failed</h1><p>' . htmlspecialchars(mysqli_connect_error(), ENT_QUOTES) . '</p>';
  }
}
echo '</body></html>';
