<?php
// The site's HTML polls: the build writes every poll of the site into
// $polls; a vote posts poll=ID&answer=N and is counted once per visitor
// session; ?poll=ID&result=1 answers the counts as JSON.
require_once dirname(__FILE__) . '/../documents/utils.php';

$polls = %INI%;

$id = vlm_request('poll');
if (!isset($polls[$id])) {
  http_response_code(404);
  exit;
}
$answers = explode('|', trim($polls[$id]['data'], '|'));
$file = vlm_data_folder() . 'poll_votes.vlm.php';
vlm_session_start();
if ($_SERVER['REQUEST_METHOD'] === 'POST' && empty($_SESSION['vlm_voted'][$id])) {
  $answer = (int)vlm_request('answer', '-1');
  if ($answer >= 0 && $answer < count($answers)) {
    $_SESSION['vlm_voted'][$id] = true;
    vlm_update_data($file, function ($votes) use ($id, $answers, $answer) {
      $key = $answers[$answer];
      $votes[$id][$key] = (isset($votes[$id][$key]) ? (int)$votes[$id][$key] : 0) + 1;
      return $votes;
    });
  }
}
$votes = vlm_read_data($file);
$result = array('title' => $polls[$id]['title'], 'answers' => array());
foreach ($answers as $answer)
  $result['answers'][] = array('text' => $answer, 'votes' => isset($votes[$id][$answer]) ? (int)$votes[$id][$answer] : 0);
header('Content-Type: application/json; charset=utf-8');
echo json_encode($result);
