<?php
// The product feed of a shop or catalog page (?rss=1): the newest of the
// items its list shows, as RSS 2.0, as many as the page's limit (0: all),
// each linking its own detail page, with its first picture at the page's
// feed width. The feed is written by the site's shared feed writer.
require_once dirname(__FILE__) . '/utils.php';
require_once dirname(__FILE__) . '/vlm_feed.php';
require_once dirname(__FILE__) . '/vlm_lister_db.php';
require_once dirname(__FILE__) . '/vlm_lister_view.php';

// The page script's feed values as the engine reads them.
function vlm_lister_feed_config($v)
{
  return array(
    'rss_max' => isset($v['g_rss_max']) && is_scalar($v['g_rss_max']) ? max(0, (int)$v['g_rss_max']) : 30,
    'rss_image_width' => isset($v['rss_image_width']) && is_scalar($v['rss_image_width']) ? max(0, (int)$v['rss_image_width']) : 120,
    'rss_settings' => isset($v['g_rss_settings']) && is_array($v['g_rss_settings']) ? $v['g_rss_settings'] : array(),
  );
}

function vlm_lister_feed_channel($config)
{
  return vlm_feed_channel($config['rss_settings'], $config['shop_name'] !== '' ? $config['shop_name'] : 'Catalog');
}

// The <link> of the page's head that names its feed.
function vlm_lister_feed_head($config)
{
  return vlm_feed_head_link(vlm_lister_feed_channel($config)['title']);
}

// An item as the feed writer takes it.
function vlm_lister_feed_item($config, $item)
{
  $text = isset($item['short_description']) && trim((string)$item['short_description']) !== ''
    ? nl2br(vlm_html($item['short_description']))
    : vlm_lister_rich_text(isset($item['html_description']) ? $item['html_description'] : '');
  $picture = '';
  foreach ($config['fields'] as $name => $field)
    if ($picture === '' && isset($field['itype']) && $field['itype'] === 'image' && !empty($item[$name]))
      $picture = vlm_lister_file_url($config, $item[$name]);
  return array('title' => isset($item['name']) ? (string)$item['name'] : '#' . (int)$item['id'],
               'link' => vlm_feed_page_url('id=' . (int)$item['id']),
               'date' => isset($item['created']) && $item['created'] !== null ? (string)$item['created'] : time(),
               'html' => $text, 'image' => $picture);
}

// Answers the request with the page's feed.
function vlm_lister_feed_send($config, $pdo, $table)
{
  $query = array('order' => array(array('id', true)), 'limit_by' => $config['limit_by']);
  if ($config['rss_max'] > 0) $query['limit'] = $config['rss_max'];
  $total = 0;
  $items = array();
  foreach (vlm_lister_select($pdo, $table, $config['fields'], $query, $total) as $item)
    $items[] = vlm_lister_feed_item($config, $item);
  $channel = vlm_lister_feed_channel($config);
  vlm_feed_send(vlm_feed_xml($channel, $items, array('items' => $config['rss_max'], 'lines' => 0, 'html' => true,
    'image_width' => $config['rss_image_width'])), $channel['ttl']);
}
