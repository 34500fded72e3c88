<?php
// The RSS 2.0 feed of a special page (blog, photoblog, podcast, calendar,
// guestbook): the engine lists its items, this file writes them with the
// page's feed settings (item count, description lines, HTML or text, image
// width, cache time, expired items hidden) and links the feed from the
// page's head. A podcast's items carry their audio as enclosures.
require_once dirname(__FILE__) . '/utils.php';
require_once dirname(__FILE__) . '/vlm_site.php';

// Whether the request asks for the page's feed (?rss).
function vlm_feed_requested()
{
  return isset($_GET['rss']);
}

// The page's own address with Query ("" or "entry=3"), absolute as a feed
// reader needs it when the site names its address. Feeds are kept for later
// readers and the address goes into mails, so it never comes from the
// request's Host header.
function vlm_feed_page_url($query = '')
{
  $path = str_replace('%2F', '/', rawurlencode(vlm_site_script()));
  return vlm_site_link($path . ($query === '' ? '' : '?' . $query));
}

// An address next to the page ("../vlm_data/…" taken from the script's own
// folder) as the site's address.
function vlm_feed_absolute($relative)
{
  if (preg_match('~^https?://~i', $relative)) return $relative;
  return vlm_site_link(vlm_site_resolve($relative));
}

// The <link> of the page's head that names its feed.
function vlm_feed_head_link($title)
{
  return '<link rel="alternate" type="application/rss+xml" title="' . vlm_html($title) . '" href="'
    . vlm_html(vlm_feed_page_url('rss=1')) . '">';
}

