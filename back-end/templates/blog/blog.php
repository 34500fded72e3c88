<?php
// A blog or podcast page of the site. The site builder writes the values below
// from the page's settings; the engine in vlm_data/ shows the entries.
$timeline_lang="en";
$timeline_reversed=false;
$timeline_init_zoom=0;
$bcolumns=1;
$rss_image_width=120;
$linked_to_view="";
$mini_editor=false;
$rtl=false;
$entries_menu_line=<<<'VLMSMENU'
%SMENU_LINE%
VLMSMENU;
$entries_settings = array(
  'kind' => %PAGETYPE%,
  'page_id' => %ID%,
  'frame' => __DIR__ . '/%RELPATH%' . %FRAME%,
  'storage' => '%STORAGE%',
  'script' => %PAGENAMESCRIPT%,
  'archive' => '%ARCHIVENAME%',
  'encoding' => '%PAGE_ENCODING%',
  'owner_email' => %BLOG_OWNER_EMAIL%,
  'from_email' => %BLOG_FROM_EMAIL%,
  'reversed' => %REVERSED%,
  'order' => %USECRDATE_INRSS%,
  'order_by' => %ORDERBY%,
  'entries_on_page' => %MAX_ENTRIES_ONPAGE%,
  'search_results' => %MAX_SEARCH_RESULTS%,
  'recent_entries' => %MAX_RECENT_ENTRIES%,
  'recent_comments' => %MAX_RECENT_COMMENTS%,
  'upload_files' => %ENUPLOADFILE%,
  'rss_cache' => %CACHE_RSS%,
  'lines_per_entry' => %MAX_LINES_PERENTRY%,
  'excerpt_on_front' => %USE_EXCERPT_ON_FRONTPAGE%,
  'excerpt_in_rss' => %USE_EXCERPT_IN_RSS%,
  'sidebar_length' => %MAX_SIDEBAR_ENTRIES_LEN%,
  'rss_html' => %USEHTML_INRSS%,
  'rss_items' => %MAX_ITEMS_INRSS%,
  'rss_description_lines' => %MAX_LINES_RSSDESC%,
  'enable_comments' => %ENABLE_COMMENTS%,
  'require_approval' => %REQUIRE_APPROVAL%,
  'forbid_urls' => %FORBID_URLS%,
  'notify_post' => %NOTIFY_POST%,
  'notify_comment' => %NOTIFY_COMMENT%,
  'notify_trackback' => %NOTIFY_TRACK%,
  'email_enabled' => %EMAIL_ENABLED%,
  'require_email' => %REQUIRE_EMAIL%,
  'must_be_logged' => %MUST_BE_LOGGED%,
  'hide_not_logged' => %HIDE_NOT_LOGGED%,
  'notification_subject' => %NOTIFICATION_SUBJECT%,
  'notification_message' => %NOTIFICATION_MESSAGE%,
  'language_id' => %LANGUAGE_ID%,
  'timeline_lang' => $timeline_lang,
  'timeline_reversed' => $timeline_reversed,
  'timeline_zoom' => $timeline_init_zoom,
  'columns' => $bcolumns,
  'rss_image_width' => $rss_image_width,
  'linked_to_view' => $linked_to_view,
  'mini_editor' => $mini_editor,
  'rtl' => $rtl,
  'cat_in_menu' => %CATINMENU%,
  'subcat_in_menu' => %SUBCATINMENU%,
  'menu_line' => $entries_menu_line,
  'social_comments' => %FB_COMMENTS%,
);
$entries_views = array(%BLOG_VIEWS%);
$entries_labels = array(%LANGUAGE%);
$entries_user_labels = array(%LANGUAGE_USER%);
$entries_common_labels = array(%LANGUAGE_USER_COMMON%);
$entries_rss_settings = array(%RSSSETTINGS%);
include __DIR__ . '/%RELPATH%vlm_data/blog.php';
