<?php
// The blog engine of blog, podcast and photoblog pages: the administrator's
// posts with their visitors' comments (the entries engine of the site,
// vlm_blog.php).
if (!isset($entries_settings)) { exit; }
require_once __DIR__ . '/../documents/vlm_blog.php';
vlm_blog_page($entries_settings, array($entries_labels, $entries_user_labels), $entries_rss_settings,
              isset($entries_views) ? $entries_views : array());
