<?php
// The survey engine: the page's questions, written in its text as
// %QUESTION_OBJECT(question|answer|answer…)%, become one form; a visitor
// votes once per session, and then sees the results in place of the
// questions. Votes live in the site's store; the administrator is mailed
// each vote when the page asks for it.
if (!isset($survey_settings)) { exit; }
require_once __DIR__ . '/../documents/vlm_engine.php';

// The questions of the page text: each its text, its answers and the macro.
function vlm_survey_questions($text) {
  preg_match_all('/%QUESTION_OBJECT\((.*?)\)%/s', $text, $found, PREG_SET_ORDER);
  $questions = array();
  foreach ($found as $match) {
    $parts = array_map('trim', explode('|', html_entity_decode(strip_tags($match[1]), ENT_QUOTES, 'UTF-8')));
    $question = array_shift($parts);
    $answers = array_values(array_filter($parts, 'strlen'));
    if ($question !== '' && count($answers) > 0)
      $questions[] = array('text' => $question, 'answers' => $answers, 'macro' => $match[0]);
  }
  return $questions;
}

function vlm_survey_table($settings) {
  return preg_replace('/[^0-9]/', '', (string)$settings['page_id']) . '_survey_votes';
}

// Votes by question and answer number.
function vlm_survey_counts($settings) {
  $counts = array();
  foreach (vlm_engine_store($settings)->records(vlm_survey_table($settings)) as $vote)
    foreach ((array)$vote['answers'] as $question => $answer)
      $counts[(int)$question][(int)$answer] = (isset($counts[(int)$question][(int)$answer]) ? $counts[(int)$question][(int)$answer] : 0) + 1;
  return $counts;
}

// The visitor's vote, checked and stored; the message to show.
function vlm_survey_take_vote($settings, $questions, $labels, &$ok) {
  $ok = false;
  if (!vlm_csrf_ok()) return vlm_posts_label($labels, 'form expired', 'The form has expired. Please try again.');
  if (!vlm_post_fits()) return vlm_posts_too_long($labels);
  $key = 'vlm_survey_' . (int)$settings['page_id'];
  if (!empty($_SESSION[$key])) return vlm_posts_label($labels, 'voted already', 'You have voted already.');
  $answers = array();
  $texts = array();
  foreach ($questions as $n => $question) {
    $answer = vlm_posts_value('q' . $n);
    if (!preg_match('/^[0-9]{1,4}$/', $answer) || (int)$answer >= count($question['answers']))
      return vlm_posts_label($labels, 'answer all', 'Please answer every question.');
    $answers[$n] = (int)$answer;
    $texts[$question['text']] = $question['answers'][(int)$answer];
  }
  $vote = array('date' => date('Y-m-d H:i:s'), 'answers' => $answers, 'texts' => $texts);
  if (vlm_engine_store($settings)->add(vlm_survey_table($settings), $vote) === false)
    return vlm_posts_label($labels, 'not stored', 'Your vote could not be stored. Please try again later.');
  $_SESSION[$key] = true;
  $ok = true;
  if (vlm_engine_on($settings, 'notify')) {
    $data = '';
    foreach ($texts as $question => $answer) $data .= $question . ': ' . $answer . "\r\n";
    vlm_posts_notify($settings['admin_email'], $settings['from_email'], $settings['notification_subject'],
                     str_replace('%SURVEY_DATA%', $data, $settings['notification_message']), array('SURVEY_DATA' => $data));
  }
  return vlm_posts_label($labels, 'thank you', 'Thank you for your vote.');
}

function vlm_survey_fill($text, $settings, $labels) {
  $questions = vlm_survey_questions($text);
  $message = '';
  $ok = false;
  if (vlm_is_post() && count($questions) > 0)
    $message = vlm_survey_take_vote($settings, $questions, $labels, $ok);
  $voted = !empty($_SESSION['vlm_survey_' . (int)$settings['page_id']]);
  $counts = $voted ? vlm_survey_counts($settings) : array();
  foreach ($questions as $n => $question) {
    $html = '<fieldset class="survey_question"><legend>' . vlm_html($question['text']) . '</legend>';
    $total = $voted && isset($counts[$n]) ? array_sum($counts[$n]) : 0;
    foreach ($question['answers'] as $a => $answer) {
      if ($voted) {
        $count = isset($counts[$n][$a]) ? $counts[$n][$a] : 0;
        $html .= '<p class="survey_result">' . vlm_html($answer) . ': ' . $count
          . ($total > 0 ? ' (' . round(100 * $count / $total) . '%)' : '') . '</p>';
      } else {
        $html .= '<p><label><input type="radio" name="q' . $n . '" value="' . $a . '"> ' . vlm_html($answer) . '</label></p>';
      }
    }
    $text = str_replace($question['macro'], $html . '</fieldset>', $text);
  }
  if (count($questions) === 0) return $text;
  $html = '<div class="survey_page"' . vlm_engine_dir($settings) . '>' . vlm_posts_message($message, $ok);
  if ($voted) return $html . $text . '</div>';
  return $html . '<form class="survey" method="post" action="' . vlm_html(vlm_engine_link($settings)) . '">'
    . vlm_posts_csrf_field() . $text . '<p><button type="submit">'
    . vlm_html(vlm_posts_label($labels, 'vote', 'Vote')) . '</button></p></form></div>';
}

vlm_engine_start($survey_settings);
vlm_page_print($survey_settings['frame'], function ($text) use ($survey_settings, $survey_labels, $survey_user_labels) {
  return vlm_survey_fill($text, $survey_settings, array($survey_labels, $survey_user_labels));
}, 'Survey', '', vlm_engine_charset($survey_settings));
