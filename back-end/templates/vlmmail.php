<?php
// Mail handler of the form '%ID%' on page '%PAGE_NAME%', written by Vellomar.
$vlm_form = array(
  'id' => '%ID%',
  'page' => '%PAGE_NAME%',
  'to' => '%SENDTO%',
  'from' => '%SENDFROM%',
  'bcc' => '%SENDTOBCC%',
  'subject' => '%SUBJECT%',
  'captcha' => %USE_CAPTCHA%,
  'required' => array(%REQUIREDFIELDS%),
  'required_uploads' => array(%REQUPLOADFIELDS%),
  'labels' => array(%FIELDLABELS%),
  'types' => array(%FIELDTYPES%),
  'mail_fields' => array(%MAILFIELDS%),
  'email_field' => '%EMAILFIELD%',
  'submit_url' => '%SUBMITURL%',
  'validation_body' => '%VALIDATION_BODY%',
  'submit_body' => '%SUBMIT_BODY%',
  'forbid_urls' => '%FORBID_URLS%',
  'reply' => %REPLYENABLED%,
  'reply_subject' => '%REPLYSUBJECT%',
  'reply_message' => '%REPLYMESSAGE%',
  'main_message' => '%MAINMESSAGE%',
  'visual' => %VISUAL%,
  'allowed_ext' => '%ALLOWEDEXT%',
  'language' => %LANGUAGE_ID%,
  'frame' => __DIR__ . '/%FRAME%',
  'encoding' => '%PAGE_ENCODING%',
);
$max_imagesize=0;
$vlm_form['max_imagesize'] = $max_imagesize;
$vlm_lang = array(%LANGUAGE%);
header('Content-Type: text/html; charset=%PAGE_ENCODING%');
include_once __DIR__ . '/%RELPATH%vlm_data/vlmmail.php';
vlm_mail_run($vlm_form, $vlm_lang);
