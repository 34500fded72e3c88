<?php
// The view pages of a blog, photoblog or podcast. A view is reached at the
// page's own script followed by "?" and the view's name, as the site's links
// to the view page read, and shows the page's posts in its own frame with its
// own numbers, order and columns. A post opens in the view that the page (or
// the view) is linked to: a view of the page, "--root--" for the page itself.

// The name of the view the request asks for ("?Name&entry=3"), "" for none.
function vlm_blog_view_named($views)
{
  $query = isset($_SERVER['QUERY_STRING']) ? (string)$_SERVER['QUERY_STRING'] : '';
  foreach (explode('&', $query) as $part) {
    // A view's name stands alone, or with an empty value when a form sends it.
    if ($part === '' || (strpos($part, '=') !== false && substr($part, -1) !== '=')) continue;
    $name = rawurldecode(str_replace('+', ' ', rtrim($part, '=')));
    if (isset($views[$name]) && is_array($views[$name])) return $name;
  }
  return '';
}

// The page's settings as the view Name shows it ("" leaves them the page's).
function vlm_blog_view_settings($settings, $views, $name)
{
  $settings['views'] = $views;
  if ($name === '' || !isset($views[$name])) return $settings;
  $view = $views[$name];
  $keys = array('maxEntries' => 'entries_on_page', 'maxLines' => 'lines_per_entry', 'maxRecent' => 'recent_entries',
                'maxComments' => 'recent_comments', 'excerptOnFront' => 'excerpt_on_front',
                'sidebarLenght' => 'sidebar_length', 'reversed' => 'reversed', 'orderBy' => 'order_by',
                'columns' => 'columns', 'linked_to_view' => 'linked_to_view');
  foreach ($keys as $from => $to) if (isset($view[$from])) $settings[$to] = $view[$from];
  // The view page's own page, as the build wrote it, frames the posts.
  if (isset($view['frame']) && (string)$view['frame'] !== '') $settings['frame'] = dirname(__FILE__) . '/../' . $view['frame'];
  $settings['view'] = $name;
  return $settings;
}

// The settings of the place where the page's posts open: the linked view.
function vlm_blog_post_place($settings)
{
  $linked = isset($settings['linked_to_view']) ? (string)$settings['linked_to_view'] : '';
  if ($linked === '--root--') unset($settings['view']);
  elseif ($linked !== '' && isset($settings['views'][$linked])) $settings['view'] = $linked;
  return $settings;
}

// The address of post Id, in the view the page is linked to.
function vlm_blog_post_link($settings, $id)
{
  return vlm_engine_link(vlm_blog_post_place($settings), 'entry=' . (int)$id);
}

// The same as the query of an absolute address (for the feed).
function vlm_blog_post_query($settings, $id)
{
  return vlm_engine_query(vlm_blog_post_place($settings), 'entry=' . (int)$id);
}
