<?php
// The vote script next to a Flash poll's page: ?poll=NAME answers the
// counts, a post of poll=NAME&answer=N counts one vote in the poll's store
// (the store the poll's HTML form counts in), once per visitor address
// unless duplicate votes are allowed.
require_once dirname(__FILE__) . '/../documents/utils.php';

$noip=false;

$name = vlm_request('poll');
if (!preg_match('/^[0-9]+$/', $name)) {
  http_response_code(404);
  exit;
}
$file = vlm_data_folder() . 'poll_' . $name . '.vlm.php';
if (vlm_is_post() && vlm_post_fits()) {
  $answer = (string)vlm_request('answer');
  $voter = isset($_SERVER['REMOTE_ADDR']) ? md5($_SERVER['REMOTE_ADDR']) : '';
  vlm_update_data($file, function ($votes) use ($answer, $voter, $noip) {
    if ($answer === '') return false;
    if (!$noip && isset($votes['@voters'][$voter])) return false;
    $votes[$answer] = (isset($votes[$answer]) ? (int)$votes[$answer] : 0) + 1;
    if (!$noip) $votes['@voters'][$voter] = 1;
    return $votes;
  });
}
$votes = vlm_read_data($file);
unset($votes['@voters']);
header('Content-Type: application/json; charset=utf-8');
echo json_encode($votes, JSON_INVALID_UTF8_SUBSTITUTE);
