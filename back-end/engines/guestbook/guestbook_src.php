<?php
// The guestbook engine: the page with its visitors' entries and the form that
// takes a new one (vlm_guestbook.php), and its feed.
if (!isset($entries_settings)) { exit; }
require_once __DIR__ . '/../documents/vlm_guestbook.php';
require_once __DIR__ . '/../documents/vlm_entry_feeds.php';
if (vlm_feed_requested()) {
  vlm_guestbook_feed($entries_settings, $entries_rss_settings, vlm_entries_table($entries_settings, '_db_guestbook'));
  exit;
}
vlm_guestbook_page($entries_settings, $entries_fields, array($entries_labels, $entries_user_labels), $entries_rss_settings);
