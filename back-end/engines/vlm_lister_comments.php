<?php
// Visitors' comments on the items of a shop or catalog page, shown under an
// item's details. They are taken as the entry pages take theirs (the form's
// token, required and e-mail fields, no links, who may post), may carry a
// rating of 1 to 5, and wait for the administration's approval when the
// page asks for it. The item keeps the number of its shown comments and the
// sum and number of their ratings, so its texts can show them. The owner's
// mail leads the administrator to the comment.
require_once dirname(__FILE__) . '/utils.php';
require_once dirname(__FILE__) . '/vlm_store.php';
require_once dirname(__FILE__) . '/vlm_posts.php';
require_once dirname(__FILE__) . '/vlm_entries.php';
require_once dirname(__FILE__) . '/vlm_site.php';
require_once dirname(__FILE__) . '/vlm_lister_db.php';

// The page script's comment values as the engine reads them.
function vlm_lister_comments_config($v)
{
  $set = isset($v['g_comments']) && is_array($v['g_comments']) ? $v['g_comments'] : array();
  $switch = function ($name) use ($set) { return isset($set[$name]) && vlm_entries_on($set[$name]); };
  $comments = array();
  foreach (array('enable_comments', 'require_approval', 'rating', 'forbid_urls', 'email_enabled', 'require_email',
                 'must_be_logged', 'hide_not_logged', 'notify') as $name)
    $comments[$name] = $switch($name);
  foreach (array('g_comment_subject' => 'notification_subject', 'g_comment_message' => 'notification_message') as $from => $to)
    $comments[$to] = isset($v[$from]) && is_scalar($v[$from]) ? (string)$v[$from] : '';
  return array('comments' => $comments);
}

// The store's table of a page's comments: "97_lister_comments".
function vlm_lister_comments_table($pageId)
{
  return (int)$pageId . '_lister_comments';
}

// The fields of a comment: those of the blog's comments, and with Comments
// Rating a choice of 1 to 5.
function vlm_lister_comment_fields($config)
{
  $labels = $config['label_sets'];
  $fields = vlm_entries_comment_fields($config['comments'], $labels);
  if ($config['comments']['rating'])
    $fields['rating'] = array('label' => vlm_posts_label($labels, 'rating', 'Rating'), 'required' => true,
                              'options' => array('5' => '5', '4' => '4', '3' => '3', '2' => '2', '1' => '1'));
  return $fields;
}

// The shown comments of one item, oldest first.
function vlm_lister_item_comments($config, $itemId)
{
  $list = array();
  foreach (vlm_store()->records(vlm_lister_comments_table($config['id'])) as $comment)
    if (!empty($comment['approved']) && (string)$comment['item_id'] === (string)$itemId) $list[] = $comment;
  return $list;
}

// The count, rating count and rating sum of Comments.
function vlm_lister_comment_totals($comments)
{
  $totals = array('comment_count' => count($comments), 'ranking_count' => 0, 'ranking_total' => 0);
  foreach ($comments as $comment) {
    $rating = isset($comment['rating']) ? (int)$comment['rating'] : 0;
    if ($rating < 1 || $rating > 5) continue;
    $totals['ranking_count'] += 1;
    $totals['ranking_total'] += $rating;
  }
  return $totals;
}

