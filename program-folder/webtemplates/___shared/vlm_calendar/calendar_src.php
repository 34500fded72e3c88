<?php
// The calendar engine: the page with the month of the request (?month=YYYY-MM,
// any other value gives the current month) as a grid that marks today and the
// days with events, and the month's events below it. The administrator adds
// events through a form on the page; events live in the site's store.
if (!isset($calendar_settings)) { exit; }
require_once __DIR__ . '/../documents/vlm_store.php';
require_once __DIR__ . '/../documents/vlm_page.php';
require_once __DIR__ . '/../documents/vlm_posts.php';
require_once __DIR__ . '/../documents/vlm_entry_feeds.php';
if (vlm_feed_requested()) {
  vlm_calendar_feed($calendar_settings, $calendar_rss_settings, vlm_calendar_table($calendar_settings));
  exit;
}

// Year and month of Text when it is "YYYY-MM" with a month from 01 to 12.
function vlm_calendar_month($text) {
  if (!is_string($text) || !preg_match('/^([0-9]{4})-(0[1-9]|1[0-2])$/', $text, $m)) return null;
  return array((int)$m[1], (int)$m[2]);
}

function vlm_calendar_table($settings) {
  return preg_replace('/[^0-9]/', '', (string)$settings['data_id']) . '_cal_events';
}

// The events of the month, by day, in the page's order.
function vlm_calendar_events($settings, $year, $month) {
  $days = array();
  if ($settings['hide_events'] === true || strtoupper((string)$settings['hide_events']) === 'TRUE') return $days;
  $prefix = sprintf('%04d-%02d-', $year, $month);
  $events = vlm_store()->records(vlm_calendar_table($settings));
  usort($events, function ($a, $b) { return strcmp($a['date'], $b['date']); });
  if ($settings['events_reversed'] === true || strtoupper((string)$settings['events_reversed']) === 'TRUE')
    $events = array_reverse($events);
  foreach ($events as $event)
    if (strpos((string)$event['date'], $prefix) === 0) $days[(int)substr($event['date'], 8, 2)][] = $event;
  return $days;
}

// The administrator's new event, checked and stored; the message to show.
function vlm_calendar_take_event($settings, $labels, &$ok) {
  $ok = false;
  if (!vlm_admin_logged_in()) return '';
  if (!vlm_csrf_ok()) return vlm_posts_label($labels, 'form expired', 'The form has expired. Please try again.');
  if (!vlm_post_fits(array('text' => VLM_TEXT_MAX))) return vlm_posts_too_long($labels);
  $date = vlm_posts_value('date');
  $title = vlm_posts_value('title');
  if (!preg_match('/^([0-9]{4})-([0-9]{2})-([0-9]{2})$/', $date, $d) || !checkdate((int)$d[2], (int)$d[3], (int)$d[1]))
    return vlm_posts_label($labels, 'date not valid', 'Please enter the date as YYYY-MM-DD.');
  if ($title === '') return vlm_posts_label($labels, 'required', 'This field is required');
  $stored = vlm_store()->add(vlm_calendar_table($settings),
                             array('date' => $date, 'title' => $title, 'text' => vlm_posts_value('text')));
  if ($stored === false) return vlm_posts_label($labels, 'not stored', 'The event could not be stored. Please try again later.');
  $ok = true;
  return vlm_posts_label($labels, 'event stored', 'The event is stored.');
}

