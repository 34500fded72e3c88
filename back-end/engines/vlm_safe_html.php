<?php
// HTML a registered user wrote, made safe to show to anyone else (the
// administrator above all): only the tags and attributes of the lists below
// stay, addresses only as http, https, mailto, tel, ftp, relative or
// fragment, styles without expressions or addresses; scripts, event
// attributes, frames, objects and forms go, with the content of those that
// hold code. Every tag left open is closed, so the content cannot reach
// into the page around it. Works on plain PHP (no DOM extension) and on the
// page's bytes as they are, in any charset that keeps ASCII as it is.
require_once dirname(__FILE__) . '/utils.php';

// Tag => the attributes it keeps beyond the common ones.
function vlm_safe_html_tags()
{
  $cell = array('colspan', 'rowspan', 'width', 'height', 'valign', 'bgcolor', 'nowrap');
  $tags = array(
    'a' => array('href', 'name', 'target', 'rel'), 'img' => array('src', 'alt', 'width', 'height', 'border', 'hspace', 'vspace'),
    'table' => array('width', 'border', 'cellpadding', 'cellspacing', 'bgcolor', 'summary'), 'td' => $cell, 'th' => $cell,
    'tr' => array('valign', 'bgcolor'), 'col' => array('span', 'width'), 'colgroup' => array('span', 'width'),
    'font' => array('color', 'size', 'face'), 'ol' => array('start', 'type'), 'ul' => array('type'), 'li' => array('value'),
    'blockquote' => array('cite'), 'q' => array('cite'), 'del' => array('cite'), 'ins' => array('cite'),
  );
  foreach (array('p', 'br', 'hr', 'b', 'strong', 'i', 'em', 'u', 's', 'strike', 'sub', 'sup', 'small', 'big', 'span',
                 'div', 'h1', 'h2', 'h3', 'h4', 'h5', 'h6', 'dl', 'dt', 'dd', 'pre', 'code', 'thead', 'tbody', 'tfoot',
                 'caption', 'center', 'abbr', 'cite', 'figure', 'figcaption', 'address', 'mark') as $tag)
    $tags[$tag] = array();
  return $tags;
}

// Tags whose content goes with them: code, or text a browser does not read as HTML.
function vlm_safe_html_dropped_whole()
{
  return array('script', 'style', 'iframe', 'frameset', 'object', 'applet', 'textarea', 'title', 'xmp',
               'noscript', 'noembed', 'noframes', 'plaintext', 'template', 'svg', 'math', 'select', 'head');
}

// Text as it stands, with every character that could start markup escaped;
// entity references that are whole stay as written.
function vlm_safe_html_text($text)
{
  $text = preg_replace('/&(?![A-Za-z][A-Za-z0-9]{0,31};|#[0-9]{1,7};|#[xX][0-9A-Fa-f]{1,6};)/', '&amp;', $text);
  return str_replace(array('<', '>'), array('&lt;', '&gt;'), $text);
}

// Whether an address (as a browser reads it) is of a kind that runs nothing.
function vlm_safe_html_address_ok($address)
{
  $address = preg_replace('/[\x00-\x20\x7F]+/', '', $address);
  $end = strcspn($address, ':/?#');
  if ($end >= strlen($address) || $address[$end] !== ':') return true;
  return in_array(strtolower(substr($address, 0, $end)), array('http', 'https', 'mailto', 'tel', 'ftp'), true);
}

// The attributes of an allowed tag as they are kept (with a leading blank each).
function vlm_safe_html_attributes($tag, $source, $allowed)
{
  $kept = array();
  preg_match_all('/([^\s"\'>\/=]+)(?:\s*=\s*(?:"([^"]*)"|\'([^\']*)\'|([^\s>]*)))?/', $source, $found, PREG_SET_ORDER);
  foreach ($found as $attribute) {
    $name = strtolower($attribute[1]);
    if (isset($kept[$name]) || !in_array($name, array_merge(array('class', 'title', 'dir', 'lang', 'align', 'style'), $allowed), true))
      continue;
    $value = str_replace('"', '&quot;', vlm_safe_html_text(isset($attribute[4]) ? $attribute[4] : (isset($attribute[3]) ? $attribute[3] : (isset($attribute[2]) ? $attribute[2] : ''))));
    // What the browser will read: the value with its references resolved.
    $read = html_entity_decode($value, ENT_QUOTES | ENT_HTML5, 'UTF-8');
    if (in_array($name, array('href', 'src', 'cite'), true) && !vlm_safe_html_address_ok($read)) $value = '#';
    if ($name === 'style' && preg_match('~expression|javascript|vbscript|behavior|binding|url\s*\(|@import|\\\\|/\*|[<>]~i', $read))
      continue;
    $kept[$name] = ' ' . $name . '="' . $value . '"';
  }
  return implode('', $kept);
}

// Html with only the safe tags and attributes, every tag it opens closed.
function vlm_safe_html($html)
{
  $html = str_replace("\0", '', (string)$html);
  $parts = preg_split('~(<!--.*?(?:-->|$)|<![^>]*>|<\?.*?(?:>|$)|</?[A-Za-z][^\s/>]*(?:[^>"\']|"[^"]*"|\'[^\']*\')*>)~s',
                      $html, -1, PREG_SPLIT_DELIM_CAPTURE);
  if ($parts === false) return nl2br(vlm_safe_html_text(strip_tags($html)));
  $tags = vlm_safe_html_tags();
  $void = array('br', 'hr', 'img', 'col');
  $open = array();
  $skipUntil = '';
  $out = '';
  foreach ($parts as $i => $part) {
    $isTag = $i % 2 === 1;
    if ($skipUntil !== '') {
      if ($isTag && preg_match('~^</' . preg_quote($skipUntil, '~') . '[\s/>]~i', $part)) $skipUntil = '';
      continue;
    }
    if (!$isTag) {
      $out .= vlm_safe_html_text($part);
      continue;
    }
    if (!preg_match('~^<(/?)([A-Za-z][^\s/>]*)(.*)>$~s', $part, $tag)) continue;  // comments, declarations
    $name = strtolower($tag[2]);
    if ($tag[1] === '' && in_array($name, vlm_safe_html_dropped_whole(), true)) {
      $skipUntil = $name;
      continue;
    }
    if (!isset($tags[$name])) continue;
    if ($tag[1] === '/') {
      $at = array_search($name, $open, true);
      if ($at === false) continue;
      while (count($open) > $at) $out .= '</' . array_pop($open) . '>';
      continue;
    }
    $out .= '<' . $name . vlm_safe_html_attributes($name, $tag[3], $tags[$name]) . '>';
    if (!in_array($name, $void, true)) $open[] = $name;
  }
  while (count($open) > 0) $out .= '</' . array_pop($open) . '>';
  return $out;
}
