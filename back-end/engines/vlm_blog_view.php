<?php
// What a visitor of a blog, photoblog or podcast page sees: posts on the
// front page (columns, excerpts, lines), one post with its photo, audio or
// files, the search's results, the photoblog's archive of thumbnails (grid
// or wall, with hints) and the sidebar of recent posts and comments.

// A text cut to Length characters (UTF-8, without mbstring); 0 keeps it whole.
function vlm_blog_trim($text, $length)
{
  $length = (int)$length;
  if ($length <= 0 || !preg_match('/^.{0,' . $length . '}/us', $text, $match) || $match[0] === $text) return $text;
  return $match[0] . '...';
}

// A number of the settings where 0 stands for no limit.
function vlm_blog_limit($settings, $key)
{
  $limit = isset($settings[$key]) ? (int)$settings[$key] : 0;
  return $limit > 0 ? $limit : PHP_INT_MAX;
}

function vlm_blog_first_file($post)
{
  return isset($post['files'][0]['stored']) ? $post['files'][0] : null;
}

// The post's excerpt: its own, else the first lines of its text.
function vlm_blog_excerpt($post)
{
  if (isset($post['excerpt']) && trim((string)$post['excerpt']) !== '') return nl2br(vlm_html(trim($post['excerpt'])));
  return implode('<br>', array_map('vlm_html', array_slice(vlm_feed_lines((string)$post['content']), 0, 3)));
}

// The post's text on the front page: its excerpt when the page shows
// excerpts, else its HTML, cut to the page's lines per post when longer.
function vlm_blog_summary_text($post, $settings, &$cut)
{
  $cut = true;
  if (isset($settings['excerpt_on_front']) && vlm_entries_on($settings['excerpt_on_front'])) return vlm_blog_excerpt($post);
  $lines = vlm_feed_lines((string)$post['content']);
  $max = (int)$settings['lines_per_entry'];
  $cut = $max > 0 && count($lines) > $max;
  return $cut ? implode('<br>', array_map('vlm_html', array_slice($lines, 0, $max))) . ' ...' : (string)$post['content'];
}

// A photo's thumbnail at the page's size: made by the server when it can,
// else the original that the browser scales to the same box.
function vlm_blog_thumb($settings, $file, $relative, $hint)
{
  $thumb = vlm_upload_thumb(vlm_upload_folder($settings['page_id']), $file['stored'], $settings['thumb_width'],
                            $settings['thumb_height'], $settings['thumb_scale']);
  $title = $hint === '' ? '' : ' title="' . vlm_html($hint) . '"';
  if ($thumb !== '') {
    $size = @getimagesize(vlm_upload_folder($settings['page_id']) . $thumb);
    return '<img class="thumbimg" src="' . vlm_html(vlm_upload_url($relative, $settings['page_id'], $thumb)) . '" alt=""'
      . ($size ? ' width="' . $size[0] . '" height="' . $size[1] . '"' : '') . $title . '>';
  }
  $size = @getimagesize(vlm_upload_folder($settings['page_id']) . $file['stored']);
  list($w, $h, $crop) = vlm_upload_thumb_size($size ? $size[0] : 1, $size ? $size[1] : 1, $settings['thumb_width'],
                                              $settings['thumb_height'], $settings['thumb_scale']);
  return '<img class="thumbimg" src="' . vlm_html(vlm_upload_url($relative, $settings['page_id'], $file['stored']))
    . '" alt="" width="' . $w . '" height="' . $h . '"' . ($crop ? ' style="object-fit:cover"' : '') . $title . '>';
}

// A post's photo, audio or files.
function vlm_blog_media($post, $settings, $labels, $relative, $whole)
{
  $html = '';
  foreach (isset($post['files']) && is_array($post['files']) ? $post['files'] : array() as $file) {
    $url = vlm_upload_url($relative, $settings['page_id'], $file['stored']);
    if ($settings['kind'] === 'photoblog') {
      $width = (int)$settings['image_width'];
      $html .= '<div class="fullbox"><img class="fullimg" src="' . vlm_html($url) . '" alt="' . vlm_html($post['title']) . '"'
        . ($width > 0 ? ' style="width:' . $width . 'px;max-width:100%"' : '') . '></div>';
    } elseif ($settings['kind'] === 'podcast') {
      $html .= '<p class="podcast_audio"><audio controls preload="none" src="' . vlm_html($url) . '"></audio> <a href="'
        . vlm_html($url) . '">' . vlm_html($file['name']) . '</a></p>';
    } else {
      $html .= '<p class="entry_file"><a href="' . vlm_html($url) . '">' . vlm_html($file['name']) . '</a> ('
        . max(1, (int)round($file['size'] / 1024)) . ' KB)</p>';
    }
  }
  return $html;
}

