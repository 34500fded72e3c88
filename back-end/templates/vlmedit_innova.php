<?php
// An online-editable page of the site: its content is edited in the browser
// by the site's owner. The site builder writes the values below; the editor
// engine in vlm_data/ shows the page and its editor.
$is_gallery=false;
$contentBuilder=false;
$editor_buttons_set=0;
$opacity = false;
$rtl=false;
$oep_settings = array(
  'page_id' => %ID%,
  'frame' => __DIR__ . '/%RELPATH%' . %FRAME%,
  'storage' => '%STORAGE%',
  'script' => %PAGENAMESCRIPT%,
  'encoding' => '%PAGE_ENCODING%',
  'user_dependent' => %USER_DEP%,
  'user_dependent_menu' => %USER_DEP_MENU%,
  'direct_edit' => %OEP_DIRECT%,
  'gallery' => $is_gallery,
  'content_builder' => $contentBuilder,
  'editor_buttons' => $editor_buttons_set,
  'opacity' => $opacity,
  'rtl' => $rtl,
);
$oep_labels = array(%LANGUAGE_LABELS%);
include __DIR__ . '/%RELPATH%vlm_data/%ENGINE%.php';
