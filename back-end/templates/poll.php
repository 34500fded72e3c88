<?php
// The site's HTML polls: the build writes every poll of the site into
// $polls. Any request answers the poll's title, captions, answers and counts
// as JSON, with a form token; a vote posts poll=ID&answer=N&csrf=TOKEN and
// is counted once per visitor session in the poll's own store.
require_once dirname(__FILE__) . '/../documents/utils.php';

$polls = %INI%;

$id = vlm_request('poll');
if (!preg_match('/^[0-9]+$/', $id) || !isset($polls[$id])) {
  http_response_code(404);
  exit;
}
$answers = explode('|', trim($polls[$id]['data'], '|'));
$file = vlm_data_folder() . 'poll_' . $id . '.vlm.php';
$token = vlm_csrf_token();
if (vlm_is_post()) {
  if (!vlm_csrf_ok() || !vlm_post_fits()) {
    http_response_code(403);
    exit;
  }
  $answer = (int)vlm_request('answer', '-1');
  if (empty($_SESSION['vlm_voted'][$id]) && $answer >= 0 && $answer < count($answers)) {
    $_SESSION['vlm_voted'][$id] = true;
    vlm_update_data($file, function ($votes) use ($answers, $answer) {
      $key = $answers[$answer];
      $votes[$key] = (isset($votes[$key]) ? (int)$votes[$key] : 0) + 1;
      return $votes;
    });
  }
}
$votes = vlm_read_data($file);
$labels = explode('|', $polls[$id]['lang'] . '|||');
$result = array('title' => $polls[$id]['title'], 'submit' => $labels[0], 'votes' => $labels[1],
                'total' => $labels[2], 'voted' => !empty($_SESSION['vlm_voted'][$id]), 'csrf' => $token,
                'answers' => array());
foreach ($answers as $answer)
  $result['answers'][] = array('text' => $answer, 'votes' => isset($votes[$answer]) ? (int)$votes[$answer] : 0);
header('Content-Type: application/json; charset=utf-8');
header('Cache-Control: no-store');
echo json_encode($result, JSON_INVALID_UTF8_SUBSTITUTE);
