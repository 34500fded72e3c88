<?php
// The calendar engine: the page's events in the view its settings ask for
// (vlm_calendar_views.php), each event on a page of its own with its places,
// attendees, reservation form and comments as the page allows. The
// administrator adds events and approves the events visitors suggest (when
// the page's events manager is on); the page's owner is told of suggestions,
// reservations and comments. Events live in the page's store.
if (!isset($calendar_settings)) { exit; }
require_once __DIR__ . '/../documents/vlm_engine.php';
require_once __DIR__ . '/../documents/vlm_entries.php';
require_once __DIR__ . '/../documents/vlm_calendar_views.php';
require_once __DIR__ . '/../documents/vlm_entry_feeds.php';
require_once __DIR__ . '/../documents/vlm_entry_categories.php';
require_once __DIR__ . '/../documents/vlm_social_comments.php';
if (vlm_feed_requested()) {
  vlm_calendar_feed($calendar_settings, $calendar_rss_settings, vlm_calendar_table($calendar_settings, '_cal_events'));
  exit;
}

// Year and month of Text when it is "YYYY-MM" with a month from 01 to 12.
function vlm_calendar_month($text) {
  if (!is_string($text) || !preg_match('/^([0-9]{4})-(0[1-9]|1[0-2])$/', $text, $m)) return null;
  return array((int)$m[1], (int)$m[2]);
}

function vlm_calendar_date_ok($date) {
  return is_string($date) && preg_match('/^([0-9]{4})-([0-9]{2})-([0-9]{2})$/', $date, $d) === 1
    && checkdate((int)$d[2], (int)$d[3], (int)$d[1]);
}

function vlm_calendar_table($settings, $part) {
  return preg_replace('/[^0-9]/', '', (string)$settings['data_id']) . $part;
}

// The events visitors see, by date: approved ones, the expired ones only
// when the page shows them, invisible ones only when they lend their hints.
function vlm_calendar_events($settings) {
  $events = array();
  foreach (vlm_engine_store($settings)->records(vlm_calendar_table($settings, '_cal_events')) as $event) {
    if (isset($event['approved']) && !$event['approved']) continue;
    if (vlm_engine_on($settings, 'hide_events') && strcmp((string)$event['date'], date('Y-m-d')) < 0) continue;
    if (!empty($event['invisible']) && !vlm_engine_on($settings, 'hint_for_invisibles')) continue;
    $events[] = $event + array('text' => '', 'places' => 0);
  }
  $events = vlm_entry_category_selected($events);
  usort($events, function ($a, $b) { return strcmp($a['date'], $b['date']) ?: ((int)$a['id'] <=> (int)$b['id']); });
  if (vlm_engine_on($settings, 'events_reversed')) $events = array_reverse($events);
  $byDate = array();
  foreach ($events as $event) $byDate[$event['date']][] = $event;
  return $byDate;
}

function vlm_calendar_find($settings, $id) {
  foreach (vlm_engine_store($settings)->records(vlm_calendar_table($settings, '_cal_events')) as $event)
    if ((string)$event['id'] === (string)$id) return $event + array('text' => '', 'places' => 0);
  return null;
}

function vlm_calendar_reservations($settings, $eventId) {
  $list = array();
  foreach (vlm_engine_store($settings)->records(vlm_calendar_table($settings, '_cal_registered')) as $reservation)
    if ((string)$reservation['event_id'] === (string)$eventId) $list[] = $reservation;
  return $list;
}

// Tells the page's owner: Type of post, who, and what.
function vlm_calendar_notify($settings, $type, $user, $values) {
  $info = '';
  foreach ($values as $name => $value) $info .= $name . ': ' . $value . "\n";
  vlm_posts_notify($settings['owner_email'], $settings['from_email'], $settings['notification_subject'],
                   $settings['notification_message'], array('TYPE' => $type, 'USER' => $user, 'INFO' => $info));
}

