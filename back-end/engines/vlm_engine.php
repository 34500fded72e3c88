<?php
// What the special page engines share beyond posting: their page's settings
// as the build writes them (switches as TRUE/FALSE text, numbers), the
// answer's charset, direction and language, the store the page keeps its
// data in, the address of the page's own script, a question that keeps
// robots out of a form, and the lists of posts: search, recent posts, the
// archive by month and texts cut to their first lines.
require_once dirname(__FILE__) . '/vlm_store.php';
require_once dirname(__FILE__) . '/vlm_page.php';
require_once dirname(__FILE__) . '/vlm_posts.php';

function vlm_engine_on($settings, $key)
{
  if (!isset($settings[$key])) return false;
  $value = $settings[$key];
  return $value === true || in_array(strtolower(trim((string)$value)), array('true', '1', 'yes'), true);
}

function vlm_engine_int($settings, $key, $default = 0)
{
  return isset($settings[$key]) && is_numeric($settings[$key]) ? (int)$settings[$key] : $default;
}

function vlm_engine_charset($settings)
{
  $charset = isset($settings['encoding']) ? (string)$settings['encoding'] : '';
  return preg_match('/^[A-Za-z0-9_.:-]{1,40}$/', $charset) ? $charset : 'utf-8';
}

// Starts the page's answer in the page's charset. The session keeps the
// page's site language, so that the site's search and login answer in it.
function vlm_engine_start($settings)
{
  header('Content-Type: text/html; charset=' . vlm_engine_charset($settings));
  vlm_session_start();
  if (isset($settings['language_id']) && is_numeric($settings['language_id']))
    $_SESSION['vlm_language'] = (int)$settings['language_id'];
}

// The attributes of an engine's outer element: its direction.
function vlm_engine_dir($settings)
{
  return vlm_engine_on($settings, 'rtl') ? ' dir="rtl"' : '';
}

// Where the page keeps its data: the data folder's files when the page was
// built for them, else the site's store (its database when it has one).
function vlm_engine_store($settings)
{
  static $files = null;
  if (isset($settings['storage']) && $settings['storage'] === 'files') {
    if ($files === null) $files = new VlmFileStore(vlm_data_folder());
    return $files;
  }
  return vlm_store();
}

// The page's own script with Query ("a=b&c=d"), for its links and forms.
function vlm_engine_link($settings, $query = '')
{
  $script = isset($settings['script']) ? basename(str_replace('\\', '/', (string)$settings['script'])) : '';
  $query = vlm_engine_query($settings, $query);
  return $script . ($query !== '' ? '?' . $query : '');
}

// Query of the page's own script; on a view of the page (a blog's view page,
// "script?View") the view's name comes first, so the visitor stays in it.
function vlm_engine_query($settings, $query = '')
{
  $view = isset($settings['view']) ? (string)$settings['view'] : '';
  if ($view === '') return $query;
  return rawurlencode($view) . ($query !== '' ? '&' . $query : '');
}

// The way from the running page script to the site's root ("", "../", …).
function vlm_engine_relative()
{
  $root = realpath(dirname(__FILE__) . '/..');
  $script = isset($_SERVER['SCRIPT_FILENAME']) ? realpath(dirname($_SERVER['SCRIPT_FILENAME'])) : false;
  if ($root === false || $script === false || strpos($script, $root) !== 0) return '../';
  $inner = trim(substr($script, strlen($root)), '/');
  return $inner === '' ? '' : str_repeat('../', substr_count($inner, '/') + 1);
}

// A small sum the visitor answers, kept in the session under Id.
function vlm_engine_question_field($id, $labels)
{
  vlm_session_start();
  $a = random_int(1, 9);
  $b = random_int(1, 9);
  $_SESSION['vlm_question_' . $id] = (string)($a + $b);
  return '<p><label for="vlm_question">' . vlm_html(vlm_posts_label($labels, 'question', 'How much is')) . ' ' . $a
    . ' + ' . $b . '? *</label><br><input id="vlm_question" type="text" name="question" value=""></p>';
}

// Whether the posted answer is that of the question asked last; a question
// is answered once.
function vlm_engine_question_ok($id)
{
  vlm_session_start();
  $key = 'vlm_question_' . $id;
  $expected = isset($_SESSION[$key]) ? $_SESSION[$key] : '';
  unset($_SESSION[$key]);
  return $expected !== '' && hash_equals($expected, trim(vlm_field($_POST, 'question')));
}

// Text cut to its first Lines lines (0: whole), marked when cut.
function vlm_engine_first_lines($text, $lines)
{
  if ($lines <= 0) return $text;
  $all = preg_split('/\r\n|\r|\n/', (string)$text);
  return count($all) <= $lines ? $text : implode("\n", array_slice($all, 0, $lines)) . ' …';
}

// The records of List whose Text(record) holds every word of Query.
function vlm_engine_search($list, $query, $text)
{
  $words = preg_split('/\s+/', trim((string)$query), -1, PREG_SPLIT_NO_EMPTY);
  if (count($words) === 0) return array();
  $found = array();
  foreach ($list as $record) {
    $haystack = $text($record);
    $all = true;
    foreach ($words as $word) $all = $all && stripos($haystack, $word) !== false;
    if ($all) $found[] = $record;
  }
  return $found;
}

// The months ("YYYY-MM") of List's records, newest first, with their counts.
function vlm_engine_archive($list)
{
  $months = array();
  foreach ($list as $record) {
    $month = substr((string)$record['date'], 0, 7);
    if (preg_match('/^[0-9]{4}-[0-9]{2}$/', $month)) $months[$month] = (isset($months[$month]) ? $months[$month] : 0) + 1;
  }
  krsort($months);
  return $months;
}