// A post on the front page or in the search's results.
function vlm_blog_summary($post, $settings, $labels, $relative)
{
  $link = vlm_html(vlm_blog_post_link($settings, $post['id']));
  $cut = false;
  $text = vlm_blog_summary_text($post, $settings, $cut);
  $html = '<div class="entry"><h2 class="entry_title"><a href="' . $link . '">' . vlm_html($post['title']) . '</a></h2>'
    . '<p class="date">' . vlm_html($post['date']) . '</p>' . vlm_blog_media($post, $settings, $labels, $relative, false)
    . '<div class="entry_text">' . $text . '</div>';
  if ($cut) $html .= '<p class="read_more"><a href="' . $link . '">' . vlm_html(vlm_posts_label($labels, 'read more', 'Read more')) . '</a></p>';
  if (vlm_entries_on($settings['enable_comments']))
    $html .= '<p class="entry_comments"><a href="' . $link . '">' . vlm_html(vlm_posts_label($labels, 'comments', 'Comments'))
      . ' (' . count(vlm_entries_comments($settings, $post['id'])) . ')</a></p>';
  return $html . '</div>';
}

// Posts in the page's number of columns.
function vlm_blog_columns($items, $settings)
{
  $columns = max(1, min(10, (int)$settings['columns']));
  return '<div class="entries_list columns_' . $columns . '" style="display:grid;grid-template-columns:repeat('
    . $columns . ',minmax(0,1fr));gap:1em">' . implode('', $items) . '</div>';
}

function vlm_blog_front($list, $settings, $labels)
{
  $relative = vlm_blog_relative();
  $html = '';
  if (count($list) === 0) $html .= '<p class="no_entries">' . vlm_html(vlm_posts_label($labels, 'no entries', 'No entries yet.')) . '</p>';
  $pager = '';
  $items = array();
  foreach (vlm_entries_paged($list, $settings, $labels, $pager) as $post) $items[] = vlm_blog_summary($post, $settings, $labels, $relative);
  $html .= vlm_blog_columns($items, $settings) . $pager;
  if ($settings['kind'] === 'photoblog' && count($list) > 0)
    $html .= '<p class="gallery_link"><a class="nav" href="' . vlm_html(vlm_engine_link($settings, 'archive=1')) . '">' . vlm_html(vlm_posts_label($labels, 'archive', 'Archive')) . '</a></p>';
  return $html;
}

// The photoblog's archive: thumbnails of its photos, a page of the set
// number at a time, in a grid with titles or as a wall of pictures.
function vlm_blog_archive($list, $settings, $labels)
{
  $relative = vlm_blog_relative();
  $paging = $settings;
  $paging['entries_on_page'] = (int)$settings['thumbs_on_archive'] > 0 ? (int)$settings['thumbs_on_archive'] : max(1, count($list));
  $pager = '';
  $wall = vlm_entries_on($settings['wall']);
  $items = array();
  foreach (vlm_entries_paged($list, $paging, $labels, $pager) as $post) {
    $file = vlm_blog_first_file($post);
    if ($file === null) continue;
    $hint = vlm_entries_on($settings['hints']) ? $post['title'] : '';
    $item = '<a href="' . vlm_html(vlm_blog_post_link($settings, $post['id'])) . '">' . vlm_blog_thumb($settings, $file, $relative, $hint) . '</a>';
    $items[] = $wall ? $item : '<div class="thumbbox">' . $item . '<div class="thumbtitle">' . vlm_html($post['title']) . '</div></div>';
  }
  $html = $wall ? '<div class="thumbwrapper wall" style="display:flex;flex-wrap:wrap;gap:2px">' . implode('', $items) . '</div>'
                : '<div class="thumbwrapper">' . vlm_blog_columns($items, $settings) . '</div>';
  return $html . $pager . '<p><a href="' . vlm_html(vlm_engine_link($settings)) . '">' . vlm_html(vlm_posts_label($labels, 'all posts', 'All posts')) . '</a></p>';
}

// The posts whose title or text holds Query, as many as the page shows.
function vlm_blog_search($list, $settings, $labels, $query)
{
  $relative = vlm_blog_relative();
  $found = array();
  foreach ($list as $post)
    if (stripos($post['title'] . ' ' . strip_tags((string)$post['content']), $query) !== false) $found[] = $post;
  $found = array_slice($found, 0, vlm_blog_limit($settings, 'search_results'));
  $html = '<h2 class="search_results">' . vlm_html(vlm_posts_label($labels, 'search results', 'Search results')) . ': '
    . vlm_html($query) . '</h2>';
  if (count($found) === 0) $html .= '<p class="no_entries">' . vlm_html(vlm_posts_label($labels, 'nothing found', 'Nothing found.')) . '</p>';
  foreach ($found as $post) $html .= vlm_blog_summary($post, $settings, $labels, $relative);
  return $html . '<p><a href="' . vlm_html(vlm_engine_link($settings)) . '">' . vlm_html(vlm_posts_label($labels, 'all posts', 'All posts')) . '</a></p>';
}