// An event's fields: the administrator's, or a visitor's suggestion.
function vlm_calendar_event_fields($labels, $suggestion) {
  $fields = array('date' => array('label' => vlm_posts_label($labels, 'date', 'Date (YYYY-MM-DD)'), 'required' => true),
                  'title' => array('label' => vlm_posts_label($labels, 'title', 'Title'), 'required' => true),
                  'text' => array('label' => vlm_posts_label($labels, 'text', 'Text'), 'area' => true));
  if ($suggestion) {
    $fields['name'] = array('label' => vlm_posts_label($labels, 'name', 'Your name'), 'required' => true);
    $fields['email'] = array('label' => vlm_posts_label($labels, 'email', 'E-mail'), 'required' => true, 'email' => true);
  } else {
    $fields['places'] = array('label' => vlm_posts_label($labels, 'places', 'Places (0: no reservations)'));
  }
  return $fields;
}

// A new event of the administrator, or a visitor's suggestion that waits
// for the administrator's approval; the message to show.
function vlm_calendar_take_event($settings, $labels, $suggestion, &$ok) {
  $ok = false;
  if (!vlm_csrf_ok()) return vlm_posts_label($labels, 'form expired', 'The form has expired. Please try again.');
  $fields = vlm_calendar_event_fields($labels, $suggestion);
  if (!vlm_post_fits(vlm_posts_limits($fields))) return vlm_posts_too_long($labels);
  $errors = array();
  $values = vlm_posts_check($fields, $labels, $suggestion && vlm_engine_on($settings, 'forbid_urls'), $errors);
  if (count($errors) > 0) return reset($errors);
  if (!vlm_calendar_date_ok($values['date']))
    return vlm_posts_label($labels, 'date not valid', 'Please enter the date as YYYY-MM-DD.');
  $record = array('date' => $values['date'], 'title' => $values['title'], 'text' => $values['text'],
                  'approved' => !$suggestion, 'invisible' => !$suggestion && vlm_field($_POST, 'invisible') !== '',
                  'places' => $suggestion ? 0 : max(0, (int)$values['places']));
  if ($suggestion) $record['by'] = $values['name'] . ' <' . $values['email'] . '>';
  if (vlm_engine_store($settings)->add(vlm_calendar_table($settings, '_cal_events'), $record) === false)
    return vlm_posts_label($labels, 'not stored', 'The event could not be stored. Please try again later.');
  $ok = true;
  if (!$suggestion) return vlm_posts_label($labels, 'event stored', 'The event is stored.');
  vlm_calendar_notify($settings, 'event suggestion', $values['name'], $values);
  return vlm_posts_label($labels, 'suggestion stored', 'Thank you. Your event will be shown once it is approved.');
}

// A visitor's reservation of a place on Event; the message to show.
function vlm_calendar_take_reservation($settings, $event, $labels, &$ok) {
  $ok = false;
  if (!vlm_csrf_ok()) return vlm_posts_label($labels, 'form expired', 'The form has expired. Please try again.');
  $fields = array('name' => array('label' => '', 'required' => true), 'email' => array('label' => '', 'required' => true, 'email' => true));
  if (!vlm_post_fits(vlm_posts_limits($fields))) return vlm_posts_too_long($labels);
  if (vlm_engine_on($settings, 'reservations_captcha') && !vlm_engine_question_ok('calendar_' . (int)$settings['page_id']))
    return vlm_posts_label($labels, 'wrong answer', 'The answer to the question is wrong.');
  $errors = array();
  $values = vlm_posts_check($fields, $labels, true, $errors);
  if (count($errors) > 0) return reset($errors);
  $table = vlm_calendar_table($settings, '_cal_registered');
  // Counted and stored under the table's lock, so that two visitors never take the last place both.
  $stored = vlm_engine_store($settings)->add($table, array('event_id' => (string)$event['id'], 'name' => $values['name'],
                                                           'email' => $values['email'], 'date' => date('Y-m-d H:i:s')));
  if ($stored === false) return vlm_posts_label($labels, 'not stored', 'This could not be stored. Please try again later.');
  $taken = vlm_calendar_reservations($settings, $event['id']);
  $place = 0;
  foreach ($taken as $i => $reservation) if ((string)$reservation['id'] === (string)$stored) $place = $i + 1;
  if ($place > (int)$event['places']) {
    vlm_engine_store($settings)->remove($table, $stored);
    return vlm_posts_label($labels, 'fully booked', 'Sorry, this event is fully booked.');
  }
  $ok = true;
  vlm_calendar_notify($settings, 'reservation', $values['name'], array('event' => $event['date'] . ' ' . $event['title']) + $values);
  return vlm_posts_label($labels, 'reserved', 'Your place is reserved.');
}

