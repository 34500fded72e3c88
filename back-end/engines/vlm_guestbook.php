<?php
// The page of a guestbook: its visitors' entries in the page's columns or as
// a wall, each cut to the page's lines or its excerpt with a link to the
// whole entry and its comments; a sidebar with the search, the recent
// entries and comments and the archive by month; a timeline of the entries;
// and the form, in the page's theme and label position, that takes a new
// entry (entry storage and posting: vlm_entries.php).
require_once dirname(__FILE__) . '/vlm_entries.php';
require_once dirname(__FILE__) . '/vlm_blog_timeline.php';
require_once dirname(__FILE__) . '/vlm_uploads.php';
require_once dirname(__FILE__) . '/vlm_entry_categories.php';

// Simple formatting a visitor writes with the mini-editor: [b], [i], [u].
function vlm_guestbook_text($settings, $text)
{
  $html = nl2br(vlm_html($text));
  if (!vlm_engine_on($settings, 'mini_editor')) return $html;
  return preg_replace(array('~\[b\](.*?)\[/b\]~s', '~\[i\](.*?)\[/i\]~s', '~\[u\](.*?)\[/u\]~s'),
                      array('<b>$1</b>', '<i>$1</i>', '<u>$1</u>'), $html);
}

// The first paragraph of Text, marked when there is more.
function vlm_guestbook_excerpt($text)
{
  $parts = preg_split('/(\r\n|\r|\n)\s*(\r\n|\r|\n)/', trim((string)$text), 2);
  return count($parts) > 1 ? $parts[0] . ' …' : $text;
}

function vlm_guestbook_name($record)
{
  $f = isset($record['fields']) && is_array($record['fields']) ? $record['fields'] : array();
  return trim((isset($f['name']) ? $f['name'] : '') . ' ' . (isset($f['surname']) ? $f['surname'] : ''));
}

// An entry; on the front page its text cut to the page's lines, or to its
// excerpt, with a link to the whole entry.
function vlm_guestbook_entry($record, $settings, $labels, $whole)
{
  $f = isset($record['fields']) && is_array($record['fields']) ? $record['fields'] : array();
  $text = isset($f['content']) ? (string)$f['content'] : '';
  $shown = $whole ? $text : vlm_engine_first_lines(vlm_engine_on($settings, 'excerpt_on_front') ? vlm_guestbook_excerpt($text) : $text,
                                                   vlm_engine_int($settings, 'lines_per_entry'));
  $link = vlm_engine_link($settings, 'entry=' . (int)$record['id']);
  $html = '<div class="entry"><p class="entry_head"><span class="date">' . vlm_html($record['date'])
    . '</span> <span class="name">' . vlm_html(vlm_guestbook_name($record)) . '</span>';
  if (isset($f['country']) && $f['country'] !== '') $html .= ' <span class="country">' . vlm_html($f['country']) . '</span>';
  $html .= '</p><p class="entry_text">' . vlm_guestbook_text($settings, $shown) . '</p>';
  if (isset($record['file']['stored']))
    $html .= '<p class="entry_picture"><img src="' . vlm_html(vlm_upload_url(vlm_engine_relative(), $settings['data_id'],
                                                                             $record['file']['stored'])) . '" alt=""></p>';
  foreach ($f as $name => $value) {
    if (in_array($name, array('name', 'surname', 'email', 'country', 'content'), true) || $value === '') continue;
    $html .= '<p class="entry_field ' . vlm_html($name) . '">' . vlm_entries_text($value) . '</p>';
  }
  if (!$whole && ($shown !== $text || vlm_engine_on($settings, 'enable_comments')))
    $html .= '<p class="entry_more"><a href="' . vlm_html($link) . '">' . vlm_html(vlm_posts_label($labels, 'more', 'more'))
      . '</a></p>';
  return $html . '</div>';
}

function vlm_guestbook_comments($settings)
{
  $list = array();
  foreach (vlm_engine_store($settings)->records(vlm_entries_table($settings, '_db_guestbook_comments')) as $comment)
    if (!empty($comment['approved'])) $list[] = $comment;
  return $list;
}

