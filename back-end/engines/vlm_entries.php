<?php
// What the entry pages share: storing, posting and listing entries. A
// guestbook (vlm_guestbook.php) takes its visitors' entries; a blog
// (vlm_blog.php) takes its administrator's posts and its visitors' comments. The page's settings decide on approval,
// required fields, links, paging and the owner's mail; entries wait for the
// administration's approval when the page asks for it. Every post carries the
// form's CSRF token; a post that cannot be stored says so.
require_once dirname(__FILE__) . '/vlm_store.php';
require_once dirname(__FILE__) . '/vlm_page.php';
require_once dirname(__FILE__) . '/vlm_posts.php';
require_once dirname(__FILE__) . '/vlm_engine.php';

function vlm_entries_on($value)
{
  return $value === true || in_array(strtolower((string)$value), array('true', '1', 'yes'), true);
}

// The tables of a page: its guestbook entries, or its blog posts and comments.
function vlm_entries_table($settings, $part)
{
  $id = preg_replace('/[^0-9]/', '', (string)(isset($settings['data_id']) ? $settings['data_id'] : $settings['page_id']));
  return $id . $part;
}

// The approved records of Table (with Unapproved the others too), newest
// first unless the page reverses them.
function vlm_entries_list($table, $settings, $unapproved = false)
{
  $list = array();
  foreach (vlm_engine_store($settings)->records($table) as $record)
    if ($unapproved || !empty($record['approved'])) $list[] = $record;
  return vlm_entries_on($settings['reversed']) ? $list : array_reverse($list);
}

// The visitor's fields of a guestbook: its own inputs and its text area.
function vlm_entries_guestbook_fields($settings, $fields, $labels)
{
  $inputs = array();
  foreach ($fields as $name => $field) {
    $area = isset($field['itype']) && $field['itype'] === 'area';
    if (!$area && (!isset($field['system']) || (string)$field['system'] !== '0')) continue;
    if ($name === 'email' && !vlm_entries_on($settings['email_enabled'])) continue;
    $required = !empty($field['required']) || $area
      || ($name === 'email' && vlm_entries_on($settings['require_email']));
    $inputs[$name] = array('label' => vlm_posts_label($labels, $name, isset($field['display']) ? $field['display'] : $name),
                           'required' => $required, 'email' => $name === 'email', 'area' => $area);
  }
  return $inputs;
}

// The fields of a blog comment.
function vlm_entries_comment_fields($settings, $labels)
{
  $fields = array('name' => array('label' => vlm_posts_label($labels, 'name', 'Name'), 'required' => true));
  if (vlm_entries_on($settings['email_enabled']))
    $fields['email'] = array('label' => vlm_posts_label($labels, 'email', 'E-mail'), 'email' => true,
                             'required' => vlm_entries_on($settings['require_email']));
  $fields['content'] = array('label' => vlm_posts_label($labels, 'comment', 'Comment'), 'required' => true, 'area' => true);
  return $fields;
}

// One page of List (?page=N, from 1) and the links to the others.
function vlm_entries_paged($list, $settings, $labels, &$pager)
{
  $size = max(1, (int)$settings['entries_on_page']);
  $pages = max(1, (int)ceil(count($list) / $size));
  $page = min($pages, max(1, (int)vlm_request('page', '1')));
  $pager = '';
  if ($pages > 1) {
    $pager = '<p class="vlm_pager">';
    if ($page > 1) $pager .= '<a href="' . vlm_html(vlm_engine_link($settings, 'page=' . ($page - 1))) . '">' . vlm_html(vlm_posts_label($labels, 'previous', 'previous')) . '</a> ';
    $pager .= $page . ' / ' . $pages;
    if ($page < $pages) $pager .= ' <a href="' . vlm_html(vlm_engine_link($settings, 'page=' . ($page + 1))) . '">' . vlm_html(vlm_posts_label($labels, 'next', 'next')) . '</a>';
    $pager .= '</p>';
  }
  return array_slice($list, ($page - 1) * $size, $size);
}

// Checks a visitor's post: '' when it may be stored, else the message to
// show, and in Values what the form shows again.
function vlm_entries_refusal($settings, $fields, $labels, &$values, &$errors)
{
  if (!vlm_csrf_ok()) return vlm_posts_label($labels, 'form expired', 'The form has expired. Please try again.');
  if (vlm_entries_on($settings['must_be_logged']) && !vlm_posts_logged_in())
    return vlm_posts_label($labels, 'login to post', 'Please log in to post.');
  if (!vlm_post_fits(vlm_posts_limits($fields))) return vlm_posts_too_long($labels);
  $values = vlm_posts_check($fields, $labels, vlm_entries_on($settings['forbid_urls']), $errors);
  if (count($errors) > 0) return vlm_posts_label($labels, 'not sent', 'Please check the marked fields.');
  return '';
}

