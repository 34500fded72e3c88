<?php
// The guestbook engine: the page with its visitors' entries and the form that
// takes a new one (the entries engine of the site, vlm_entries.php).
if (!isset($entries_settings)) { exit; }
require_once __DIR__ . '/../documents/vlm_entries.php';
require_once __DIR__ . '/../documents/vlm_entry_feeds.php';
if (vlm_feed_requested()) {
  vlm_guestbook_feed($entries_settings, $entries_rss_settings, vlm_entries_table($entries_settings, '_db_guestbook'));
  exit;
}
vlm_entries_page($entries_settings, $entries_fields, array($entries_labels, $entries_user_labels));