// Search, recent entries and comments, the archive by month and the timeline.
function vlm_guestbook_sidebar($list, $settings, $labels)
{
  $length = vlm_engine_int($settings, 'sidebar_length');
  $cut = function ($text) use ($length) {
    return $length > 0 && mb_strlen($text, 'UTF-8') > $length ? mb_substr($text, 0, $length, 'UTF-8') . '…' : $text;
  };
  // The box is named by the button's word of the page's language set.
  $search = vlm_html(vlm_posts_label($labels, 'search', 'Search'));
  $html = '<div class="guestbook_sidebar"><form class="guestbook_search" method="get" action="'
    . vlm_html(vlm_engine_link($settings)) . '"><input type="search" name="search" aria-label="' . $search . '" value="'
    . vlm_html(vlm_request('search')) . '"> <button type="submit">' . $search . '</button></form><h3>'
    . vlm_html(vlm_posts_label($labels, 'recent entries', 'Recent entries')) . '</h3><ul class="recent_entries">';
  // The newest entries, whichever way the page lists them.
  $newest = vlm_engine_on($settings, 'reversed') ? array_reverse($list) : $list;
  foreach (array_slice($newest, 0, max(0, vlm_engine_int($settings, 'recent_entries'))) as $record) {
    $f = isset($record['fields']['content']) ? (string)$record['fields']['content'] : '';
    $html .= '<li><a href="' . vlm_html(vlm_engine_link($settings, 'entry=' . (int)$record['id'])) . '">'
      . vlm_html(vlm_guestbook_name($record)) . '</a>: ' . vlm_html($cut($f)) . '</li>';
  }
  $html .= '</ul>';
  if (vlm_engine_on($settings, 'enable_comments')) {
    $html .= '<h3>' . vlm_html(vlm_posts_label($labels, 'recent comments', 'Recent comments')) . '</h3><ul class="recent_comments">';
    foreach (array_slice(array_reverse(vlm_guestbook_comments($settings)), 0, max(0, vlm_engine_int($settings, 'recent_comments'))) as $c)
      $html .= '<li><a href="' . vlm_html(vlm_engine_link($settings, 'entry=' . (int)$c['entry_id'])) . '">'
        . vlm_html(vlm_guestbook_name($c)) . '</a>: ' . vlm_html($cut(isset($c['fields']['content']) ? $c['fields']['content'] : ''))
        . '</li>';
    $html .= '</ul>';
  }
  $html .= '<h3>' . vlm_html(vlm_posts_label($labels, 'archive', 'Archive')) . '</h3><ul class="archive" id="archive_'
    . (int)$settings['archive'] . '">';
  foreach (vlm_engine_archive($list) as $month => $count)
    $html .= '<li><a href="' . vlm_html(vlm_engine_link($settings, 'month=' . $month)) . '">' . vlm_html($month) . '</a> ('
      . $count . ')</li>';
  $html .= '</ul><p class="guestbook_timeline"><a href="' . vlm_html(vlm_engine_link($settings, 'timeline=1')) . '">'
    . vlm_html(vlm_posts_label($labels, 'timeline', 'Timeline')) . '</a></p>';
  if ((string)$settings['linked_to_view'] !== '')
    $html .= '<p class="guestbook_view"><a href="' . vlm_html($settings['linked_to_view']) . '">'
      . vlm_html(vlm_posts_label($labels, 'view', 'All entries')) . '</a></p>';
  return $html . '</div>';
}

// The entries along a line of days, in the timeline's language, size and zoom.
function vlm_guestbook_timeline($list, $settings)
{
  $entries = array_reverse($list);
  if (vlm_engine_on($settings, 'timeline_reversed')) $entries = $list;
  $months = vlm_blog_timeline_months($settings['timeline_lang']);
  $perDay = 10 * pow(1.26, max(-10, min(10, (int)$settings['timeline_zoom'])));
  $width = max(160, vlm_engine_int($settings, 'timeline_size', 60) + 40);
  $html = '<div class="vlm_timeline" style="position:relative;overflow-x:auto;min-height:'
    . (vlm_engine_int($settings, 'timeline_size', 60) + 90) . 'px">';
  $left = 0;
  $previous = null;
  foreach ($entries as $record) {
    $time = strtotime((string)$record['date']);
    if ($time === false) continue;
    if ($previous !== null) $left += max($width, (int)round(abs($time - $previous) / 86400 * $perDay));
    $previous = $time;
    $html .= '<div class="timeline_item" style="position:absolute;top:0;left:' . $left . 'px;width:' . ($width - 10)
      . 'px"><p class="timeline_date">' . vlm_html(date('j', $time) . ' ' . $months[(int)date('n', $time) - 1] . ' ' . date('Y', $time))
      . '</p><p class="timeline_title"><a href="' . vlm_html(vlm_engine_link($settings, 'entry=' . (int)$record['id'])) . '">'
      . vlm_html(vlm_guestbook_name($record)) . '</a></p></div>';
  }
  return $html . '</div>';
}