// Stores a checked post (Values) into Table, telling the owner when Notify;
// the message to show.
function vlm_entries_store_post($table, $settings, $labels, $extra, $notify, &$values, &$ok)
{
  $ok = false;
  $approved = !vlm_entries_on($settings['require_approval']);
  $record = array_merge($extra, array('date' => date('Y-m-d H:i:s'), 'approved' => $approved, 'fields' => $values,
                                      'ip' => isset($_SERVER['REMOTE_ADDR']) ? $_SERVER['REMOTE_ADDR'] : ''));
  if (vlm_engine_store($settings)->add($table, $record) === false)
    return vlm_posts_label($labels, 'not stored', 'Your post could not be stored. Please try again later.');
  $ok = true;
  if ($notify)
    vlm_posts_notify($settings['owner_email'], $settings['from_email'], $settings['notification_subject'],
                     $settings['notification_message'], $values,
                     isset($extra['entry_id']) ? 'Comment' : ucfirst($settings['kind']) . ' entry');
  $values = array();
  return $approved ? vlm_posts_label($labels, 'thank you', 'Thank you for your post.')
                   : vlm_posts_label($labels, 'awaits approval', 'Thank you. Your post will be shown once it is approved.');
}

// Checks and stores a visitor's post into Table; the message to show, and in
// Values what the form shows again after a refused post.
function vlm_entries_take_post($table, $settings, $fields, $labels, $extra, $notify, &$values, &$errors, &$ok)
{
  $ok = false;
  $refusal = vlm_entries_refusal($settings, $fields, $labels, $values, $errors);
  return $refusal !== '' ? $refusal : vlm_entries_store_post($table, $settings, $labels, $extra, $notify, $values, $ok);
}

function vlm_entries_text($text)
{
  return nl2br(vlm_html($text));
}

// A visitor's entry or comment: who, when and what.
function vlm_entries_item($record, $class)
{
  $f = isset($record['fields']) && is_array($record['fields']) ? $record['fields'] : array();
  $who = trim((isset($f['name']) ? $f['name'] : '') . ' ' . (isset($f['surname']) ? $f['surname'] : ''));
  $html = '<div class="' . $class . '"><p class="entry_head"><span class="date">' . vlm_html($record['date'])
    . '</span> <span class="name">' . vlm_html($who) . '</span>';
  if (isset($f['country']) && $f['country'] !== '') $html .= ' <span class="country">' . vlm_html($f['country']) . '</span>';
  $html .= '</p><p class="entry_text">' . vlm_entries_text(isset($f['content']) ? $f['content'] : '') . '</p>';
  foreach ($f as $name => $value) {
    if (in_array($name, array('name', 'surname', 'email', 'country', 'content'), true) || $value === '') continue;
    $html .= '<p class="entry_field ' . vlm_html($name) . '">' . vlm_entries_text($value) . '</p>';
  }
  return $html . '</div>';
}

// The comment form of a page at Action, as its login settings allow: a
// visitor without a login sees no form with Hide form when not logged, and a
// note in its place with Must Be Logged.
function vlm_entries_comment_form($settings, $labels, $action, $fields, $values, $errors)
{
  $anonymous = !vlm_posts_logged_in();
  if ($anonymous && isset($settings['hide_not_logged']) && vlm_entries_on($settings['hide_not_logged'])) return '';
  if ($anonymous && vlm_entries_on($settings['must_be_logged']))
    return '<p class="vlm_login">' . vlm_html(vlm_posts_label($labels, 'login to post', 'Please log in to post.')) . '</p>';
  return vlm_posts_form($action, $fields, $values, $errors, vlm_posts_label($labels, 'send', 'Send'));
}

// Approved comments of one post (every post when EntryId is null).
function vlm_entries_comments($settings, $entryId)
{
  $list = array();
  foreach (vlm_engine_store($settings)->records(vlm_entries_table($settings, '_db_blog_comments')) as $comment)
    if (!empty($comment['approved']) && ($entryId === null || (string)$comment['entry_id'] === (string)$entryId))
      $list[] = $comment;
  return $list;
}
