<?php
// The feeds of calendar and guestbook pages: their events or entries as
// RSS 2.0 items (vlm_feed.php) with the page's feed settings.
require_once dirname(__FILE__) . '/vlm_engine.php';
require_once dirname(__FILE__) . '/vlm_feed.php';

function vlm_entry_feeds_setting($settings, $key, $default)
{
  return isset($settings[$key]) ? $settings[$key] : $default;
}

// Answers with the calendar's feed: its events from the latest date on,
// each over at the end of its last day; expired events left out when the
// page says so, the date put before the text when it says so.
function vlm_calendar_feed($settings, $rssSettings, $table)
{
  $events = vlm_engine_store($settings)->records($table);
  usort($events, function ($a, $b) { return strcmp((string)$b['date'], (string)$a['date']); });
  $withDate = vlm_feed_on(vlm_entry_feeds_setting($settings, 'rss_date_in_description', false));
  $items = array();
  foreach ($events as $event) {
    // Suggestions waiting for approval and invisible events stay off the feed.
    if ((isset($event['approved']) && !$event['approved']) || !empty($event['invisible'])) continue;
    $date = (string)$event['date'];
    $last = isset($event['end']) && (string)$event['end'] !== '' ? (string)$event['end'] : $date;
    $text = isset($event['text']) ? (string)$event['text'] : '';
    $items[] = array('title' => (string)$event['title'], 'date' => $date,
                     'link' => vlm_feed_page_url('event=' . (int)$event['id']),
                     'text' => $withDate ? $date . "\n" . $text : $text,
                     'expires' => strtotime($last . ' 23:59:59'));
  }
  $channel = vlm_feed_channel($rssSettings, 'Calendar');
  vlm_feed_send(vlm_feed_xml($channel, $items, vlm_entry_feeds_options($settings, array(
    'hide_expired' => vlm_feed_on(vlm_entry_feeds_setting($settings, 'rss_hide_expired', false))))), $channel['ttl']);
}

// Answers with the guestbook's feed: its approved entries, newest first,
// dated by their creation or last change, with their text or its first
// lines as excerpt; kept in the page's feed cache when it has one.
function vlm_guestbook_feed($settings, $rssSettings, $table)
{
  $channel = vlm_feed_channel($rssSettings, 'Guestbook');
  $cache = vlm_feed_on(vlm_entry_feeds_setting($settings, 'rss_cache', false))
    ? vlm_data_folder() . $table . '_rsschache.vlm.php' : '';
  $created = vlm_feed_on(vlm_entry_feeds_setting($settings, 'rss_creation_date', true));
  $excerpt = vlm_feed_on(vlm_entry_feeds_setting($settings, 'excerpt_in_rss', false));
  vlm_feed_send(vlm_feed_cached($cache, $channel['ttl'], function () use ($settings, $channel, $table, $created, $excerpt) {
    $items = array();
    foreach (array_reverse(vlm_engine_store($settings)->records($table)) as $entry) {
      if (empty($entry['approved'])) continue;
      $fields = isset($entry['fields']) && is_array($entry['fields']) ? $entry['fields'] : array();
      $who = trim((isset($fields['name']) ? $fields['name'] : '') . ' ' . (isset($fields['surname']) ? $fields['surname'] : ''));
      $text = isset($fields['content']) ? (string)$fields['content'] : '';
      if ($excerpt) $text = implode("\n", array_slice(vlm_feed_lines(nl2br(vlm_html($text))), 0, 3));
      $items[] = array('title' => $who !== '' ? $who : (string)$entry['date'],
                       'link' => vlm_feed_page_url('entry=' . (int)$entry['id']),
                       'date' => !$created && isset($entry['modified']) ? $entry['modified'] : $entry['date'], 'text' => $text);
    }
    return vlm_feed_xml($channel, $items, vlm_entry_feeds_options($settings, array()));
  }), $channel['ttl']);
}

// The feed options of the page's settings, with Options of the kind's own.
function vlm_entry_feeds_options($settings, $options)
{
  return $options + array(
    'items' => vlm_entry_feeds_setting($settings, 'rss_items', 30),
    'lines' => vlm_entry_feeds_setting($settings, 'rss_description_lines', 5),
    'html' => vlm_feed_on(vlm_entry_feeds_setting($settings, 'rss_html', false)),
    'image_width' => vlm_entry_feeds_setting($settings, 'rss_image_width', 0));
}