// The entries to show: one month of the archive, the search's results, or all.
function vlm_guestbook_selection($list, $settings, $labels, &$heading)
{
  $heading = '';
  if (vlm_request('category') !== '') return vlm_entry_category_selected($list);
  $month = vlm_request('month');
  if (preg_match('/^[0-9]{4}-[0-9]{2}$/', $month)) {
    $heading = $month;
    return array_values(array_filter($list, function ($r) use ($month) { return strpos((string)$r['date'], $month) === 0; }));
  }
  $search = trim(vlm_request('search'));
  if ($search === '') return $list;
  $heading = vlm_posts_label($labels, 'search results', 'Search results for') . ' ' . $search;
  $found = vlm_engine_search($list, $search, function ($r) {
    return implode(' ', array_map('strval', isset($r['fields']) && is_array($r['fields']) ? $r['fields'] : array()));
  });
  return array_slice($found, 0, max(1, vlm_engine_int($settings, 'search_results', 10)));
}

function vlm_guestbook_form($settings, $inputs, $values, $errors, $labels)
{
  if (vlm_engine_on($settings, 'must_be_logged') && !vlm_posts_logged_in())
    return vlm_engine_on($settings, 'hide_not_logged') ? ''
      : '<p class="vlm_login">' . vlm_html(vlm_posts_label($labels, 'login to post', 'Please log in to post.')) . '</p>';
  $form = vlm_posts_form(vlm_engine_link($settings, 'action=post'), $inputs, $values, $errors,
                         vlm_posts_label($labels, 'send', 'Send'), array(),
                         vlm_engine_on($settings, 'upload_files')
                           ? array('picture' => array('label' => vlm_posts_label($labels, 'picture', 'Picture'),
                                                      'note' => vlm_upload_max_text('picture', $labels)))
                           : array(),
                         array('class' => 'liveFormInner ' . $settings['form_class'], 'labels' => $settings['labels_position']));
  if (vlm_engine_on($settings, 'mini_editor'))
    $form = str_replace('<textarea ', '<span class="vlm_mini_editor" data-tags="b i u">[b] [i] [u]</span><textarea class="vlm_mini" ', $form);
  return '<h2>' . vlm_html(vlm_posts_label($labels, 'post entry', 'Write an entry')) . '</h2>' . $form;
}

