<?php
// Online editing of the site's editable areas: the administrator, logged in
// through the central administration, edits an area's HTML; the text is kept
// in the data folder, from where the editable pages show it.
require_once dirname(__FILE__) . '/../documents/utils.php';

$gallery = array('size' => %OEPGAL_SIZE%, 'min' => %OEPGAL_MIN%, 'max' => %OEPGAL_MAX%, 'margin' => %OEPGAL_MARGIN%);
$page_dir = '';
$innova_lang = 'english';
$editor_js = '%EDITOR_JS%';

header('Content-Type: text/html; charset=utf-8');
if (!vlm_admin_logged_in()) {
  http_response_code(403);
  echo '<p>Please log in to the <a href="../documents/centraladmin.php">administration</a> first.</p>';
  exit;
}
$area = preg_replace('/[^A-Za-z0-9_]/', '', vlm_request('area'));
if ($area === '') {
  http_response_code(400);
  exit;
}
$file = vlm_data_folder() . 'earea_' . $area . '.vlm.php';
$message = '';
if (vlm_is_post() && vlm_csrf_ok()) {
  $html = vlm_field($_POST, 'content');
  if (!vlm_post_fits(array('content' => VLM_HTML_MAX))) $message = 'The text is too long to be saved.';
  elseif (vlm_update_data($file, function ($data) use ($html) {
    return array('html' => $html, 'changed' => date('c'));
  }) === false) $message = 'The text could not be saved.';
  else $message = 'Saved.';
}
$data = vlm_read_data($file, array('html' => ''));
echo '<!DOCTYPE html><html><head><meta charset="utf-8"><title>Edit ' . vlm_html($area) . '</title></head><body>'
  . ($message !== '' ? '<p>' . vlm_html($message) . '</p>' : '')
  . '<form method="post" action="vlmedit.php?area=' . vlm_html($area) . '">'
  . '<input type="hidden" name="csrf" value="' . vlm_html(vlm_csrf_token()) . '">'
  . '<textarea name="content" rows="20" cols="80">' . vlm_html($data['html']) . '</textarea>'
  . '<p><input type="submit" value="Save"></p></form></body></html>';