function vlm_feed_escape($text)
{
  // XML 1.0 has no place for most control characters.
  $text = preg_replace('/[\x00-\x08\x0B\x0C\x0E-\x1F]/', '', (string)$text);
  return htmlspecialchars($text, ENT_XML1 | ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8');
}

// The channel from the page's feed settings (rss.ini's keys); the settings
// tab's placeholder texts stand for the page's own title.
function vlm_feed_channel($rssSettings, $pageTitle)
{
  $value = function ($key, $default = '') use ($rssSettings) {
    $text = isset($rssSettings[$key]) && is_scalar($rssSettings[$key]) ? trim((string)$rssSettings[$key]) : '';
    return $text === '' || stripos($text, 'Type ') === 0 ? $default : $text;
  };
  $title = $value('title', $pageTitle);
  return array('title' => $title, 'description' => $value('description', $title),
               'language' => $value('language', 'en'), 'copyright' => $value('copyright'),
               'image' => $value('image'), 'ttl' => max(0, (int)$value('ttl', '60')),
               'author' => $value('author'), 'category' => $value('category'),
               'explicit' => $value('explicit', 'no'));
}

// The text of HTML as lines: block ends and line breaks start a new line.
// The closing tags that end a line of an item's text (a <br> ends one too).
function vlm_feed_line_ends()
{
  return 'p|div|li|h[1-6]|tr';
}

function vlm_feed_lines($html)
{
  $text = preg_replace('~<br\s*/?>|</(' . vlm_feed_line_ends() . ')>~i', "\n", (string)$html);
  $text = html_entity_decode(strip_tags($text), ENT_QUOTES, 'UTF-8');
  $lines = array();
  foreach (explode("\n", $text) as $line)
    if (trim($line) !== '') $lines[] = trim($line);
  return $lines;
}

// Pictures of HTML scaled to Width pixels (their height follows).
function vlm_feed_scale_images($html, $width)
{
  if ($width <= 0) return $html;
  return preg_replace_callback('~<img\b[^>]*>~i', function ($match) use ($width) {
    $tag = preg_replace('~\s(width|height)\s*=\s*("[^"]*"|\'[^\']*\'|\S+)~i', '', $match[0]);
    return preg_replace('~^<img~i', '<img width="' . (int)$width . '"', $tag);
  }, $html);
}

// HTML up to the end of its Max-th line of text (lines as vlm_feed_lines
// counts them), with its markup and pictures kept and the elements left
// open closed again.
function vlm_feed_cut_html($html, $max)
{
  $void = array('area', 'base', 'br', 'col', 'embed', 'hr', 'img', 'input', 'link', 'meta', 'source', 'track', 'wbr');
  $kept = '';
  $open = array();
  $lines = 0;
  $text = false;
  foreach (preg_split('~(<[^>]*>)~', (string)$html, -1, PREG_SPLIT_DELIM_CAPTURE | PREG_SPLIT_NO_EMPTY) as $part) {
    $kept .= $part;
    if ($part[0] !== '<') {
      if (trim(html_entity_decode($part, ENT_QUOTES, 'UTF-8')) !== '') $text = true;
      continue;
    }
    if (!preg_match('~^<(/?)([a-z][a-z0-9]*)~i', $part, $tag)) continue;
    $name = strtolower($tag[2]);
    if ($tag[1] === '') {
      if (!in_array($name, $void, true) && substr($part, -2) !== '/>') $open[] = $name;
    } elseif (($at = array_search($name, array_reverse($open, true), true)) !== false) {
      array_splice($open, $at);
    }
    $ends = $name === 'br' || ($tag[1] === '/' && preg_match('~^(' . vlm_feed_line_ends() . ')$~', $name));
    if ($ends && $text && ++$lines >= $max) break;
    if ($ends) $text = false;
  }
  foreach (array_reverse($open) as $name) $kept .= '</' . $name . '>';
  return $kept;
}

// An item's description: its HTML (or text) cut to the set number of lines,
// as HTML with its pictures scaled, or as plain text.
function vlm_feed_description($item, $options)
{
  $html = isset($item['html']) ? (string)$item['html'] : nl2br(vlm_html(isset($item['text']) ? $item['text'] : ''));
  $lines = vlm_feed_lines($html);
  $max = (int)$options['lines'];
  $cut = $max > 0 && count($lines) > $max;
  if ($cut) $lines = array_slice($lines, 0, $max);
  if (empty($options['html'])) return implode("\n", $lines) . ($cut ? ' ...' : '');
  if ($cut) $html = vlm_feed_cut_html($html, $max) . ' ...';
  $picture = '';
  if (!empty($item['image']))
    $picture = '<p><img src="' . vlm_html(vlm_feed_absolute($item['image'])) . '" alt=""></p>';
  return vlm_feed_scale_images($picture . $html, (int)$options['image_width']);
}

function vlm_feed_time($date)
{
  $time = is_int($date) ? $date : strtotime((string)$date);
  return $time === false ? time() : $time;
}

// The feed of Items (newest first as the engine gives them): title, link,
// date, html or text, and optionally image, author, expires (a time after
// which the item is over) and enclosure (url, length, type). Options: items
// (most items, 0 all), lines (description lines, 0 all), html, image_width,
// hide_expired, podcast.
function vlm_feed_xml($channel, $items, $options)
{
  if (!empty($options['hide_expired'])) {
    $now = time();
    $items = array_values(array_filter($items, function ($item) use ($now) {
      return !isset($item['expires']) || $item['expires'] === null || vlm_feed_time($item['expires']) >= $now;
    }));
  }
  if ((int)$options['items'] > 0) $items = array_slice($items, 0, (int)$options['items']);
  $podcast = !empty($options['podcast']);
  $x = 'vlm_feed_escape';
  $xml = '<?xml version="1.0" encoding="UTF-8"?>' . "\n" . '<rss version="2.0"'
    . ($podcast ? ' xmlns:itunes="http://www.itunes.com/dtds/podcast-1.0.dtd"' : '') . '><channel>'
    . '<title>' . $x($channel['title']) . '</title><link>' . $x(vlm_feed_page_url()) . '</link>'
    . '<description>' . $x($channel['description']) . '</description>'
    . '<language>' . $x($channel['language']) . '</language>';
  if ($channel['copyright'] !== '') $xml .= '<copyright>' . $x($channel['copyright']) . '</copyright>';
  if ($channel['ttl'] > 0) $xml .= '<ttl>' . (int)$channel['ttl'] . '</ttl>';
  $xml .= '<lastBuildDate>' . date(DATE_RSS) . '</lastBuildDate><generator>Vellomar</generator>';
  if ($channel['image'] !== '')
    $xml .= '<image><url>' . $x(vlm_feed_absolute($channel['image'])) . '</url><title>' . $x($channel['title'])
      . '</title><link>' . $x(vlm_feed_page_url()) . '</link></image>';
  if ($podcast) {
    if ($channel['author'] !== '') $xml .= '<itunes:author>' . $x($channel['author']) . '</itunes:author>';
    if ($channel['category'] !== '') $xml .= '<itunes:category text="' . $x($channel['category']) . '"/>';
    $xml .= '<itunes:explicit>' . (vlm_feed_on($channel['explicit']) ? 'true' : 'false') . '</itunes:explicit>';
    if ($channel['image'] !== '') $xml .= '<itunes:image href="' . $x(vlm_feed_absolute($channel['image'])) . '"/>';
  }
  foreach ($items as $item) {
    $xml .= '<item><title>' . $x($item['title']) . '</title><link>' . $x($item['link']) . '</link>'
      . '<guid isPermaLink="true">' . $x($item['link']) . '</guid>'
      . '<pubDate>' . date(DATE_RSS, vlm_feed_time($item['date'])) . '</pubDate>'
      . '<description>' . $x(vlm_feed_description($item, $options)) . '</description>';
    if (!empty($item['enclosure']))
      $xml .= '<enclosure url="' . $x(vlm_feed_absolute($item['enclosure']['url'])) . '" length="'
        . (int)$item['enclosure']['length'] . '" type="' . $x($item['enclosure']['type']) . '"/>';
    $xml .= '</item>';
  }
  return $xml . '</channel></rss>' . "\n";
}

function vlm_feed_on($value)
{
  return $value === true || in_array(strtolower(trim((string)$value)), array('true', '1', 'yes'), true);
}

// The feed from the page's feed cache (Cache a data file, or '' for none)
// while it is younger than its time to live; Make builds it afresh.
function vlm_feed_cached($cache, $ttlMinutes, $make)
{
  if ($cache !== '' && $ttlMinutes > 0) {
    $cached = vlm_read_data($cache);
    if (isset($cached['time'], $cached['xml']) && time() - (int)$cached['time'] < $ttlMinutes * 60) return $cached['xml'];
  }
  $xml = $make();
  if ($cache !== '')
    vlm_update_data($cache, function ($data) use ($xml) {
      return array('time' => time(), 'xml' => $xml);
    });
  return $xml;
}

// Empties a feed cache, so the next reader sees what changed.
function vlm_feed_forget($cache)
{
  if ($cache !== '' && is_file($cache))
    vlm_update_data($cache, function ($data) {
      return array();
    });
}

// Answers the request with the feed.
function vlm_feed_send($xml, $ttlMinutes)
{
  header('Content-Type: application/rss+xml; charset=utf-8');
  header('X-Content-Type-Options: nosniff');
  if ($ttlMinutes > 0) header('Cache-Control: public, max-age=' . (int)$ttlMinutes * 60);
  echo $xml;
}
