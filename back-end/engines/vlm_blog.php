<?php
// Blog, photoblog and podcast pages: the administrator's posts (with their
// files, photo or audio) and the visitors' comments on them, the front page
// in the page's columns, excerpts and lines, the search, the sidebar of
// recent posts and comments, the photoblog's archive of thumbnails, and the
// page's RSS feed. Built on the entries engine (vlm_entries.php).
require_once dirname(__FILE__) . '/vlm_entries.php';
require_once dirname(__FILE__) . '/vlm_feed.php';
require_once dirname(__FILE__) . '/vlm_uploads.php';
require_once dirname(__FILE__) . '/vlm_blog_view.php';
require_once dirname(__FILE__) . '/vlm_blog_views.php';
require_once dirname(__FILE__) . '/vlm_blog_trackback.php';
require_once dirname(__FILE__) . '/vlm_blog_timeline.php';
require_once dirname(__FILE__) . '/vlm_entry_categories.php';
require_once dirname(__FILE__) . '/vlm_social_comments.php';

// The way from the page's script to the site's root ("../" per folder).
function vlm_blog_relative()
{
  return vlm_engine_relative();
}

// The upload a post of the page's kind takes: field => kind.
function vlm_blog_upload_kinds($settings)
{
  if ($settings['kind'] === 'photoblog') return array('photo' => 'picture');
  if ($settings['kind'] === 'podcast') return array('audio' => 'audio');
  return vlm_entries_on($settings['upload_files']) ? array('upload' => 'file') : array();
}

// The order of the page's list: "creation_date", "modified_date" or "title".
function vlm_blog_order($settings)
{
  return isset($settings['order_by']) ? strtolower((string)$settings['order_by'])
    : (vlm_entries_on($settings['thumbs_order']) ? 'creation_date' : 'modified_date');
}

// The page's posts newest first, by their creation ('date') or their last
// change ('modified'), whatever order the page's list takes: what the feed
// and the recent posts carry.
function vlm_blog_newest($settings, $key)
{
  $list = vlm_entries_list(vlm_entries_table($settings, '_db_blog_entries'), $settings);
  usort($list, function ($a, $b) use ($key) {
    $left = isset($a[$key]) ? $a[$key] : $a['date'];
    $right = isset($b[$key]) ? $b[$key] : $b['date'];
    return strcmp($right, $left) !== 0 ? strcmp($right, $left) : (int)$b['id'] - (int)$a['id'];
  });
  return $list;
}

// The key of the page's date order ('date' or 'modified').
function vlm_blog_date_key($settings)
{
  return vlm_blog_order($settings) === 'modified_date' ? 'modified' : 'date';
}

// The page's list of posts in the order its settings say: by creation date,
// by last change or by title, newest (or A) first unless reversed.
function vlm_blog_posts($settings)
{
  $list = vlm_blog_newest($settings, vlm_blog_date_key($settings));
  if (vlm_blog_order($settings) === 'title')
    usort($list, function ($a, $b) { return strcasecmp((string)$a['title'], (string)$b['title']); });
  return vlm_entries_on($settings['reversed']) ? array_reverse($list) : $list;
}