// The page of one event: its text, places, attendees and forms.
function vlm_calendar_event_page($settings, $event, $labels, $message, $ok) {
  $html = '<div class="event_page">' . vlm_posts_message($message, $ok) . '<h2 class="desc">' . vlm_html($event['title'])
    . '</h2><p class="date">' . vlm_html($event['date']) . '</p>'
    . ($event['text'] !== '' ? '<div class="details">' . nl2br(vlm_html($event['text'])) . '</div>' : '');
  $places = (int)$event['places'];
  if (vlm_engine_on($settings, 'reservations') && $places > 0) {
    $taken = vlm_calendar_reservations($settings, $event['id']);
    $left = max(0, $places - count($taken));
    $html .= '<p class="cal_places">' . vlm_html(vlm_posts_label($labels, 'places left', 'Places left')) . ': <span>'
      . $left . '</span> / ' . $places . '</p>';
    if (vlm_engine_on($settings, 'show_attendees') && count($taken) > 0) {
      $html .= '<ul class="cal_attendees">';
      foreach ($taken as $reservation) $html .= '<li>' . vlm_html($reservation['name']) . '</li>';
      $html .= '</ul>';
    }
    if ($left > 0) {
      $fields = array('name' => array('label' => vlm_posts_label($labels, 'name', 'Your name'), 'required' => true),
                      'email' => array('label' => vlm_posts_label($labels, 'email', 'E-mail'), 'required' => true, 'email' => true));
      $form = vlm_posts_form(vlm_engine_link($settings, 'action=reserve&event=' . (int)$event['id']), $fields, array(), array(),
                             vlm_posts_label($labels, 'reserve', 'Reserve a place'));
      if (vlm_engine_on($settings, 'reservations_captcha'))
        $form = str_replace('<p><button type="submit"', vlm_engine_question_field('calendar_' . (int)$settings['page_id'], $labels)
                            . '<p><button type="submit"', $form);
      $html .= $form;
    }
  }
  $html .= vlm_entry_category_part($event, $labels, vlm_engine_link($settings, 'action=category&event=' . (int)$event['id']));
  if (vlm_engine_on($settings, 'enable_comments')) $html .= vlm_calendar_comments_html($settings, $event, $labels);
  $html .= vlm_social_comments($settings['social_comments'], 'event=' . (int)$event['id']);
  return $html . '<p><a href="' . vlm_html(vlm_engine_link($settings)) . '">'
    . vlm_html(vlm_posts_label($labels, 'all events', 'All events')) . '</a></p></div>';
}

// The event's approved comments and, as the page's login settings allow,
// the form for one.
function vlm_calendar_comments_html($settings, $event, $labels) {
  $html = '<div class="comments">';
  foreach (vlm_engine_store($settings)->records(vlm_calendar_table($settings, '_cal_comments')) as $comment)
    if (!empty($comment['approved']) && (string)$comment['entry_id'] === (string)$event['id'])
      $html .= vlm_entries_item($comment, 'comment');
  $html .= vlm_entries_comment_form($settings, $labels, vlm_engine_link($settings, 'action=comment&event=' . (int)$event['id']),
                                    vlm_entries_comment_fields($settings, $labels), array(), array());
  return $html . '</div>';
}

