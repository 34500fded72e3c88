<?php
// The calendar engine: draws the month of the request (?month=YYYY-MM, else
// the current one) as a grid, marks today and lists the month's events. A
// flat-file page keeps one event a line in its events file:
// "YYYY-MM-DD|title" below the file's first line, which stops direct access.
if (!isset($calendar_settings)) { exit; }

function vlm_calendar_text($text) {
  return htmlspecialchars((string)$text, ENT_QUOTES, 'UTF-8');
}

function vlm_calendar_events($settings, $month) {
  $events = array();
  if ($settings['storage'] !== 'files' || $settings['hide_events']) { return $events; }
  $file = __DIR__ . '/' . preg_replace('/[^0-9]/', '', $settings['data_id']) . '_cal_events.vlm.php';
  if (!is_file($file)) { return $events; }
  $lines = file($file, FILE_IGNORE_NEW_LINES | FILE_SKIP_EMPTY_LINES);
  array_shift($lines);
  foreach ($lines as $line) {
    $parts = explode('|', $line, 2);
    if (count($parts) === 2 && strncmp($parts[0], $month, 7) === 0) { $events[] = $parts; }
  }
  if ($settings['events_reversed']) { $events = array_reverse($events); }
  return $events;
}

$vlm_month = isset($_GET['month']) && preg_match('/^\d{4}-\d{2}$/', $_GET['month']) ? $_GET['month'] : date('Y-m');
$vlm_first = strtotime($vlm_month . '-01');
$vlm_days = (int)date('t', $vlm_first);
$vlm_offset = ((int)date('w', $vlm_first) - (int)$calendar_settings['first_day_week'] + 8) % 7;
$vlm_events = vlm_calendar_events($calendar_settings, $vlm_month);
$vlm_css = $calendar_settings['style_sheet'];

echo '<link rel="stylesheet" href="' . vlm_calendar_text($vlm_css) . '">';
echo '<table class="calendar" cellspacing="' . (int)$calendar_settings['cell_spacing'] . '">';
echo '<tr><th colspan="7" class="calh1">' . vlm_calendar_text(date('F Y', $vlm_first)) . '</th></tr><tr>';
for ($cell = 0; $cell < $vlm_offset + $vlm_days; $cell++) {
  if ($cell > 0 && $cell % 7 === 0) { echo '</tr><tr>'; }
  $day = $cell - $vlm_offset + 1;
  if ($day < 1) { echo '<td class="day3"></td>'; continue; }
  $today = date('Y-m-d') === sprintf('%s-%02d', $vlm_month, $day);
  echo '<td class="' . ($today ? 'currday' : 'day1') . '">' . $day . '</td>';
}
echo '</tr></table>';
if (count($vlm_events) === 0) {
  echo '<p class="event">' . vlm_calendar_text($calendar_settings['no_events_message']) . '</p>';
} else {
  echo '<ul class="event">';
  foreach ($vlm_events as $event) {
    echo '<li><span class="date">' . vlm_calendar_text($event[0]) . '</span> ' . vlm_calendar_text($event[1]) . '</li>';
  }
  echo '</ul>';
}
