<?php
// The views of a calendar page: one or more small month grids, one large
// month with the events in its days, a week, a day, and a list of the events
// of one or more months. The page's default view decides which a visitor
// sees first; ?view= picks another. Days and events carry hints (title
// attributes) as the page's hint settings say.
require_once dirname(__FILE__) . '/vlm_engine.php';

// The view asked for, else the page's default: its name and its months.
function vlm_calendar_view($settings)
{
  $asked = vlm_request('view');
  if (in_array($asked, array('calendar', 'month', 'week', 'day', 'list'), true)) return array($asked, 1);
  $default = vlm_engine_int($settings, 'default_view', 1);
  $months = array(1 => 1, 3 => 3, 6 => 6, 9 => 9, 12 => 12, 15 => 1, 16 => 3, 17 => 6, 18 => 9, 19 => 12);
  if ($default === 13) return array('month', 1);
  if ($default === 14) return array('week', 1);
  if ($default >= 15 && $default <= 19) return array('list', $months[$default]);
  return array('calendar', isset($months[$default]) ? $months[$default] : 1);
}

// The hint of a day's events: their titles, with their texts when the page
// puts the events' details into hints.
function vlm_calendar_hint($settings, $events)
{
  $lines = array();
  foreach ($events as $event)
    $lines[] = $event['title'] . (vlm_engine_on($settings, 'hints_with_event') && $event['text'] !== ''
                                  ? ': ' . preg_replace('/\s+/', ' ', $event['text']) : '');
  return implode("\n", $lines);
}

function vlm_calendar_title_attribute($hint)
{
  return $hint === '' ? '' : ' title="' . vlm_html($hint) . '"';
}

// An event's title linking to its own page; the link's hint when Hinted.
function vlm_calendar_event_link($settings, $event, $hinted)
{
  $hint = $hinted ? vlm_calendar_title_attribute(vlm_calendar_hint($settings, array($event))) : '';
  if (!empty($event['invisible'])) return '';
  return '<a class="cal_event" href="' . vlm_html(vlm_engine_link($settings, 'event=' . (int)$event['id'])) . '"' . $hint
    . '>' . vlm_html($event['title']) . '</a>';
}

// The events of Days (date => events) shown in a list; invisible events
// only lend their hints.
function vlm_calendar_list_html($settings, $byDate, $labels)
{
  $html = '<ul class="cal_board board">';
  $shown = 0;
  foreach ($byDate as $date => $events)
    foreach ($events as $event) {
      if (!empty($event['invisible'])) continue;
      $shown++;
      $html .= '<li class="board_event"><span class="board_date">' . vlm_html($date) . '</span> '
        . vlm_calendar_event_link($settings, $event, false)
        . ($event['text'] !== '' ? '<div class="board_desc">' . nl2br(vlm_html($event['text'])) . '</div>' : '') . '</li>';
    }
  if ($shown === 0) return '<p class="event">' . vlm_html($settings['no_events_message']) . '</p>';
  return $html . '</ul>';
}

// The names of the week's days (Sunday first) from First Day on, as the
// grid's head row.
function vlm_calendar_weekdays_row($settings, $dayNames, $large)
{
  $start = (int)$settings['first_day_week'] === 2 ? 1 : 0;
  $html = '<tr>';
  for ($i = 0; $i < 7; $i++)
    $html .= '<th scope="col" class="' . ($large ? 'month_h2' : 'calh2') . '">'
      . vlm_html(isset($dayNames[($start + $i) % 7]) ? $dayNames[($start + $i) % 7] : '') . '</th>';
  return $html . '</tr>';
}

// One month as a grid. Large: the events stand in their days (month view);
// else a day with events is marked and links to its day.
function vlm_calendar_grid($settings, $year, $month, $byDate, $monthNames, $dayNames, $large)
{
  $first = mktime(0, 0, 0, $month, 1, $year);
  $days = (int)date('t', $first);
  $offset = ((int)date('w', $first) - ((int)$settings['first_day_week'] === 2 ? 1 : 0) + 7) % 7;
  $name = isset($monthNames[$month - 1]) ? $monthNames[$month - 1] : date('F', $first);
  $html = '<table class="calendar' . ($large ? ' calendar_month' : '') . '"><tr><th colspan="7" scope="colgroup" class="calh1">'
    . vlm_html($name . ' ' . $year) . '</th></tr>' . vlm_calendar_weekdays_row($settings, $dayNames, $large) . '<tr>';
  $cells = (int)ceil(($offset + $days) / 7) * 7;
  for ($cell = 0; $cell < $cells; $cell++) {
    if ($cell > 0 && $cell % 7 === 0) $html .= '</tr><tr>';
    $day = $cell - $offset + 1;
    if ($day < 1 || $day > $days) { $html .= '<td class="' . ($large ? 'mday3' : 'day3') . '"></td>'; continue; }
    $date = sprintf('%04d-%02d-%02d', $year, $month, $day);
    $events = isset($byDate[$date]) ? $byDate[$date] : array();
    $class = date('Y-m-d') === $date ? ($large ? 'mcurrday' : 'currday') : ($large ? 'mday1' : 'day1');
    if (count($events) > 0) $class .= ' event_day';
    if ($large) {
      $html .= '<td class="' . $class . '"><span class="monthmode">' . $day . '</span>';
      foreach ($events as $event)
        $html .= ' ' . vlm_calendar_event_link($settings, $event, vlm_engine_on($settings, 'hints_as_list'));
      $html .= '</td>';
    } elseif (count($events) > 0) {
      $hint = vlm_engine_on($settings, 'hints_as_calendar') ? vlm_calendar_hint($settings, $events) : '';
      $html .= '<td class="' . $class . '"' . vlm_calendar_title_attribute($hint) . '><a href="'
        . vlm_html(vlm_engine_link($settings, 'view=day&day=' . $date)) . '">' . $day . '</a></td>';
    } else {
      $html .= '<td class="' . $class . '">' . $day . '</td>';
    }
  }
  return $html . '</tr></table>';
}

// The week of Date as one row of seven days with their events.
function vlm_calendar_week_html($settings, $date, $byDate)
{
  $at = strtotime($date);
  $start = $at - ((((int)date('w', $at) - ((int)$settings['first_day_week'] === 2 ? 1 : 0)) + 7) % 7) * 86400;
  $html = '<table class="calendar calendar_week"><tr>';
  for ($i = 0; $i < 7; $i++) {
    $day = date('Y-m-d', $start + $i * 86400 + 7200);
    $html .= '<td class="week_st2' . (date('Y-m-d') === $day ? ' currday' : '') . '"><span class="date">'
      . vlm_html($day) . '</span>';
    foreach (isset($byDate[$day]) ? $byDate[$day] : array() as $event)
      $html .= '<br>' . vlm_calendar_event_link($settings, $event, vlm_engine_on($settings, 'hints_as_list'));
    $html .= '</td>';
  }
  return $html . '</tr></table>';
}
