<?php
// The site's feed reader. A page calls it as a script (the widget's settings
// in the query; the answer writes the feed's entries into the page) or
// includes it and calls show_feed2() with the settings in an array. Only the
// feed addresses the site's build listed are fetched (http and https), with a
// time-out and a size cap, and kept in a cache for a while; every text from a
// feed is written escaped, and its links only when they are http or https.
require_once dirname(__FILE__) . '/../documents/utils.php';

$buttonhtml='';
$php_timezone="";
if ($php_timezone !== '') @date_default_timezone_set($php_timezone);

define('VLM_RSS_MAX_BYTES', 2 * 1024 * 1024);
define('VLM_RSS_CACHE_SECONDS', 900);

function vlm_rss_allowed($url)
{
  $feeds = vlm_read_data(vlm_data_folder() . 'rss_feeds.vlm.php');
  return in_array($url, $feeds, true) && preg_match('~^https?://~i', $url);
}

function vlm_rss_fetch($url)
{
  if (!function_exists('curl_init')) {
    $context = stream_context_create(array('http' => array('timeout' => 10, 'follow_location' => 1, 'max_redirects' => 3)));
    $text = @file_get_contents($url, false, $context, 0, VLM_RSS_MAX_BYTES + 1);
    return $text === false || strlen($text) > VLM_RSS_MAX_BYTES ? false : $text;
  }
  $curl = curl_init($url);
  $text = '';
  curl_setopt_array($curl, array(CURLOPT_FOLLOWLOCATION => true, CURLOPT_MAXREDIRS => 3, CURLOPT_TIMEOUT => 10,
    CURLOPT_CONNECTTIMEOUT => 5, CURLOPT_PROTOCOLS => CURLPROTO_HTTP | CURLPROTO_HTTPS,
    CURLOPT_REDIR_PROTOCOLS => CURLPROTO_HTTP | CURLPROTO_HTTPS,
    CURLOPT_WRITEFUNCTION => function ($handle, $part) use (&$text) {
      $text .= $part;
      return strlen($text) > VLM_RSS_MAX_BYTES ? 0 : strlen($part);
    }));
  $ok = curl_exec($curl) && curl_getinfo($curl, CURLINFO_HTTP_CODE) < 400;
  curl_close($curl);
  return $ok ? $text : false;
}

// The feed's bytes, from the cache while it is fresh. The cache keeps the
// bytes as received (Base64 in the data file's JSON), so a feed in
// ISO-8859-1 or UTF-16 still matches the encoding its XML declares; an
// older cache entry that held re-encoded text is fetched again.
function vlm_rss_source($url, $useCache)
{
  $file = vlm_data_folder() . 'rss_' . md5($url) . '.vlm.php';
  $cached = vlm_read_data($file);
  $bytes = isset($cached['bytes']) && is_string($cached['bytes']) ? base64_decode($cached['bytes'], true) : false;
  if ($useCache && $bytes !== false && isset($cached['time']) && time() - $cached['time'] < VLM_RSS_CACHE_SECONDS)
    return $bytes;
  $text = vlm_rss_fetch($url);
  if ($text === false) return $bytes;
  if ($useCache)
    vlm_update_data($file, function ($data) use ($text) {
      return array('time' => time(), 'bytes' => base64_encode($text));
    });
  return $text;
}

function vlm_rss_link($address)
{
  $address = trim((string)$address);
  return preg_match('~^https?://~i', $address) ? $address : '';
}

// The feed's header and entries: RSS 2.0, RSS 1.0 and Atom.
function vlm_rss_parse($text)
{
  if (!function_exists('simplexml_load_string')) return null;
  $previous = libxml_use_internal_errors(true);
  $xml = simplexml_load_string($text, 'SimpleXMLElement', LIBXML_NONET | LIBXML_NOCDATA);
  libxml_use_internal_errors($previous);
  if ($xml === false) return false;
  $feed = array('title' => '', 'link' => '', 'image' => '', 'items' => array());
  $atom = $xml->getName() === 'feed';
  $channel = $atom ? $xml : ($xml->channel ? $xml->channel : $xml);
  $feed['title'] = (string)$channel->title;
  $feed['link'] = vlm_rss_link($atom ? $channel->link['href'] : $channel->link);
  if (isset($channel->image->url)) $feed['image'] = vlm_rss_link($channel->image->url);
  $entries = $atom ? $xml->entry : ($xml->channel && $xml->channel->item ? $xml->channel->item : $xml->item);
  foreach ($entries as $entry) {
    $media = $entry->children('http://search.yahoo.com/mrss/');
    $item = array(
      'title' => (string)$entry->title,
      'link' => vlm_rss_link($atom ? $entry->link['href'] : $entry->link),
      'date' => (string)($atom ? ($entry->updated ? $entry->updated : $entry->published) : $entry->pubDate),
      'text' => trim(strip_tags(html_entity_decode((string)($atom ? ($entry->summary ? $entry->summary : $entry->content) : $entry->description), ENT_QUOTES, 'UTF-8'))),
      'image' => isset($media->content) ? vlm_rss_link($media->content->attributes()->url) :
                 (isset($media->thumbnail) ? vlm_rss_link($media->thumbnail->attributes()->url) : ''),
      'enclosure' => isset($entry->enclosure) ? vlm_rss_link($entry->enclosure['url']) : '');
    $feed['items'][] = $item;
  }
  return $feed;
}

