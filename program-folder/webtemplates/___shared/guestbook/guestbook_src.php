<?php
// The guestbook engine: the page with its visitors' entries and the form that
// takes a new one (the entries engine of the site, vlm_entries.php).
if (!isset($entries_settings)) { exit; }
require_once __DIR__ . '/../documents/vlm_entries.php';
vlm_entries_page($entries_settings, $entries_fields, array($entries_labels, $entries_user_labels));
