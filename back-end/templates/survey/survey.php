<?php
// A survey page of the site. The site builder writes the values below from
// the page's settings; the engine in vlm_data/ shows the survey.
$rtl=false;
$survey_settings = array(
  'page_id' => %ID%,
  'frame' => __DIR__ . '/%RELPATH%' . %FRAME%,
  'script' => %PAGENAMESCRIPT%,
  'encoding' => '%PAGE_ENCODING%',
  'notify' => %NOTIFY%,
  'admin_email' => %ADMIN_EMAIL%,
  'from_email' => %FROM_EMAIL%,
  'notification_subject' => %NOTIFICATION_SUBJECT%,
  'notification_message' => %NOTIFICATION_MESSAGE%,
  'language_id' => %LANGUAGE_ID%,
  'rtl' => $rtl,
);
$survey_labels = array(%LANGUAGE%);
$survey_user_labels = array(%LANGUAGE_USER%);
$survey_common_labels = array(%LANGUAGE_USER_COMMON%);
include __DIR__ . '/%RELPATH%vlm_data/survey.php';
