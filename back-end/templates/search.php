<?php
// The site search: ?q=WORDS lists the site's pages (the HTML pages of the web
// folder and of every folder below it that holds pages, and of the folders
// named in $s_moredirs) whose text holds every word, with their titles;
// ?lang=N (the site language's number, from 0) picks that language's labels;
// without it, the language of the last special page the visitor saw.
// Words are matched without regard to case, also where PHP has no mbstring.
require_once dirname(__FILE__) . '/utils.php';
require_once dirname(__FILE__) . '/vlm_page.php';

$s_clean_range='all';
$s_internal_use=false;
$s_partial=false;
$s_index_template_areas=true;
$s_advanced_search=false;
$loadmore=false;
$s_labels = array("%LANGUAGE_USER_COMMON%");
$s_moredirs='%MOREDIRS%';

// Folders of the site that hold no pages of its own.
$s_skipped_dirs = array('vlm_data', 'innovaeditor', 'extimages', 'images', 'js', 'fbsdk', 'analytics');

// The language asked for, else that of the special page the visitor saw
// last (kept in the session it already has), else the site's first.
$language = vlm_request('lang');
if ($language === '' && isset($_COOKIE[session_name()])) {
  vlm_session_start();
  if (isset($_SESSION['vlm_language'])) $language = (string)$_SESSION['vlm_language'];
}
$language = (string)(int)$language;
$labels = isset($s_labels[$language]) && is_array($s_labels[$language]) ? $s_labels[$language] : array();
function s_label($labels, $key, $text)
{
  return isset($labels[$key]) && $labels[$key] !== '' ? $labels[$key] : $text;
}

// The HTML pages below Root, folder by folder, skipping the site's own folders.
function s_pages($root, $moreDirs, $skipped)
{
  $files = array();
  $folders = array('');
  foreach (array_filter(array_map('trim', explode('|', $moreDirs))) as $dir) {
    $dir = trim(str_replace('\\', '/', $dir), '/');
    if ($dir !== '' && strpos($dir, '..') === false) $folders[] = $dir . '/';
  }
  for ($i = 0; $i < count($folders) && $i < 500; $i++) {
    $folder = $folders[$i];
    foreach (glob($root . $folder . '*.html') ?: array() as $file) $files[realpath($file)] = $file;
    foreach (glob($root . $folder . '*', GLOB_ONLYDIR) ?: array() as $dir) {
      $name = basename($dir);
      if (is_link($dir) || in_array($name, $skipped, true)) continue;
      if (!in_array($folder . $name . '/', $folders, true)) $folders[] = $folder . $name . '/';
    }
  }
  return array_values($files);
}

// The script a special page's frame belongs to ("" for a page of its own):
// the frame is a template its script fills, so the search lists the script,
// and reads only the frame's page content, without the script's macros.
function s_frame_script($html)
{
  if (!preg_match('/<meta name="vlm-frame-of" content="([^"]*)"/i', $html, $match)) return '';
  $script = html_entity_decode($match[1], ENT_QUOTES, 'UTF-8');
  return strpos($script, '..') === false && preg_match('/^[\w\/.-]+\.php$/', $script) ? $script : '';
}

function s_frame_text($html)
{
  $start = strpos($html, '<!--page-->');
  $end = $start === false ? false : strpos($html, '<!--/page-->', $start);
  $content = $end === false ? '' : substr($html, $start, $end - $start);
  return preg_replace('/%IF(<condition>|\()|<\/falsevalue>%|\)%|%[^%\s<>]{1,100}%/', ' ', $content);
}

function s_page_text($html, $templateAreas)
{
  if (!$templateAreas) $html = preg_replace('/<!--area_start-->.*?<!--area_end-->/s', ' ', $html);
  $html = preg_replace('/<(script|style)\b.*?<\/\1>/is', ' ', $html);
  return html_entity_decode(strip_tags($html), ENT_QUOTES, 'UTF-8');
}

