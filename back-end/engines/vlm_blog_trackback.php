<?php
// Trackbacks of blog posts: another blog tells a post that it links to it
// (a form post of url, title, excerpt and blog_name to the post's trackback
// address, answered in the trackback protocol's XML). A trackback waits for
// approval when the page asks for it, and the owner is told of it when the
// page says so. Coming from other sites, it carries no CSRF token.

function vlm_blog_trackback_answer($error)
{
  header('Content-Type: text/xml; charset=utf-8');
  echo '<?xml version="1.0" encoding="utf-8"?>' . "\n" . '<response><error>' . ($error === '' ? '0' : '1') . '</error>'
    . ($error === '' ? '' : '<message>' . htmlspecialchars($error, ENT_XML1 | ENT_QUOTES, 'UTF-8') . '</message>')
    . '</response>';
}

// Takes a trackback to post EntryId and answers it.
function vlm_blog_take_trackback($settings, $entryId)
{
  $error = '';
  $url = trim(vlm_field($_POST, 'url'));
  $exists = false;
  foreach (vlm_engine_store($settings)->records(vlm_entries_table($settings, '_db_blog_entries')) as $record)
    $exists = $exists || (string)$record['id'] === (string)$entryId;
  if (!vlm_is_post() || !$exists) $error = 'No such post.';
  elseif (!vlm_post_fits(array('excerpt' => VLM_TEXT_MAX))) $error = 'The trackback is too long.';
  elseif (!preg_match('~^https?://[^\s<>"]+$~i', $url)) $error = 'A trackback needs the address of the linking post.';
  if ($error === '') {
    $values = array('url' => $url, 'title' => trim(vlm_field($_POST, 'title', $url)),
                    'excerpt' => trim(vlm_field($_POST, 'excerpt')), 'blog_name' => trim(vlm_field($_POST, 'blog_name')));
    $record = array('entry_id' => (string)$entryId, 'date' => date('Y-m-d H:i:s'),
                    'approved' => !vlm_entries_on($settings['require_approval']), 'fields' => $values);
    if (vlm_engine_store($settings)->add(vlm_entries_table($settings, '_db_blog_trackbacks'), $record) === false)
      $error = 'The trackback could not be stored.';
    elseif (vlm_entries_on($settings['notify_trackback']))
      vlm_posts_notify($settings['owner_email'], $settings['from_email'], $settings['notification_subject'],
                       $settings['notification_message'], $values, 'Trackback');
  }
  vlm_blog_trackback_answer($error);
}

// The approved trackbacks of a post and the address that takes new ones.
function vlm_blog_trackbacks($settings, $labels, $entryId)
{
  $items = '';
  foreach (vlm_engine_store($settings)->records(vlm_entries_table($settings, '_db_blog_trackbacks')) as $record) {
    if (empty($record['approved']) || (string)$record['entry_id'] !== (string)$entryId) continue;
    $f = $record['fields'];
    $items .= '<li><a href="' . vlm_html($f['url']) . '" rel="nofollow ugc">' . vlm_html($f['title']) . '</a>'
      . ($f['blog_name'] !== '' ? ' (' . vlm_html($f['blog_name']) . ')' : '')
      . ($f['excerpt'] !== '' ? '<br>' . vlm_html(vlm_blog_trim($f['excerpt'], 200)) : '') . '</li>';
  }
  return '<div class="trackbacks"><h3>' . vlm_html(vlm_posts_label($labels, 'trackbacks', 'Trackbacks')) . '</h3>'
    . ($items === '' ? '' : '<ul>' . $items . '</ul>') . '<p class="trackback_url">'
    . vlm_html(vlm_feed_page_url('trackback=' . (int)$entryId)) . '</p></div>';
}