// The administrator's forms: a new event, and the suggestions waiting.
function vlm_calendar_admin_html($settings, $labels, $month) {
  $html = '<h2>' . vlm_html(vlm_posts_label($labels, 'add event', 'Add an event')) . '</h2>'
    . str_replace('<p><button type="submit"', '<p><label><input type="checkbox" name="invisible" value="1"> '
                  . vlm_html(vlm_posts_label($labels, 'invisible', 'Invisible (shown as a hint only)')) . '</label></p><p><button type="submit"',
                  vlm_posts_form(vlm_engine_link($settings, 'action=event'), vlm_calendar_event_fields($labels, false),
                                 array('date' => $month . '-01'), array(), vlm_posts_label($labels, 'save', 'Save')));
  foreach (vlm_engine_store($settings)->records(vlm_calendar_table($settings, '_cal_events')) as $event)
    if (isset($event['approved']) && !$event['approved'])
      $html .= '<div class="cal_waiting"><p>' . vlm_html($event['date'] . ' ' . $event['title'] . ' (' . $event['by'] . ')')
        . '</p>' . vlm_posts_form(vlm_engine_link($settings, 'action=approve'), array(), array(), array(),
                                  vlm_posts_label($labels, 'approve', 'Approve'), array('id' => $event['id'])) . '</div>';
  return $html;
}

function vlm_calendar_html($settings, $labels, $monthNames, $dayNames) {
  $message = '';
  $ok = false;
  $action = vlm_request('action');
  $event = vlm_calendar_find($settings, vlm_request('event'));
  if (vlm_is_post()) {
    if ($action === 'event' && vlm_admin_logged_in()) {
      $message = vlm_calendar_take_event($settings, $labels, false, $ok);
    } elseif ($action === 'approve' && vlm_admin_logged_in() && vlm_csrf_ok()) {
      $ok = vlm_engine_store($settings)->update(vlm_calendar_table($settings, '_cal_events'), vlm_field($_POST, 'id'),
                                                array('approved' => true)) !== false;
    } elseif ($action === 'category' && $event !== null) {
      $message = vlm_entry_take_category($settings, vlm_calendar_table($settings, '_cal_events'), $event['id'], $labels, $ok);
      $event = vlm_calendar_find($settings, $event['id']);
    } elseif ($action === 'suggest' && vlm_engine_on($settings, 'events_manager')) {
      $message = vlm_calendar_take_event($settings, $labels, true, $ok);
    } elseif ($action === 'reserve' && $event !== null && vlm_engine_on($settings, 'reservations') && (int)$event['places'] > 0) {
      $message = vlm_calendar_take_reservation($settings, $event, $labels, $ok);
    } elseif ($action === 'comment' && $event !== null && vlm_engine_on($settings, 'enable_comments')) {
      $values = array();
      $errors = array();
      $message = vlm_entries_take_post(vlm_calendar_table($settings, '_cal_comments'), $settings,
                                       vlm_entries_comment_fields($settings, $labels), $labels,
                                       array('entry_id' => (string)$event['id']), false, $values, $errors, $ok);
      if ($ok && vlm_engine_on($settings, 'notify_comment'))
        vlm_calendar_notify($settings, 'comment', vlm_field($_POST, 'name'), array('event' => $event['title'],
                            'comment' => vlm_field($_POST, 'content')));
    }
  }
  if ($event !== null && (!isset($event['approved']) || $event['approved']) && empty($event['invisible']))
    return '<div class="calendar_page"' . vlm_engine_dir($settings) . '>'
      . vlm_calendar_event_page($settings, $event, $labels, $message, $ok) . '</div>';

  $byDate = vlm_calendar_events($settings);
  list($view, $months) = vlm_calendar_view($settings);
  $asked = vlm_calendar_month(vlm_request('month'));
  list($year, $month) = $asked !== null ? $asked : array((int)date('Y'), (int)date('n'));
  $day = vlm_calendar_date_ok(vlm_request('day')) ? vlm_request('day') : date('Y-m-d');
  $html = '<div class="calendar_page calendar_' . $view . '"' . vlm_engine_dir($settings) . '>' . vlm_posts_message($message, $ok)
    . '<p class="cal_nav"><a href="' . vlm_html(vlm_engine_link($settings, 'view=' . $view . '&month=' . date('Y-m', mktime(0, 0, 0, $month - $months, 1, $year))))
    . '">&laquo;</a> <a href="' . vlm_html(vlm_engine_link($settings, 'view=' . $view . '&month=' . date('Y-m', mktime(0, 0, 0, $month + $months, 1, $year))))
    . '">&raquo;</a></p>';
  $shown = array();
  if ($view === 'week') {
    $html .= vlm_calendar_week_html($settings, $day, $byDate);
  } elseif ($view === 'day') {
    $html .= '<h2 class="date">' . vlm_html($day) . '</h2>'
      . vlm_calendar_list_html($settings, isset($byDate[$day]) ? array($day => $byDate[$day]) : array(), $labels);
  } else {
    for ($i = 0; $i < $months; $i++) {
      list($y, $m) = explode('-', date('Y-n', mktime(0, 0, 0, $month + $i, 1, $year)));
      $prefix = sprintf('%04d-%02d-', $y, $m);
      foreach ($byDate as $date => $events) if (strpos($date, $prefix) === 0) $shown[$date] = $events;
      if ($view !== 'list') $html .= vlm_calendar_grid($settings, (int)$y, (int)$m, $byDate, $monthNames, $dayNames, $view === 'month');
    }
    if ($view !== 'month') $html .= vlm_calendar_list_html($settings, $shown, $labels);
  }
  if (vlm_engine_on($settings, 'events_manager'))
    $html .= '<h2>' . vlm_html(vlm_posts_label($labels, 'suggest event', 'Suggest an event')) . '</h2>'
      . vlm_posts_form(vlm_engine_link($settings, 'action=suggest'), vlm_calendar_event_fields($labels, true),
                       array('date' => sprintf('%04d-%02d-01', $year, $month)), array(), vlm_posts_label($labels, 'send', 'Send'));
  if (vlm_admin_logged_in()) $html .= vlm_calendar_admin_html($settings, $labels, sprintf('%04d-%02d', $year, $month));
  return $html . '</div>';
}

