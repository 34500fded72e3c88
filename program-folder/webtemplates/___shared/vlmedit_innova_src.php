<?php
// The engine of online-editable pages: the page shows the content its
// administrator last saved (else the content the build wrote); the
// administrator, logged in through the central administration, edits it as
// HTML in a text area on the page itself.
if (!isset($oep_settings)) { exit; }
require_once __DIR__ . '/../documents/vlm_engine.php';

vlm_engine_start($oep_settings);
$vlm_oep_table = (int)$oep_settings['page_id'] . '_vlmedit';
$vlm_oep_message = '';
$vlm_oep_ok = false;
if (vlm_is_post() && vlm_admin_logged_in()) {
  if (!vlm_csrf_ok()) {
    $vlm_oep_message = vlm_posts_label(array($oep_labels), 'form expired', 'The form has expired. Please try again.');
  } elseif (!vlm_post_fits(array('content' => VLM_HTML_MAX))) {
    $vlm_oep_message = vlm_posts_too_long(array($oep_labels));
  } else {
    // The administrator's HTML is kept and shown as written.
    $vlm_oep_html = vlm_field($_POST, 'content');
    $vlm_oep_ok = vlm_engine_store($oep_settings)->put($vlm_oep_table, array('page' => 'content', 'html' => $vlm_oep_html), 'page') !== false;
    $vlm_oep_message = $vlm_oep_ok ? vlm_posts_label(array($oep_labels), 'saved', 'Saved.')
                                   : vlm_posts_label(array($oep_labels), 'not stored', 'The page could not be saved. Please try again later.');
  }
}
$vlm_oep_saved = vlm_engine_store($oep_settings)->records($vlm_oep_table);
// Area tags of an older build mark places for this script only: no visitor,
// nor the edit box, sees them.
ob_start(function ($page) { return preg_replace('/<wub\b[^>]*>\r?\n?/i', '', $page); });
vlm_page_print($oep_settings['frame'], function ($text) use ($oep_settings, $vlm_oep_saved, $vlm_oep_message, $vlm_oep_ok, $oep_labels) {
  $html = count($vlm_oep_saved) > 0 ? $vlm_oep_saved[count($vlm_oep_saved) - 1]['html']
                                    : preg_replace('/<wub\b[^>]*>\r?\n?/i', '', $text);
  $out = vlm_posts_message($vlm_oep_message, $vlm_oep_ok) . '<div class="oep_content"' . vlm_engine_dir($oep_settings) . '>'
    . $html . '</div>';
  if (vlm_admin_logged_in())
    $out .= '<form class="oep_edit" method="post" action="' . vlm_html(vlm_engine_link($oep_settings)) . '">' . vlm_posts_csrf_field()
      . '<p><textarea name="content" rows="20" cols="80">' . vlm_html($html) . '</textarea></p><p><input type="submit" value="'
      . vlm_html(vlm_posts_label(array($oep_labels), 'save', 'Save')) . '"></p></form>';
  return $out;
}, 'Page', '', vlm_engine_charset($oep_settings));