// Stores the administrator's new post with its upload; the message.
function vlm_blog_take_post($settings, $labels, $fields, &$values, &$errors, &$ok)
{
  $ok = false;
  $kinds = vlm_blog_upload_kinds($settings);
  if (vlm_upload_post_dropped())
    return count($kinds) > 0 ? vlm_upload_too_large(reset($kinds), $labels) : vlm_posts_too_long($labels);
  if (!vlm_csrf_ok()) return vlm_posts_label($labels, 'form expired', 'The form has expired. Please try again.');
  if (!vlm_post_fits(array('content' => VLM_HTML_MAX, 'excerpt' => VLM_TEXT_MAX))) return vlm_posts_too_long($labels);
  $values = vlm_posts_check($fields, $labels, false, $errors);
  // Files are kept only with their post: removed again when the post is
  // refused or cannot be stored.
  $files = array();
  foreach ($kinds as $field => $kind) {
    $error = '';
    $file = vlm_upload_take($field, vlm_upload_folder($settings['page_id']), $kind, $error, $labels);
    if ($file === false) $errors[$field] = $error;
    elseif ($file !== null) $files[] = $file;
    elseif ($settings['kind'] !== 'blog') $errors[$field] = vlm_posts_label($labels, 'required', 'This field is required');
  }
  if (count($errors) > 0) {
    vlm_upload_remove($settings['page_id'], $files);
    return vlm_posts_label($labels, 'not sent', 'Please check the marked fields.');
  }
  $now = date('Y-m-d H:i:s');
  // The administrator writes HTML; it is shown as written.
  $id = vlm_engine_store($settings)->add(vlm_entries_table($settings, '_db_blog_entries'), array(
    'date' => $now, 'modified' => $now, 'approved' => true, 'title' => $values['title'],
    'content' => vlm_field($_POST, 'content'), 'excerpt' => vlm_field($_POST, 'excerpt'), 'files' => $files));
  $ok = $id !== false;
  if (!$ok) {
    vlm_upload_remove($settings['page_id'], $files);
    return vlm_posts_label($labels, 'not stored', 'Your post could not be stored. Please try again later.');
  }
  vlm_feed_forget(vlm_blog_feed_cache($settings));
  if (vlm_entries_on($settings['notify_post'])) {
    $told = array('title' => $values['title'], 'excerpt' => $values['excerpt'],
                  'files' => implode(', ', array_map(function ($f) { return $f['stored']; }, $files)));
    vlm_posts_notify($settings['owner_email'], $settings['from_email'], $settings['notification_subject'],
                     $settings['notification_message'], $told, ucfirst($settings['kind']) . ' post');
  }
  $values = array();
  return vlm_posts_label($labels, 'post stored', 'The post is stored.');
}

function vlm_blog_feed_cache($settings)
{
  if (!isset($settings['rss_cache']) || !vlm_entries_on($settings['rss_cache'])) return '';
  return vlm_data_folder() . vlm_entries_table($settings, '_rsschache') . '.vlm.php';
}

// A photo as the feed carries it, also to readers of a feed without HTML:
// the photo itself under Use Large Image, else its thumbnail.
function vlm_blog_feed_photo($settings, $file, $relative)
{
  $folder = vlm_upload_folder($settings['page_id']);
  $stored = $file['stored'];
  if (!vlm_entries_on($settings['large_in_rss'])) {
    $thumb = vlm_upload_thumb($folder, $stored, $settings['thumb_width'], $settings['thumb_height'], $settings['thumb_scale']);
    if ($thumb !== '') $stored = $thumb;
  }
  $size = @getimagesize($folder . $stored);
  return array('url' => vlm_upload_url($relative, $settings['page_id'], $stored), 'length' => (int)@filesize($folder . $stored),
               'type' => $size ? $size['mime'] : $file['type']);
}

// The page's feed: its newest posts with their excerpt or text, photo or
// audio.
function vlm_blog_feed($settings, $rssSettings, $title)
{
  $channel = vlm_feed_channel($rssSettings, $title);
  $xml = vlm_feed_cached(vlm_blog_feed_cache($settings), $channel['ttl'], function () use ($settings, $channel) {
    $photoblog = $settings['kind'] === 'photoblog';
    $relative = vlm_blog_relative();
    // Items are dated by their creation or by their last change, as the page says.
    $created = vlm_entries_on(isset($settings['rss_creation_date']) ? $settings['rss_creation_date'] : $settings['order']);
    $items = array();
    foreach (vlm_blog_newest($settings, $created ? 'date' : 'modified') as $post) {
      $excerpt = isset($settings['excerpt_in_rss']) && vlm_entries_on($settings['excerpt_in_rss']);
      $html = $excerpt ? vlm_blog_excerpt($post) : (string)$post['content'];
      if ($photoblog && !vlm_entries_on($settings['description_in_rss'])) $html = '';
      $item = array('title' => $post['title'], 'link' => vlm_feed_page_url(vlm_blog_post_query($settings, $post['id'])),
                    'date' => !$created && isset($post['modified']) ? $post['modified'] : $post['date'], 'html' => $html);
      $file = vlm_blog_first_file($post);
      if ($file !== null && $photoblog) {
        $item['enclosure'] = vlm_blog_feed_photo($settings, $file, $relative);
        $item['image'] = $item['enclosure']['url'];
      }
      if ($file !== null && $settings['kind'] === 'podcast')
        $item['enclosure'] = array('url' => vlm_upload_url($relative, $settings['page_id'], $file['stored']),
                                   'length' => $file['size'], 'type' => $file['type']);
      $items[] = $item;
    }
    return vlm_feed_xml($channel, $items, array(
      'items' => $settings['rss_items'], 'lines' => $settings['rss_description_lines'],
      'html' => vlm_entries_on($settings['rss_html']), 'image_width' => $photoblog ? 0 : $settings['rss_image_width'],
      'podcast' => $settings['kind'] === 'podcast'));
  });
  vlm_feed_send($xml, $channel['ttl']);
}