vlm_engine_start($calendar_settings);
$vlm_calendar_months = array();
foreach (array('January', 'February', 'March', 'April', 'May', 'June', 'July', 'August', 'September', 'October',
               'November', 'December') as $vlm_month_key)
  $vlm_calendar_months[] = vlm_posts_label(array($calendar_common_labels), $vlm_month_key, $vlm_month_key);
$vlm_calendar_days = array();
foreach (array('Sun', 'Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat') as $vlm_day_key)
  $vlm_calendar_days[] = vlm_posts_label(array($calendar_common_labels), $vlm_day_key, $vlm_day_key);
$vlm_calendar_content = vlm_calendar_html($calendar_settings, array($calendar_labels, $calendar_user_labels),
                                          $vlm_calendar_months, $vlm_calendar_days);
$vlm_calendar_shown = array();
foreach (vlm_engine_store($calendar_settings)->records(vlm_calendar_table($calendar_settings, '_cal_events')) as $vlm_event)
  if ((!isset($vlm_event['approved']) || $vlm_event['approved']) && empty($vlm_event['invisible'])) $vlm_calendar_shown[] = $vlm_event;
vlm_page_print_frame(vlm_entry_category_frame($calendar_settings, $vlm_calendar_shown), function ($text) use ($vlm_calendar_content) {
  return vlm_page_place($text, 'CALENDAR_OBJECT', $vlm_calendar_content);
}, 'Calendar', '<link rel="stylesheet" href="' . vlm_html($calendar_settings['style_sheet']) . '">'
  . vlm_feed_head_link(vlm_feed_channel($calendar_rss_settings, 'Calendar')['title']),
  vlm_engine_charset($calendar_settings));
