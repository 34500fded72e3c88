<?php
// A calendar page of the site. The site builder writes the values below from
// the page's settings; the engine in vlm_data/ draws the calendar.
$rss_image_width=200;
$rtl=false;
$calendar_menu_line=<<<'VLMSMENU'
%SMENU_LINE%
VLMSMENU;
$calendar_settings = array(
  'page_id' => %ID%,
  'frame' => __DIR__ . '/%RELPATH%' . %FRAME%,
  'data_id' => '%ID%',
  'storage' => '%STORAGE%',
  'script' => %PAGENAMESCRIPT%,
  'encoding' => '%PAGE_ENCODING%',
  'style_sheet' => '%RELPATH%vlm_calendar/%ID%_cal_textstyles.css',
  'default_view' => %DEFVIEW%,
  'first_day_week' => %FIRST_DAY_WEEK%,
  'no_events_message' => %NOEVENTS_MSG%,
  'hint_for_invisibles' => %HINT_FOR_INVISIBLES%,
  'hide_events' => %HIDE_EVENTS%,
  'events_reversed' => %EVENTS_REVERSED%,
  'hints_as_list' => %MW_HINTS_AS_OL%,
  'hints_with_event' => %MW_HINTS_INC_EVENT%,
  'hints_as_calendar' => %MW_HINTS_AS_CAL%,
  'enable_comments' => %ENABLE_COMMENTS%,
  'require_approval' => %REQUIRE_APPROVAL%,
  'forbid_urls' => %FORBID_URLS%,
  'require_email' => %REQUIRE_EMAIL%,
  'must_be_logged' => %MUST_BE_LOGGED%,
  'hide_not_logged' => %HIDE_NOT_LOGGED%,
  'email_enabled' => %EMAIL_ENABLED%,
  'notify_comment' => %NOTIFY_COMMENT%,
  'notification_subject' => %NOTIFICATION_SUBJECT%,
  'notification_message' => %NOTIFICATION_MESSAGE%,
  'events_manager' => %EM_ENABLED%,
  'reservations' => %RESERVATIONS_ENABLED%,
  'reservations_captcha' => %RESERVATIONS_CAPTCHA%,
  'show_attendees' => %SHOW_ATTENDEES%,
  'owner_email' => %EM_OWNER_EMAIL%,
  'from_email' => %EM_FROM_EMAIL%,
  'rss_items' => %MAX_ITEMS_INRSS%,
  'rss_description_lines' => %MAX_LINES_RSSDESC%,
  'rss_html' => %USEHTML_INRSS%,
  'rss_hide_expired' => %HIDE_EXPIRED_INRSS%,
  'rss_date_in_description' => %DATE_INRSS_DESC%,
  'rss_image_width' => $rss_image_width,
  'rtl' => $rtl,
  'cat_in_menu' => %CATINMENU%,
  'subcat_in_menu' => %SUBCATINMENU%,
  'menu_line' => $calendar_menu_line,
  'social_comments' => %FB_COMMENTS%,
  'language_id' => %LANGUAGE_ID%,
);
$calendar_labels = array(%LANGUAGE%);
$calendar_user_labels = array(%LANGUAGE_USER%);
$calendar_common_labels = array(%LANGUAGE_USER_COMMON%);
$calendar_rss_settings = array(%RSSSETTINGS%);
include __DIR__ . '/%RELPATH%vlm_data/calendar.php';