function vlm_guestbook_content($settings, $fields, $labels, &$macros)
{
  $table = vlm_entries_table($settings, '_db_guestbook');
  $inputs = vlm_entries_guestbook_fields($settings, $fields, $labels);
  $values = array();
  $errors = array();
  $message = '';
  $ok = false;
  $action = vlm_request('action');
  $list = vlm_entries_list($table, $settings);
  $shown = null;
  foreach ($list as $record) if ((string)$record['id'] === vlm_request('entry')) $shown = $record;
  if (vlm_is_post() && $action === 'post') {
    // A visitor's picture, when the page takes them, is kept only with its
    // entry: taken once every check has passed, removed when the entry
    // cannot be stored.
    $message = !vlm_upload_post_dropped() ? vlm_entries_refusal($settings, $inputs, $labels, $values, $errors)
      : (vlm_engine_on($settings, 'upload_files') ? vlm_upload_too_large('picture', $labels) : vlm_posts_too_long($labels));
    $file = null;
    if ($message === '' && vlm_engine_on($settings, 'upload_files'))
      $file = vlm_upload_take('picture', vlm_upload_folder($settings['data_id']), 'picture', $message, $labels);
    if ($message === '')
      $message = vlm_entries_store_post($table, $settings, $labels, $file !== null ? array('file' => $file) : array(),
                                        vlm_engine_on($settings, 'notify_post'), $values, $ok);
    if (!$ok && is_array($file)) vlm_upload_remove($settings['data_id'], array($file));
    $list = vlm_entries_list($table, $settings);
  } elseif (vlm_is_post() && $action === 'category' && $shown !== null) {
    $message = vlm_entry_take_category($settings, $table, $shown['id'], $labels, $ok);
    foreach (vlm_entries_list($table, $settings) as $record) if ((string)$record['id'] === (string)$shown['id']) $shown = $record;
  } elseif (vlm_is_post() && $action === 'comment' && $shown !== null && vlm_engine_on($settings, 'enable_comments')) {
    $commentValues = array();
    $message = vlm_entries_take_post(vlm_entries_table($settings, '_db_guestbook_comments'), $settings,
                                     vlm_entries_comment_fields($settings, $labels), $labels,
                                     array('entry_id' => (string)$shown['id']), vlm_engine_on($settings, 'notify_comment'),
                                     $commentValues, $errors, $ok);
  }
  $macros = array('ENTRIES' => count($list));
  $html = '<div class="entries guestbook' . (vlm_engine_on($settings, 'wall') ? ' guestbook_wall' : '') . '"'
    . vlm_engine_dir($settings) . '>' . vlm_posts_message($message, $ok);
  if ($shown !== null) {
    $html .= vlm_guestbook_entry($shown, $settings, $labels, true);
    $html .= vlm_entry_category_part($shown, $labels, vlm_engine_link($settings, 'action=category&entry=' . (int)$shown['id']));
    if (vlm_engine_on($settings, 'enable_comments')) {
      $html .= '<div class="comments">';
      foreach (vlm_guestbook_comments($settings) as $comment)
        if ((string)$comment['entry_id'] === (string)$shown['id']) $html .= vlm_entries_item($comment, 'comment');
      if (!vlm_engine_on($settings, 'must_be_logged') || vlm_posts_logged_in())
        $html .= vlm_posts_form(vlm_engine_link($settings, 'action=comment&entry=' . (int)$shown['id']),
                                vlm_entries_comment_fields($settings, $labels), array(), array(),
                                vlm_posts_label($labels, 'send', 'Send'));
      $html .= '</div>';
    }
    return $html . '<p><a href="' . vlm_html(vlm_engine_link($settings)) . '">'
      . vlm_html(vlm_posts_label($labels, 'all entries', 'All entries')) . '</a></p></div>';
  }
  if (vlm_request('timeline') !== '') return $html . vlm_guestbook_timeline($list, $settings) . '</div>';
  $wall = vlm_engine_on($settings, 'wall');
  // A wall puts the form first, the newest entries right under it.
  if ($wall) $html .= vlm_guestbook_form($settings, $inputs, $values, $errors, $labels);
  $heading = '';
  $selection = vlm_guestbook_selection($list, $settings, $labels, $heading);
  if ($heading !== '') $html .= '<h2 class="guestbook_heading">' . vlm_html($heading) . '</h2>';
  $html .= vlm_entry_category_heading($labels);
  if (count($selection) === 0)
    $html .= '<p class="no_entries">' . vlm_html(vlm_posts_label($labels, 'no entries', 'No entries yet.')) . '</p>';
  $columns = max(1, vlm_engine_int($settings, 'columns', 1));
  $html .= '<div class="guestbook_entries' . ($wall ? ' wall' : '') . '"'
    . ($columns > 1 ? ' style="display:grid;grid-template-columns:repeat(' . $columns . ',1fr);gap:1em"' : '') . '>';
  $pager = '';
  foreach (vlm_entries_paged($selection, $settings, $labels, $pager) as $record)
    $html .= vlm_guestbook_entry($record, $settings, $labels, false);
  $html .= '</div>' . $pager . vlm_guestbook_sidebar($list, $settings, $labels);
  if (!$wall) $html .= vlm_guestbook_form($settings, $inputs, $values, $errors, $labels);
  return $html . '</div>';
}

// The whole page: its frame with the entries in place of the page's object
// macro, or after its text; the form theme's style and the link to its feed
// (named as the feed is) in its head.
function vlm_guestbook_page($settings, $fields, $labelSets, $rssSettings = array())
{
  vlm_engine_start($settings);
  $macros = array();
  $content = vlm_guestbook_content($settings, $fields, $labelSets, $macros);
  $head = (string)$settings['form_css'] !== '' ? '<style>' . str_ireplace('</style', '', $settings['form_css']) . '</style>' : '';
  if (function_exists('vlm_feed_head_link')) $head .= vlm_feed_head_link(vlm_feed_channel($rssSettings, 'Guestbook')['title']);
  $entries = vlm_entries_list(vlm_entries_table($settings, '_db_guestbook'), $settings);
  vlm_page_print_frame(vlm_entry_category_frame($settings, $entries), function ($text) use ($macros, $content) {
    return vlm_page_place(vlm_page_macros($text, $macros), 'GUESTBOOK_OBJECT', $content);
  }, $settings['kind'], $head, vlm_engine_charset($settings));
}