// One post with its comments and the comment form.
function vlm_blog_whole_post($post, $settings, $labels, $commentFields, $values, $errors)
{
  $html = '<div class="entry fullwrapper"><h2 class="entry_title fulltitle">' . vlm_html($post['title']) . '</h2><p class="date fulldate">'
    . vlm_html($post['date']) . '</p>' . vlm_blog_media($post, $settings, $labels, vlm_blog_relative(), true)
    . '<div class="entry_text fullcontent">' . $post['content'] . '</div>'
    . vlm_entry_category_part($post, $labels, vlm_engine_link($settings, 'action=category&entry=' . (int)$post['id'])) . '</div>'
    . vlm_blog_trackbacks($settings, $labels, $post['id']);
  if (vlm_entries_on($settings['enable_comments'])) {
    $html .= '<div class="comments">';
    foreach (vlm_entries_comments($settings, $post['id']) as $comment) $html .= vlm_entries_item($comment, 'comment');
    $html .= vlm_entries_comment_form($settings, $labels, vlm_engine_link($settings, 'action=comment&entry=' . (int)$post['id']),
                                      $commentFields, $values, $errors);
    $html .= '</div>';
  }
  $html .= vlm_social_comments(isset($settings['social_comments']) ? $settings['social_comments'] : '',
                               vlm_blog_post_query($settings, $post['id']));
  return $html . '<p><a href="' . vlm_html(vlm_engine_link($settings)) . '">' . vlm_html(vlm_posts_label($labels, 'all posts', 'All posts')) . '</a></p>';
}

// The search form, the newest posts (their titles cut to the sidebar's
// length), the recent comments and the feed's link.
function vlm_blog_sidebar($settings, $labels)
{
  $length = (int)$settings['sidebar_length'];
  // A form sent by GET drops its address's query: a view goes along as a field.
  $view = isset($settings['view']) ? '<input type="hidden" name="' . vlm_html($settings['view']) . '" value="">' : '';
  // The box is named by the button's word of the page's language set.
  $search = vlm_html(vlm_posts_label($labels, 'search', 'Search'));
  $html = '<div class="blog_sidebar"><form class="blog_search" method="get" action="'
    . vlm_html(vlm_engine_link(array('script' => $settings['script']))) . '">' . $view
    . '<input type="search" name="search" aria-label="' . $search . '" value="' . vlm_html(vlm_request('search'))
    . '"> <button type="submit">' . $search . '</button></form><h3>' . vlm_html(vlm_posts_label($labels, 'recent posts', 'Recent posts')) . '</h3><ul class="recent_posts">';
  $newest = vlm_blog_newest($settings, vlm_blog_date_key($settings));
  foreach (array_slice($newest, 0, vlm_blog_limit($settings, 'recent_entries')) as $post)
    $html .= '<li><a href="' . vlm_html(vlm_blog_post_link($settings, $post['id'])) . '">' . vlm_html(vlm_blog_trim((string)$post['title'], $length)) . '</a></li>';
  $html .= '</ul>';
  if (vlm_entries_on($settings['enable_comments'])) {
    $comments = array_reverse(vlm_entries_comments($settings, null));
    $html .= '<h3>' . vlm_html(vlm_posts_label($labels, 'recent comments', 'Recent comments')) . '</h3><ul class="recent_comments">';
    foreach (array_slice($comments, 0, vlm_blog_limit($settings, 'recent_comments')) as $comment) {
      $f = isset($comment['fields']) && is_array($comment['fields']) ? $comment['fields'] : array();
      $html .= '<li><a href="' . vlm_html(vlm_blog_post_link($settings, $comment['entry_id'])) . '">' . vlm_html(isset($f['name']) ? $f['name'] : '') . ': '
        . vlm_html(vlm_blog_trim(isset($f['content']) ? $f['content'] : '', $length > 0 ? $length : 40)) . '</a></li>';
    }
    $html .= '</ul>';
  }
  return $html . '<p class="blog_timeline"><a href="' . vlm_html(vlm_engine_link($settings, 'timeline=1')) . '">' . vlm_html(vlm_posts_label($labels, 'timeline', 'Timeline'))
    . '</a></p><p class="blog_feed"><a href="' . vlm_html(vlm_engine_link($settings, 'rss=1')) . '">RSS</a></p></div>';
}
