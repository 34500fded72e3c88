<?php
// The timeline of a blog, photoblog or podcast page (?timeline=1): its posts
// along a line of days, oldest first unless the page reverses the timeline,
// spread by the page's zoom, dated in the timeline's language, a photoblog's
// posts as thumbnails of the timeline's size.

// Month names of the timeline's language (English when it has none here).
function vlm_blog_timeline_months($language)
{
  $names = array(
    'en' => 'January February March April May June July August September October November December',
    'de' => 'Januar Februar März April Mai Juni Juli August September Oktober November Dezember',
    'fr' => 'janvier février mars avril mai juin juillet août septembre octobre novembre décembre',
    'es' => 'enero febrero marzo abril mayo junio julio agosto septiembre octubre noviembre diciembre',
    'it' => 'gennaio febbraio marzo aprile maggio giugno luglio agosto settembre ottobre novembre dicembre',
    'nl' => 'januari februari maart april mei juni juli augustus september oktober november december',
    'pt' => 'janeiro fevereiro março abril maio junho julho agosto setembro outubro novembro dezembro',
    'pl' => 'stycznia lutego marca kwietnia maja czerwca lipca sierpnia września października listopada grudnia');
  $code = strtolower(substr((string)$language, 0, 2));
  return explode(' ', isset($names[$code]) ? $names[$code] : $names['en']);
}

function vlm_blog_timeline($list, $settings, $labels)
{
  $relative = vlm_blog_relative();
  $posts = array();
  foreach ($list as $post) {
    $time = strtotime((string)$post['date']);
    if ($time !== false) $posts[] = array($time, $post);
  }
  // Posts of one second stand in the order they were written, whatever the list's order.
  usort($posts, function ($a, $b) { return $a[0] !== $b[0] ? $a[0] - $b[0] : (int)$a[1]['id'] - (int)$b[1]['id']; });
  if (vlm_entries_on($settings['timeline_reversed'])) $posts = array_reverse($posts);
  $months = vlm_blog_timeline_months($settings['timeline_lang']);
  // Zoom -10 to 10 spreads the days from about a pixel to a hundred pixels each.
  $perDay = 10 * pow(1.26, max(-10, min(10, (int)$settings['timeline_zoom'])));
  $size = isset($settings['timeline_size']) ? max(40, min(120, (int)$settings['timeline_size'])) : 0;
  $width = max(160, $size + 40);
  $html = '<div class="vlm_timeline" style="position:relative;overflow-x:auto;min-height:' . ($size + 90) . 'px">';
  $left = 0;
  $previous = null;
  foreach ($posts as $one) {
    list($time, $post) = $one;
    if ($previous !== null) $left += max($width, (int)round(abs($time - $previous) / 86400 * $perDay));
    $previous = $time;
    $date = date('j', $time) . ' ' . $months[(int)date('n', $time) - 1] . ' ' . date('Y', $time);
    $html .= '<div class="timeline_item" style="position:absolute;top:0;left:' . $left . 'px;width:' . ($width - 10) . 'px">'
      . '<p class="timeline_date">' . vlm_html($date) . '</p>';
    $file = $size > 0 ? vlm_blog_first_file($post) : null;
    if ($file !== null) {
      $thumb = $settings;
      $thumb['thumb_width'] = $size;
      $thumb['thumb_height'] = $size;
      $thumb['thumb_scale'] = 1;
      $html .= '<a href="' . vlm_html(vlm_blog_post_link($settings, $post['id'])) . '">' . vlm_blog_thumb($thumb, $file, $relative, $post['title']) . '</a>';
    }
    $html .= '<p class="timeline_title"><a href="' . vlm_html(vlm_blog_post_link($settings, $post['id'])) . '">' . vlm_html($post['title']) . '</a></p></div>';
  }
  if (count($posts) === 0) $html .= '<p class="no_entries">' . vlm_html(vlm_posts_label($labels, 'no entries', 'No entries yet.')) . '</p>';
  return $html . '</div><p><a href="' . vlm_html(vlm_engine_link($settings)) . '">' . vlm_html(vlm_posts_label($labels, 'all posts', 'All posts')) . '</a></p>';
}