// Takes a visitor's comment on a post; the message.
function vlm_blog_take_comment($settings, $labels, $commentFields, $entryId, &$values, &$errors, &$ok)
{
  foreach (vlm_engine_store($settings)->records(vlm_entries_table($settings, '_db_blog_entries')) as $record)
    if ((string)$record['id'] === $entryId)
      return vlm_entries_take_post(vlm_entries_table($settings, '_db_blog_comments'), $settings, $commentFields, $labels,
                                   array('entry_id' => $entryId), vlm_entries_on($settings['notify_comment']),
                                   $values, $errors, $ok);
  return '';
}

// The page's content: one post with its comments, the search's results,
// the photoblog's archive, or the front page; with the sidebar.
function vlm_blog_content($settings, $labels, &$macros)
{
  $message = '';
  $ok = false;
  $values = array();
  $errors = array();
  $entryId = (string)(int)vlm_request('entry', '0');
  $action = vlm_request('action');
  $postFields = array('title' => array('label' => vlm_posts_label($labels, 'title', 'Title'), 'required' => true),
                      'excerpt' => array('label' => vlm_posts_label($labels, 'excerpt', 'Excerpt'), 'area' => true),
                      'content' => array('label' => vlm_posts_label($labels, 'text', 'Text'), 'area' => true,
                                         'required' => $settings['kind'] === 'blog'));
  $commentFields = vlm_entries_comment_fields($settings, $labels);
  if (vlm_is_post() && $action === 'post' && vlm_admin_logged_in())
    $message = vlm_blog_take_post($settings, $labels, $postFields, $values, $errors, $ok);
  elseif (vlm_is_post() && $action === 'comment' && vlm_entries_on($settings['enable_comments']))
    $message = vlm_blog_take_comment($settings, $labels, $commentFields, $entryId, $values, $errors, $ok);
  elseif (vlm_is_post() && $action === 'category')
    $message = vlm_entry_take_category($settings, vlm_entries_table($settings, '_db_blog_entries'), $entryId, $labels, $ok);
  $list = vlm_blog_posts($settings);
  $macros = array('ENTRIES' => count($list), 'COMMENTS' => count(vlm_entries_comments($settings, null)));
  $html = '<div class="entries ' . vlm_html($settings['kind']) . '">' . vlm_posts_message($message, $ok);
  $shown = null;
  foreach ($list as $record) if ((string)$record['id'] === $entryId) $shown = $record;
  if ($shown !== null) {
    $html .= vlm_blog_whole_post($shown, $settings, $labels, $commentFields, $values, $errors);
  } elseif (vlm_request('search') !== '') {
    $html .= vlm_blog_search($list, $settings, $labels, vlm_request('search'));
  } elseif (vlm_request('timeline') !== '') {
    $html .= vlm_blog_timeline($list, $settings, $labels);
  } elseif ($settings['kind'] === 'photoblog' && vlm_request('archive') !== '') {
    $html .= vlm_blog_archive($list, $settings, $labels);
  } else {
    $html .= vlm_entry_category_heading($labels) . vlm_blog_front(vlm_entry_category_selected($list), $settings, $labels);
    if (vlm_admin_logged_in()) {
      $uploads = array();
      foreach (vlm_blog_upload_kinds($settings) as $field => $kind)
        $uploads[$field] = array('label' => vlm_posts_label($labels, $field, ucfirst($field)),
                                 'note' => vlm_upload_max_text($kind, $labels));
      $html .= '<h2>' . vlm_html(vlm_posts_label($labels, 'write post', 'Write a post')) . '</h2>'
        . vlm_posts_form(vlm_engine_link($settings, 'action=post'), $postFields, $values, $errors, vlm_posts_label($labels, 'send', 'Send'),
                         array(), $uploads)
        . (vlm_entries_on($settings['mini_editor']) ? vlm_blog_mini_editor() : '');
    }
  }
  return $html . vlm_blog_sidebar($settings, $labels) . '</div>';
}