// Writes the totals of the shown comments of Page's items into the items
// table of DataId, where its fields have the columns for them.
function vlm_lister_comments_recount($pdo, $pageId, $dataId, $fields)
{
  $columns = array_values(array_intersect(array('comment_count', 'ranking_count', 'ranking_total'), array_keys($fields)));
  $table = vlm_lister_table($pdo, $dataId, 'items');
  if (count($columns) === 0 || $table === null) return;
  $byItem = array();
  foreach (vlm_store()->records(vlm_lister_comments_table($pageId)) as $comment)
    if (!empty($comment['approved'])) $byItem[(int)$comment['item_id']][] = $comment;
  $assign = implode(', ', array_map(function ($column) { return '`' . $column . '` = ?'; }, $columns));
  $pdo->beginTransaction();
  $pdo->exec('UPDATE ' . $table . ' SET ' . implode(', ', array_map(function ($column) { return '`' . $column . '` = 0'; }, $columns)));
  $statement = $pdo->prepare('UPDATE ' . $table . ' SET ' . $assign . ' WHERE `id` = ?');
  foreach ($byItem as $itemId => $comments) {
    $totals = vlm_lister_comment_totals($comments);
    $values = array();
    foreach ($columns as $column) $values[] = $totals[$column];
    $values[] = $itemId;
    $statement->execute($values);
  }
  $pdo->commit();
}

// After the administration approved or deleted a record of Table: a shop
// or catalog page's items count their shown comments again. False only when
// that count cannot be stored.
function vlm_lister_comments_changed($table)
{
  if (!preg_match('/^([0-9]+)_lister_comments$/', $table, $m)) return true;
  $config = vlm_lister_admin_config($m[1]);
  $pdo = vlm_lister_db();
  if ($config === null || $pdo === null) return false;
  try {
    vlm_lister_comments_recount($pdo, $config['id'], $config['data_id'], $config['fields']);
    return true;
  } catch (Exception $e) {
    if ($pdo->inTransaction()) $pdo->rollBack();
    error_log('shop administration: ' . $e->getMessage());
    return false;
  }
}

// The address that shows a comment to the logged-in administrator, with its
// Approve and Delete buttons.
function vlm_lister_comment_admin_url($config, $commentId)
{
  return vlm_site_link('documents/centraladmin.php?lister=' . (int)$config['id'] . '&comment=' . (int)$commentId);
}

// Tells the owner of a comment: the page's comment mail with its macros.
function vlm_lister_comment_notify($config, $item, $values, $commentId)
{
  if ($config['admin_mail'] === '' || !function_exists('vlm_send_mail')) return;
  $lines = vlm_posts_value_lines($values);
  $macros = vlm_posts_mail_macros($values, 'Comment', $lines) + array(
    '%comment%' => isset($values['content']) ? $values['content'] : '', '%PAGEURL%' => vlm_feed_page_url('id=' . (int)$item['id']),
    '%approveurl%' => vlm_lister_comment_admin_url($config, $commentId), '%adminurl%' => vlm_site_link('documents/centraladmin.php'));
  $subject = strtr($config['comments']['notification_subject'], vlm_posts_one_line($macros));
  $message = $config['comments']['notification_message'];
  // Without a message of the page's the mail still leads to the comment.
  vlm_send_mail($config['admin_mail'], $subject !== '' ? $subject : 'Comment',
                $message === '' ? $lines . "\r\n" . $macros['%approveurl%'] : strtr($message, $macros), $config['from_mail']);
}

// Checks and stores a visitor's comment on Item; the message to show, and in
// Values what the form shows again after a refused post.
function vlm_lister_comment_take($config, $pdo, $item, &$values, &$errors, &$ok)
{
  $ok = false;
  $labels = $config['label_sets'];
  $settings = $config['comments'];
  $fields = vlm_lister_comment_fields($config);
  $refusal = vlm_entries_refusal($settings, $fields, $labels, $values, $errors);
  if ($refusal !== '') return $refusal;
  $record = array('item_id' => (int)$item['id'], 'date' => date('Y-m-d H:i:s'), 'approved' => !$settings['require_approval'],
                  'fields' => array_diff_key($values, array('rating' => true)),
                  'ip' => isset($_SERVER['REMOTE_ADDR']) ? (string)$_SERVER['REMOTE_ADDR'] : '');
  if ($settings['rating']) {
    $rating = (int)$values['rating'];
    if ((string)$rating !== $values['rating'] || $rating < 1 || $rating > 5) {
      $errors['rating'] = vlm_posts_label($labels, 'required', 'This field is required');
      return vlm_posts_label($labels, 'not sent', 'Please check the marked fields.');
    }
    $record['rating'] = $rating;
  }
  $id = vlm_store()->add(vlm_lister_comments_table($config['id']), $record);
  if ($id === false) return vlm_posts_label($labels, 'not stored', 'Your post could not be stored. Please try again later.');
  $ok = true;
  if ($record['approved']) vlm_lister_comments_recount($pdo, $config['id'], $config['data_id'], $config['fields']);
  if ($settings['notify']) vlm_lister_comment_notify($config, $item, $values, $id);
  $values = array();
  return $record['approved'] ? vlm_posts_label($labels, 'thank you', 'Thank you for your post.')
                             : vlm_posts_label($labels, 'awaits approval', 'Thank you. Your post will be shown once it is approved.');
}