function vlm_rss_setting($settings, $name, $default = '')
{
  return isset($settings[$name]) && is_scalar($settings[$name]) ? (string)$settings[$name] : $default;
}

// The widget's HTML for its settings.
function show_feed2($settings)
{
  $url = vlm_rss_setting($settings, 'url');
  $id = preg_replace('~[^A-Za-z0-9_-]~', '', vlm_rss_setting($settings, 'tic_id'));
  $box = '<div id="container_' . $id . '" class="rss_widget">';
  if (!vlm_rss_allowed($url)) return $box . '</div>';
  $text = vlm_rss_source($url, vlm_rss_setting($settings, 'cache', '1') !== '0');
  $feed = $text === false ? false : vlm_rss_parse($text);
  if ($feed === null) return $box . '<p>' . vlm_html('The feed cannot be shown: the server\'s PHP lacks its XML extension.') . '</p></div>';
  if ($feed === false) return $box . '</div>';
  $items = $feed['items'];
  if (vlm_rss_setting($settings, 'rev') === 'true') $items = array_reverse($items);
  if (vlm_rss_setting($settings, 'rand') === 'true') shuffle($items);
  $max = (int)vlm_rss_setting($settings, 'max', '10');
  if ($max > 0) $items = array_slice($items, 0, $max);
  $limit = (int)vlm_rss_setting($settings, 'm', '0');
  $format = vlm_rss_setting($settings, 'df');
  $target = preg_replace('~[^A-Za-z0-9_-]~', '', vlm_rss_setting($settings, 'etarget'));
  $targetAttribute = $target === '' ? '' : ' target="' . $target . '"';
  $layout = (int)vlm_rss_setting($settings, 'l', '0');
  $html = $box;
  if (vlm_rss_setting($settings, 'headeron', 'true') !== 'false' && $layout != 2) {
    $title = vlm_html($feed['title']);
    $html .= '<div class="rss_header">' . ($feed['link'] !== '' ? '<a href="' . vlm_html($feed['link']) . '"' . $targetAttribute . '>' . $title . '</a>' : $title);
    if (vlm_rss_setting($settings, 'ima') === 'true' && $feed['image'] !== '')
      $html .= ' <img src="' . vlm_html($feed['image']) . '" alt="">';
    $html .= '</div>';
  }
  $html .= '<div class="rs_full">';
  foreach ($items as $number => $item) {
    $html .= '<div class="rs">';
    if ($layout == 2) {
      $html .= '<p class="rss_title">' . vlm_html($item['title']) . '</p>';
      if ($item['enclosure'] !== '') $html .= '<audio controls preload="none" src="' . vlm_html($item['enclosure']) . '"></audio>';
      if (vlm_rss_setting($settings, 'descon') === 'true') $html .= '<p class="rss_text">' . vlm_html($item['text']) . '</p>';
      $html .= '</div>';
      continue;
    }
    if (vlm_rss_setting($settings, 'dateon', 'true') !== 'false' && $item['date'] !== '') {
      $time = strtotime($item['date']);
      $date = $time === false ? $item['date'] : date($format !== '' ? $format : 'd-m-Y G:i', $time);
      $html .= '<p class="rss_date">' . vlm_html($date) . '</p>';
    }
    if (vlm_rss_setting($settings, 'titleon', 'true') !== 'false') {
      $title = vlm_html($item['title']);
      $counter = vlm_rss_setting($settings, 'cnt') === '1' ? ($number + 1) . '. ' : '';
      $linked = vlm_rss_setting($settings, 'titlelink', 'true') !== 'false' && $item['link'] !== '';
      $html .= '<p class="rss_title">' . $counter . ($linked ? '<a href="' . vlm_html($item['link']) . '"' . $targetAttribute . '>' . $title . '</a>' : $title) . '</p>';
    }
    if (vlm_rss_setting($settings, 'media') === '1' && $item['image'] !== '')
      $html .= '<img class="rss_image" src="' . vlm_html($item['image']) . '" alt="">';
    if (vlm_rss_setting($settings, 'descon', 'true') !== 'false') {
      $text = $item['text'];
      if ($limit > 0 && strlen($text) > $limit) $text = substr($text, 0, $limit) . '...';
      $html .= '<p class="rss_text">' . vlm_html($text) . '</p>';
    }
    if (vlm_rss_setting($settings, 'enc', '1') !== '0' && $item['enclosure'] !== '')
      $html .= '<p><a href="' . vlm_html($item['enclosure']) . '">' . vlm_html(basename(parse_url($item['enclosure'], PHP_URL_PATH))) . '</a></p>';
    if (vlm_rss_setting($settings, 'rm') === '1' && $item['link'] !== '')
      $html .= '<p><a href="' . vlm_html($item['link']) . '"' . $targetAttribute . '>' . vlm_html(vlm_rss_setting($settings, 'rmc', 'Read More')) . '</a></p>';
    $html .= '</div>';
  }
  return $html . '</div></div>';
}

// Called as a script: the widget written into the page where the call stands.
if (realpath(isset($_SERVER['SCRIPT_FILENAME']) ? $_SERVER['SCRIPT_FILENAME'] : '') === realpath(__FILE__)) {
  header('Content-Type: text/javascript; charset=utf-8');
  $html = show_feed2($_GET);
  echo 'document.write(' . json_encode($html, JSON_HEX_TAG | JSON_HEX_AMP | JSON_HEX_APOS | JSON_HEX_QUOT | JSON_INVALID_UTF8_SUBSTITUTE) . ');';
}
