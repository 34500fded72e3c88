<?php
// The entries engine of guestbook, blog, photoblog and podcast pages: lists
// the newest entries of the page's entries file, one entry a line
// "date|name|text" below the file's first line, which stops direct access.
// Every text is escaped on output.
if (!isset($entries_settings)) { exit; }

function vlm_entries_text($text) {
  return htmlspecialchars((string)$text, ENT_QUOTES, 'UTF-8');
}

$vlm_entries = array();
$vlm_suffix = $entries_settings['kind'] === 'guestbook' ? '_db_guestbook' : '_db_blog_entries';
$vlm_file = __DIR__ . '/' . preg_replace('/[^0-9]/', '', $entries_settings['data_id'] ?? $entries_settings['page_id'])
    . $vlm_suffix . '.vlm.php';
if ($entries_settings['storage'] === 'files' && is_file($vlm_file)) {
  $vlm_lines = file($vlm_file, FILE_IGNORE_NEW_LINES | FILE_SKIP_EMPTY_LINES);
  array_shift($vlm_lines);
  foreach ($vlm_lines as $vlm_line) {
    $vlm_parts = explode('|', $vlm_line, 3);
    if (count($vlm_parts) === 3) { $vlm_entries[] = $vlm_parts; }
  }
}
if (!$entries_settings['reversed']) { $vlm_entries = array_reverse($vlm_entries); }
$vlm_entries = array_slice($vlm_entries, 0, max(1, (int)$entries_settings['entries_on_page']));

echo '<div class="entries ' . vlm_entries_text($entries_settings['kind']) . '">';
if (count($vlm_entries) === 0) {
  echo '<p class="no_entries">No entries yet.</p>';
}
foreach ($vlm_entries as $vlm_entry) {
  echo '<div class="entry"><p class="entry_head"><span class="date">' . vlm_entries_text($vlm_entry[0]) . '</span> '
      . vlm_entries_text($vlm_entry[1]) . '</p><p class="entry_text">' . nl2br(vlm_entries_text($vlm_entry[2]))
      . '</p></div>';
}
echo '</div>';