// Whether Text holds Word, in any case (PCRE folds the case of every script
// by itself); a whole word unless Partial.
function s_holds($text, $word, $partial)
{
  $pattern = preg_quote($word, '/');
  if (!$partial) $pattern = '(?<![\p{L}\p{N}_])' . $pattern . '(?![\p{L}\p{N}_])';
  return preg_match('/' . $pattern . '/iu', $text) === 1;
}

// The page the results stand in: the one the search was asked from (its
// search form names its id), else the site's first page. Only pages one
// folder down, as this script is, so that their links hold here, and no
// frame a script fills.
function s_results_frame($files, $root, $id)
{
  $first = '';
  foreach ($files as $file) {
    if (substr_count(substr(realpath($file), strlen($root)), '/') !== 1) continue;
    $html = (string)@file_get_contents($file);
    if (strpos($html, '<!--page-->') === false || s_frame_script($html) !== '') continue;
    if ($id !== '' && strpos($html, '<input type="hidden" name="id" value="' . $id . '"') !== false) return $file;
    if ($first === '') $first = $file;
  }
  return $first;
}

$root = realpath(dirname(__FILE__) . '/..') . '/';
$query = trim(vlm_request('q'));
$words = $query === '' ? array() : preg_split('/\s+/u', $query, -1, PREG_SPLIT_NO_EMPTY);
$pages = s_pages($root, $s_moredirs, $s_skipped_dirs);
$found = array();
foreach ($words ? $pages : array() as $file) {
  $html = (string)@file_get_contents($file);
  $script = s_frame_script($html);
  if ($script !== '' && !is_file($root . $script)) continue;
  $text = s_page_text($script !== '' ? s_frame_text($html) : $html, $s_index_template_areas);
  $all = true;
  foreach ($words as $word) {
    if (!s_holds($text, $word, $s_partial)) { $all = false; break; }
  }
  if (!$all) continue;
  preg_match('/<title>(.*?)<\/title>/is', $html, $title);
  $name = $script !== '' ? $script : substr(realpath($file), strlen($root));
  $found[] = array('url' => '../' . str_replace('\\', '/', $name),
                   'title' => isset($title[1]) && trim($title[1]) !== '' ? trim($title[1]) : basename($file));
}

if (vlm_request('format') === 'json') {
  // The live search of the search box: the pages found, addresses relative
  // to this script.
  header('Content-Type: application/json; charset=utf-8');
  $list = array();
  foreach ($found as $page)
    $list[] = array('url' => $page['url'],
                    'title' => html_entity_decode(strip_tags($page['title']), ENT_QUOTES, 'UTF-8'));
  echo json_encode($list);
  exit;
}
header('Content-Type: text/html; charset=utf-8');
$title = s_label($labels, 'Search', 'Search');
$results = '<form method="get" action="search.php"><input type="hidden" name="lang" value="' . vlm_html($language) . '">'
  . '<input type="text" name="q" value="' . vlm_html($query) . '" aria-label="' . vlm_html($title) . '"> <button type="submit">'
  . vlm_html($title) . '</button></form>';
if ($query !== '') {
  $results .= '<h1>' . vlm_html(s_label($labels, 'Search results for', 'Search results for')) . ' ' . vlm_html($query) . '</h1>';
  if (count($found) === 0) {
    $results .= '<p>' . vlm_html(s_label($labels, 'No results', 'No results')) . '</p>';
  } else {
    $results .= '<p>' . vlm_html(s_label($labels, 'Results', 'Results')) . ': ' . count($found) . '</p><ul>';
    foreach ($found as $page)
      $results .= '<li><a href="' . vlm_html($page['url']) . '">' . vlm_html(html_entity_decode(strip_tags($page['title']), ENT_QUOTES, 'UTF-8')) . '</a></li>';
    $results .= '</ul>';
  }
}
$asked = preg_match('/^[0-9]+$/', vlm_request('id')) ? vlm_request('id') : '';
$frame = vlm_page_frame_without_form(vlm_page_frame(s_results_frame($pages, $root, $asked)));
vlm_page_print_frame($frame, function ($content) use ($results) { return $results; }, $title);