function vlm_calendar_html($settings, $labels, $monthNames) {
  $message = '';
  $ok = false;
  if (vlm_is_post() && vlm_request('action') === 'event')
    $message = vlm_calendar_take_event($settings, $labels, $ok);
  $asked = vlm_calendar_month(vlm_request('month'));
  list($year, $month) = $asked !== null ? $asked : array((int)date('Y'), (int)date('n'));
  $first = mktime(0, 0, 0, $month, 1, $year);
  $days = (int)date('t', $first);
  $offset = ((int)date('w', $first) - (int)$settings['first_day_week'] + 7) % 7;
  $events = vlm_calendar_events($settings, $year, $month);
  $name = isset($monthNames[$month - 1]) ? $monthNames[$month - 1] : date('F', $first);
  $previous = date('Y-m', mktime(0, 0, 0, $month - 1, 1, $year));
  $next = date('Y-m', mktime(0, 0, 0, $month + 1, 1, $year));

  $html = '<div class="calendar_page">' . vlm_posts_message($message, $ok)
    . '<table class="calendar" cellspacing="' . (int)$settings['cell_spacing'] . '"><tr><th class="calh1"><a href="?month='
    . $previous . '">&laquo;</a></th><th colspan="5" class="calh1">' . vlm_html($name . ' ' . $year)
    . '</th><th class="calh1"><a href="?month=' . $next . '">&raquo;</a></th></tr><tr>';
  $cells = (int)ceil(($offset + $days) / 7) * 7;
  for ($cell = 0; $cell < $cells; $cell++) {
    if ($cell > 0 && $cell % 7 === 0) $html .= '</tr><tr>';
    $day = $cell - $offset + 1;
    if ($day < 1 || $day > $days) { $html .= '<td class="day3"></td>'; continue; }
    $class = date('Y-m-d') === sprintf('%04d-%02d-%02d', $year, $month, $day) ? 'currday' : 'day1';
    if (isset($events[$day])) $class .= ' event_day';
    $html .= '<td class="' . $class . '">' . $day . '</td>';
  }
  $html .= '</tr></table>';
  if (count($events) === 0) {
    $html .= '<p class="event">' . vlm_html($settings['no_events_message']) . '</p>';
  } else {
    $html .= '<ul class="event">';
    foreach ($events as $day => $list)
      foreach ($list as $event)
        $html .= '<li><span class="date">' . vlm_html($event['date']) . '</span> <span class="title">'
          . vlm_html($event['title']) . '</span>' . ($event['text'] !== '' ? '<br>' . nl2br(vlm_html($event['text'])) : '')
          . '</li>';
    $html .= '</ul>';
  }
  if (vlm_admin_logged_in()) {
    $fields = array('date' => array('label' => vlm_posts_label($labels, 'date', 'Date (YYYY-MM-DD)'), 'required' => true),
                    'title' => array('label' => vlm_posts_label($labels, 'title', 'Title'), 'required' => true),
                    'text' => array('label' => vlm_posts_label($labels, 'text', 'Text'), 'area' => true));
    $html .= '<h2>' . vlm_html(vlm_posts_label($labels, 'add event', 'Add an event')) . '</h2>'
      . vlm_posts_form('?action=event&month=' . sprintf('%04d-%02d', $year, $month), $fields,
                       array('date' => sprintf('%04d-%02d-01', $year, $month)), array(),
                       vlm_posts_label($labels, 'save', 'Save'));
  }
  return $html . '</div>';
}

header('Content-Type: text/html; charset=utf-8');
vlm_session_start();
$vlm_calendar_months = array();
foreach (array('January', 'February', 'March', 'April', 'May', 'June', 'July', 'August', 'September', 'October',
               'November', 'December') as $vlm_month_key)
  $vlm_calendar_months[] = vlm_posts_label(array($calendar_common_labels), $vlm_month_key, $vlm_month_key);
$vlm_calendar_content =
  vlm_calendar_html($calendar_settings, array($calendar_labels, $calendar_user_labels), $vlm_calendar_months);
vlm_page_print($calendar_settings['frame'], function ($text) use ($vlm_calendar_content) {
  return vlm_page_place($text, 'CALENDAR_OBJECT', $vlm_calendar_content);
}, 'Calendar', '<link rel="stylesheet" href="' . vlm_html($calendar_settings['style_sheet']) . '">'
  . vlm_feed_head_link(vlm_feed_channel($calendar_rss_settings, 'Calendar')['title']));