// The mini editor of the post form: buttons above its text that put the
// selected text in bold, italics, a link or a list.
function vlm_blog_mini_editor()
{
  $html = '<div class="vlm_mini_editor">';
  foreach (array('b' => 'B', 'i' => 'I', 'u' => 'U', 'a' => 'Link', 'ul' => 'List') as $tag => $caption)
    $html .= '<button type="button" data-tag="' . $tag . '">' . $caption . '</button>';
  return $html . '</div><script>(function () {
  var bar = document.currentScript.previousElementSibling, area = document.getElementById("vlm_content");
  if (!area) return;
  area.parentNode.insertBefore(bar, area);
  bar.addEventListener("click", function (event) {
    var tag = event.target.getAttribute("data-tag");
    if (!tag) return;
    var start = area.selectionStart, end = area.selectionEnd, text = area.value.substring(start, end);
    var open = "<" + tag + ">", close = "</" + tag + ">";
    if (tag === "a") {
      var address = window.prompt("Address", "https://");
      if (!address) return;
      open = "<a href=\"" + address.replace(/&/g, "&amp;").replace(/"/g, "&quot;").replace(/</g, "&lt;") + "\">";
    }
    if (tag === "ul") { open = "<ul><li>"; close = "</li></ul>"; text = text.split("\n").join("</li><li>"); }
    area.value = area.value.substring(0, start) + open + text + close + area.value.substring(end);
    area.focus();
  });
})();</script>';
}

// Answers the request: the feed, or the whole page (or the view of it the
// request names, Views being the page's views) in its frame with the feed
// linked from its head.
function vlm_blog_page($settings, $labels, $rssSettings, $views = array())
{
  vlm_session_start();
  $settings = vlm_blog_view_settings($settings, is_array($views) ? $views : array(), vlm_blog_view_named($views));
  // A page without a title of its own names its feed by its kind, as RSS needs a title.
  $title = isset($rssSettings['title']) ? trim((string)$rssSettings['title']) : '';
  if ($title === '' || stripos($title, 'Type ') === 0) $title = ucfirst($settings['kind']);
  if (vlm_feed_requested()) {
    vlm_blog_feed($settings, $rssSettings, $title);
    return;
  }
  if (isset($_GET['trackback'])) {
    vlm_blog_take_trackback($settings, (int)vlm_request('trackback', '0'));
    return;
  }
  vlm_engine_start($settings);
  $macros = array();
  $content = '<div class="blog_page"' . vlm_engine_dir($settings) . '>' . vlm_blog_content($settings, $labels, $macros) . '</div>';
  $channel = vlm_feed_channel($rssSettings, $title);
  vlm_page_print_frame(vlm_entry_category_frame($settings, vlm_blog_posts($settings)), function ($text) use ($macros, $content) {
    return vlm_page_place(vlm_page_macros($text, $macros), 'BLOG_OBJECT', $content);
  }, $settings['kind'], vlm_feed_head_link($channel['title']), vlm_engine_charset($settings));
}
