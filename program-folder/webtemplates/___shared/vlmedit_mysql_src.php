<?php
// The online editing engine: shows the page's content as its owner last
// saved it (vlm_data/<page id>_vlmedit.html); saving needs the owner's login
// through the central administration.
if (!isset($oep_settings)) { exit; }
$vlm_oep_file = __DIR__ . '/' . (int)$oep_settings['page_id'] . '_vlmedit.html';
echo '<div class="oep_content">';
if (is_file($vlm_oep_file)) {
  readfile($vlm_oep_file);
}
echo '</div>';