// The average rating and number of comments of Totals, as the item shows them.
function vlm_lister_comment_summary($config, $totals)
{
  $labels = $config['label_sets'];
  $html = '<p class="lister_rating"><span class="comment_count">' . vlm_html(vlm_posts_label($labels, 'comments', 'Comments'))
    . ': ' . (int)$totals['comment_count'] . '</span>';
  if ($config['comments']['rating'] && $totals['ranking_count'] > 0)
    $html .= ' <span class="rating_average">' . vlm_html(vlm_posts_label($labels, 'rating', 'Rating')) . ': '
      . number_format($totals['ranking_total'] / $totals['ranking_count'], 1) . ' / 5 (' . (int)$totals['ranking_count'] . ')</span>';
  return $html . '</p>';
}

// The comments part of an item's page: a posted comment taken, the shown
// comments with their summary, and the form as the page's login settings
// allow it ("" when the page takes no comments).
function vlm_lister_comments_part($config, $pdo, $item)
{
  if (!$config['comments']['enable_comments']) return '';
  $values = array();
  $errors = array();
  $notice = '';
  if (vlm_is_post() && vlm_request('action') === 'comment') {
    $notice = vlm_lister_comment_take($config, $pdo, $item, $values, $errors, $ok);
    $notice = vlm_posts_message($notice, $ok);
  }
  $comments = vlm_lister_item_comments($config, $item['id']);
  $html = '<div class="lister_comments">' . vlm_lister_comment_summary($config, vlm_lister_comment_totals($comments));
  foreach ($comments as $comment) {
    $shown = vlm_entries_item($comment, 'comment');
    if (isset($comment['rating']))
      $shown = str_replace('</p><p class="entry_text">', ' <span class="rating">' . (int)$comment['rating'] . ' / 5</span></p><p class="entry_text">', $shown);
    $html .= $shown;
  }
  $action = $config['script'] . '?id=' . (int)$item['id'] . '&action=comment';
  return $html . $notice . vlm_entries_comment_form($config['comments'], $config['label_sets'], $action,
                                                   vlm_lister_comment_fields($config), $values, $errors) . '</div>';
}

// The administration's list of a page's comments; the one the owner's mail
// names (Focus) first, each waiting one with Approve.
function vlm_lister_comments_admin($config, $focus)
{
  $records = vlm_store()->records(vlm_lister_comments_table($config['id']));
  $cells = function ($record) {
    return array_merge(array('item ' . (int)$record['item_id']), ca_entry_cells($record),
                       isset($record['rating']) ? array((int)$record['rating'] . ' / 5') : array());
  };
  $html = '<h3>Comments</h3>';
  if ($focus !== '')
    foreach ($records as $record)
      if ((string)$record['id'] === (string)(int)$focus)
        $html .= '<div id="comment" class="a_focus">' . ca_rows(vlm_lister_comments_table($config['id']), array($record), $cells, true) . '</div>';
  return $html . ca_rows(vlm_lister_comments_table($config['id']), $records, $cells, true);
}
