<?php
// How a special page's script answers with a whole page: the build writes the
// page into the site's template like any other page (its frame), the script
// takes that frame, fills the page's content with what its engine shows, and
// decides the page's conditions, which the build leaves to run time because
// they depend on posted data.
require_once dirname(__FILE__) . '/utils.php';

// The frame's text split around its page content: before, content, after;
// null when the frame is missing or holds no page content marks.
function vlm_page_frame($frameFile)
{
  $text = is_file($frameFile) ? (string)file_get_contents($frameFile) : '';
  // A protected page's frame begins with the build's own include line, which
  // the script that prints it has run already.
  $text = preg_replace('/<\?php .*?\?>\s*/s', '', $text);
  // The build asks crawlers to pass the frame file by and names the script
  // it belongs to; the page the script prints is the one to index, under the
  // page's own robots setting, so those two marks go.
  $text = preg_replace('/<meta name="robots" content="noindex"\s*\/?>\s*<meta name="vlm-frame-of" content="[^"]*"\s*\/?>\s*/', '', $text);
  $start = strpos($text, '<!--page-->');
  $end = $start === false ? false : strpos($text, '<!--/page-->', $start);
  if ($end === false) return null;
  $start += strlen('<!--page-->');
  return array(substr($text, 0, $start), substr($text, $start, $end - $start), substr($text, $end));
}

// Content put where the page's object macro ("%" + Object, up to its closing
// "%" or ")%") stands in the page text, or after the text when it has none.
function vlm_page_place($pageText, $object, $content)
{
  $at = strpos($pageText, '%' . $object);
  if ($at === false) return $pageText . $content;
  $rest = substr($pageText, $at + 1 + strlen($object));
  $end = strpos($rest, '(') === 0 ? strpos($rest, ')%') : strpos($rest, '%');
  if ($end === false) return $pageText . $content;
  $length = 1 + strlen($object) + $end + (strpos($rest, '(') === 0 ? 2 : 1);
  return substr($pageText, 0, $at) . $content . substr($pageText, $at + $length);
}

// Every "%NAME%" of Values' names replaced by its value (the values are text
// of the page already, escaped by the caller).
function vlm_page_macros($text, $values)
{
  foreach ($values as $name => $value) $text = str_replace('%' . $name . '%', (string)$value, $text);
  return $text;
}

// One condition: "left op right" with a blank either side of = > < <= >= <>
// (numbers compared as numbers, other texts as texts), else a truth text.
function vlm_page_condition_true($condition)
{
  $condition = trim(str_replace(array('&gt;', '&lt;', '&nbsp;', '&amp;'), array('>', '<', '', '&'), $condition));
  foreach (array(' = ', ' > ', ' < ', ' <= ', ' >= ', ' <> ') as $op) {
    $at = strpos($condition, $op);
    if ($at === false) continue;
    $left = trim(substr($condition, 0, $at));
    $right = trim(substr($condition, $at + strlen($op)));
    $order = is_numeric($left) && is_numeric($right) ? ($left + 0 <=> $right + 0) : strcmp($left, $right);
    switch ($op) {
      case ' = ': return $order === 0;
      case ' > ': return $order > 0;
      case ' < ': return $order < 0;
      case ' <= ': return $order <= 0;
      case ' >= ': return $order >= 0;
      default: return $order !== 0;
    }
  }
  foreach (preg_split('/ or /i', $condition) as $either) {
    $all = true;
    foreach (preg_split('/ and /i', $either) as $part)
      $all = $all && in_array(strtolower(trim($part)), array('true', '1', 'yes'), true);
    if ($all) return true;
  }
  return false;
}

// Every "%IF<condition>…</condition><truevalue>…</truevalue><falsevalue>…
// </falsevalue>%" of Text decided, the innermost first.
function vlm_page_conditions($text)
{
  $open = '%IF<condition>';
  $close = '</falsevalue>%';
  for ($pass = 0; $pass < 500; $pass++) {
    $end = strpos($text, $close);
    if ($end === false) break;
    $start = strrpos(substr($text, 0, $end), $open);
    if ($start === false) break;
    $macro = substr($text, $start + strlen($open), $end - $start - strlen($open));
    $parts = preg_split('~</condition><truevalue>|</truevalue><falsevalue>~', $macro);
    if (count($parts) !== 3) break;
    $value = vlm_page_condition_true($parts[0]) ? $parts[1] : $parts[2];
    $text = substr($text, 0, $start) . $value . substr($text, $end + strlen($close));
  }
  return $text;
}

// Prints the page: the frame with Fill(page text) in place of its page
// content and Head at the end of its head, conditions decided. Without a
// frame the filled text stands in a plain document of its own, in Charset.
function vlm_page_print($frameFile, $fill, $title = '', $head = '', $charset = 'utf-8')
{
  vlm_page_print_frame(vlm_page_frame($frameFile), $fill, $title, $head, $charset);
}

// The same with the frame's parts as vlm_page_frame() gives them.
function vlm_page_print_frame($frame, $fill, $title = '', $head = '', $charset = 'utf-8')
{
  if ($frame === null) {
    $frame = array('<!DOCTYPE html><html><head><meta charset="' . vlm_html($charset) . '"><title>' . vlm_html($title)
      . '</title></head><body>', '', '</body></html>');
  }
  $at = stripos($frame[0], '</head>');
  if ($head !== '' && $at !== false) $frame[0] = substr($frame[0], 0, $at) . $head . "\n" . substr($frame[0], $at);
  echo vlm_page_conditions($frame[0] . $fill($frame[1]) . $frame[2]);
}

// A form page's frame without the page's form around its content, for what
// stands there instead: an answer, or forms of its own.
function vlm_page_frame_without_form($frame)
{
  if ($frame === null) return null;
  $open = strripos($frame[0], '<form');
  $end = $open === false ? false : strpos($frame[0], '>', $open);
  $close = stripos($frame[2], '</form>');
  if ($end === false || $close === false || stripos($frame[0], '</form>', $open) !== false) return $frame;
  $frame[0] = substr($frame[0], 0, $open) . substr($frame[0], $end + 1);
  $frame[2] = substr($frame[2], 0, $close) . substr($frame[2], $close + strlen('</form>'));
  return $frame;
}
