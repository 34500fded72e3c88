<?php
// Newsletter script of the form '%ID%' on page '%PAGE_NAME%', written by Vellomar.
$vlm_news = array(
  'id' => '%ID%',
  'page' => '%PAGE_NAME%',
  'storage' => '%STORAGE%',
  'to' => '%SENDTO%',
  'from' => '%SENDFROM%',
  'subject_subscribe' => '%SUBJECTSUBSCRIBE%',
  'subject_unsubscribe' => '%SUBJECTUNSUBSCRIBE%',
  'mail_fields' => array(%MAILFIELDS%),
  'required' => array(%REQUIREDFIELDS%),
  'required_uploads' => array(%REQUPLOADFIELDS%),
  'email_field' => '%EMAILFIELD%',
  'forbid_urls' => %FORBID_URLS%,
  'labels' => array(%FIELDLABELS%),
  'types' => array(%FIELDTYPES%),
  'captcha' => %USE_CAPTCHA%,
  'submit_url' => '%SUBMITURL%',
  'validation_body' => '%VALIDATION_BODY%',
  'reply_subject' => '%REPLYSUBJECT%',
  'subscribe_message' => '%SUBSCRIBEMESSAGE%',
  'unsubscribe_message' => '%UNSUBSCRIBEMESSAGE%',
  'visual' => %VISUAL%,
  'main_message' => '%MAINMESSAGE%',
  'allowed_ext' => '%ALLOWEDEXT%',
  'submit_subscribe' => '%SUBMITSUBSCRIBE%',
  'submit_unsubscribe' => '%SUBMITUNSUBSCRIBE%',
  'language' => %LANGUAGE_ID%,
  'page_folder' => '%PAGEDIR%',
  'site_url' => '%SITE_URL%',
  'frame' => __DIR__ . '/%FRAME%',
  'encoding' => '%PAGE_ENCODING%',
  'data' => __DIR__ . '/%RELPATH%vlm_data/',
);
$max_imagesize=0;
$vlm_news['max_imagesize'] = $max_imagesize;
$vlm_lang = array_merge(array(%LANGUAGE%), array(%LANGUAGE_USER%));
include_once __DIR__ . '/%RELPATH%vlm_data/newsletter.php';
vlm_news_run($vlm_news, $vlm_lang);
