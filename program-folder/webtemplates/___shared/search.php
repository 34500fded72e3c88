<?php
// The site search: ?q=WORDS lists the site's pages (HTML files of the web
// folder and of the folders named in $s_moredirs) whose text holds every
// word, with their titles; ?lang=N picks the labels of site language N.
require_once dirname(__FILE__) . '/utils.php';

$s_clean_range='all';
$s_internal_use=false;
$s_partial=false;
$s_index_template_areas=true;
$s_advanced_search=false;
$loadmore=false;
$s_labels = array("%LANGUAGE_USER_COMMON%");
$s_moredirs='%MOREDIRS%';

$language = (string)(int)vlm_request('lang', '0');
$labels = isset($s_labels[$language]) && is_array($s_labels[$language]) ? $s_labels[$language] : array();
function s_label($labels, $key, $text)
{
  return isset($labels[$key]) && $labels[$key] !== '' ? $labels[$key] : $text;
}

function s_pages($root, $moreDirs)
{
  $files = glob($root . '*.html') ?: array();
  foreach (array_filter(array_map('trim', explode('|', $moreDirs))) as $dir) {
    $dir = trim(str_replace('\\', '/', $dir), '/');
    if ($dir === '' || strpos($dir, '..') !== false) continue;
    $files = array_merge($files, glob($root . $dir . '/*.html') ?: array());
  }
  return $files;
}

function s_page_text($html, $templateAreas)
{
  if (!$templateAreas) $html = preg_replace('/<!--area_start-->.*?<!--area_end-->/s', ' ', $html);
  $html = preg_replace('/<(script|style)\b.*?<\/\1>/is', ' ', $html);
  return html_entity_decode(strip_tags($html), ENT_QUOTES, 'UTF-8');
}

$root = realpath(dirname(__FILE__) . '/..') . '/';
$query = trim(vlm_request('q'));
$words = $query === '' ? array() : preg_split('/\s+/u', mb_strtolower($query, 'UTF-8'));
$found = array();
foreach ($words ? s_pages($root, $s_moredirs) : array() as $file) {
  $html = (string)@file_get_contents($file);
  $text = mb_strtolower(s_page_text($html, $s_index_template_areas), 'UTF-8');
  $all = true;
  foreach ($words as $word) {
    $match = $s_partial ? mb_strpos($text, $word) !== false : preg_match('/\b' . preg_quote($word, '/') . '\b/u', $text);
    if (!$match) { $all = false; break; }
  }
  if (!$all) continue;
  preg_match('/<title>(.*?)<\/title>/is', $html, $title);
  $found[] = array('url' => '../' . substr($file, strlen($root)), 'title' => isset($title[1]) ? trim($title[1]) : basename($file));
}

header('Content-Type: text/html; charset=utf-8');
echo '<!DOCTYPE html><html><head><meta charset="utf-8"><title>' . vlm_html(s_label($labels, 'search', 'Search')) . '</title></head><body>';
echo '<form method="get" action="search.php"><input type="hidden" name="lang" value="' . vlm_html($language) . '">'
  . '<input type="text" name="q" value="' . vlm_html($query) . '"> <input type="submit" value="'
  . vlm_html(s_label($labels, 'search', 'Search')) . '"></form>';
if ($query !== '') {
  echo '<p>' . vlm_html(s_label($labels, 'results', 'Results')) . ': ' . count($found) . '</p><ul>';
  foreach ($found as $page) echo '<li><a href="' . vlm_html($page['url']) . '">' . vlm_html(strip_tags($page['title'])) . '</a></li>';
  echo '</ul>';
}
echo '</body></html>';
