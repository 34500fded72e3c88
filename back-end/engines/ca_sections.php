<?php
// The sections of the central administration and what its buttons do:
// visits and polls; the entries, comments, events, survey votes and
// subscribers of the special pages (approve, delete); the items and orders
// of the shop and catalog pages; the editable areas;
// the registered users with the login pages each may pass, and the logins
// that wait after too many failures. Every button is a
// form that posts the session's CSRF token; tables are only those of the
// site's special pages.
require_once dirname(__FILE__) . '/utils.php';
require_once dirname(__FILE__) . '/vlm_store.php';
require_once dirname(__FILE__) . '/vlm_users.php';
require_once dirname(__FILE__) . '/vlm_login_limits.php';
require_once dirname(__FILE__) . '/vlm_uploads.php';
require_once dirname(__FILE__) . '/vlm_lister_admin.php';
require_once dirname(__FILE__) . '/vlm_lister_comments.php';

function ca_page($title, $body)
{
  echo '<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>' . vlm_html($title) . '</title>'
    . '<link rel="stylesheet" href="ca.css"></head><body><div class="a_body">' . $body . '</div></body></html>';
}

// A button that posts Action with Values.
function ca_button($label, $action, $values)
{
  $html = '<form class="a_inline" method="post" action="centraladmin.php"><input type="hidden" name="csrf" value="'
    . vlm_html(vlm_csrf_token()) . '"><input type="hidden" name="ca_do" value="' . vlm_html($action) . '">';
  foreach ($values as $name => $value)
    $html .= '<input type="hidden" name="' . vlm_html($name) . '" value="' . vlm_html($value) . '">';
  return $html . '<input type="submit" value="' . vlm_html($label) . '"></form>';
}

// The tables of the site's special pages, by kind: "92_db_guestbook" => 92.
function ca_tables($suffix)
{
  $tables = array();
  foreach (vlm_store()->tables($suffix) as $table) {
    if (preg_match('/^([A-Za-z0-9]+)' . preg_quote($suffix, '/') . '$/', $table, $m)) $tables[$table] = $m[1];
  }
  ksort($tables, SORT_NATURAL);
  return $tables;
}

// Whether a posted table name is one of those the administration manages.
function ca_table_allowed($table, $actions)
{
  foreach ($actions as $suffix) if (preg_match('/^[A-Za-z0-9]+' . preg_quote($suffix, '/') . '$/', $table)) return true;
  return false;
}

// The pages a user can be allowed for: the site's login forms and login
// pages, and every page a protected page sends its visitors to.
function ca_login_page_ids()
{
  global $ca_login_pages, $ca_site_pages;
  $ids = array_map('strval', $ca_login_pages);
  foreach ($ca_site_pages as $id => $page) {
    if ((int)$page['type'] === 22) $ids[] = (string)$id;
    if ($page['login'] !== '') $ids[] = (string)$page['login'];
  }
  return array_values(array_unique(array_filter($ids, 'strlen')));
}

function ca_page_name($id)
{
  global $ca_site_pages;
  return isset($ca_site_pages[(string)$id]) ? $ca_site_pages[(string)$id]['name'] . ' (' . $id . ')' : (string)$id;
}

// The longest values of the administration's posts: an item of a shop or
// catalog page has texts of its own; names, passwords and addresses keep
// within the shared limit.
function ca_post_limits()
{
  return vlm_request('ca_do') === 'lister_save' ? vlm_lister_admin_limits(vlm_request('lister')) : array();
}

// Deletes a record; a blog post or a guestbook entry takes its uploaded
// files with it.
function ca_delete($store, $table, $id)
{
  $files = array();
  if (preg_match('/^([0-9]+)_db_(blog_entries|guestbook)$/', $table, $page))
    foreach ($store->records($table) as $record) {
      if ((string)$record['id'] !== (string)$id) continue;
      if (isset($record['files']) && is_array($record['files'])) $files = $record['files'];
      if (isset($record['file']) && is_array($record['file'])) $files[] = $record['file'];
    }
  if (!$store->remove($table, $id)) return false;
  vlm_upload_remove($page ? $page[1] : '', $files);
  return true;
}

// Does a posted action; the message to show.
function ca_act($action)
{
  $table = vlm_request('table');
  $id = vlm_request('id');
  $store = vlm_store();
  switch ($action) {
    case 'approve':
      if (!ca_table_allowed($table, array('_db_guestbook', '_db_guestbook_comments', '_db_blog_comments', '_db_blog_trackbacks',
                                          '_cal_comments', '_lister_comments')))
        return 'Unknown list.';
      return $store->update($table, $id, array('approved' => true)) && vlm_lister_comments_changed($table)
        ? 'Approved.' : 'The change could not be stored.';
    case 'delete':
      if (!ca_table_allowed($table, array('_db_guestbook', '_db_guestbook_comments', '_db_blog_entries', '_db_blog_comments',
                                          '_db_blog_trackbacks', '_cal_events', '_cal_comments', '_confirmed_sub',
                                          '_unconfirmed_sub', '_survey_votes', '_lister_comments')))
        return 'Unknown list.';
      return ca_delete($store, $table, $id) && vlm_lister_comments_changed($table)
        ? 'Deleted.' : 'The change could not be stored.';
    case 'adduser':
      $name = trim(vlm_request('username'));
      $password = vlm_request('password');
      if (!preg_match('/^[^\s<>"\'&]{1,100}$/u', $name) || strlen($password) < 6)
        return 'A user needs a name without blanks and a password of at least 6 characters.';
      if (vlm_users_find('username', $name) !== null) return 'There is a user of that name already.';
      $pages = array();
      foreach (isset($_POST['pages']) && is_array($_POST['pages']) ? $_POST['pages'] : array() as $page)
        if (is_string($page) && ($page === 'all' || in_array($page, ca_login_page_ids(), true))) $pages[] = $page;
      $user = array('username' => $name, 'password' => password_hash($password, PASSWORD_DEFAULT),
                    'status' => true, 'creation_date' => date('Y-m-d H:i:s'), 'pages' => $pages,
                    'first_name' => trim(vlm_request('first_name')), 'surname' => trim(vlm_request('surname')),
                    'email' => trim(vlm_request('email')));
      return $store->add(VLM_USERS_TABLE, $user) !== false ? 'The user is created.' : 'The user could not be stored.';
    case 'deleteuser':
      return $store->remove(VLM_USERS_TABLE, $id) ? 'The user is deleted.' : 'The change could not be stored.';
    case 'lister_save':
    case 'lister_delete':
    case 'lister_tax':
    case 'lister_coupon_save':
    case 'lister_coupon_delete':
      return vlm_lister_admin_act($action);
    default:
      return '';
  }
}

// Rows of a table with their buttons; Show gives a record's cells.
function ca_rows($table, $records, $show, $approve)
{
  if (count($records) === 0) return '<p>None yet.</p>';
  $html = '<table class="a_table">';
  foreach (array_reverse($records) as $record) {
    $html .= '<tr>';
    foreach ($show($record) as $cell) $html .= '<td>' . nl2br(vlm_html($cell)) . '</td>';
    $html .= '<td>';
    if ($approve && empty($record['approved']))
      $html .= ca_button('Approve', 'approve', array('table' => $table, 'id' => $record['id'])) . ' ';
    $html .= ca_button('Delete', 'delete', array('table' => $table, 'id' => $record['id'])) . '</td></tr>';
  }
  return $html . '</table>';
}

function ca_entry_cells($record)
{
  $f = isset($record['fields']) ? (array)$record['fields'] : array();
  $who = trim((isset($f['name']) ? $f['name'] : '') . ' ' . (isset($f['surname']) ? $f['surname'] : ''));
  return array($record['date'], $who . (isset($f['email']) && $f['email'] !== '' ? ' <' . $f['email'] . '>' : ''),
               isset($f['content']) ? $f['content'] : '', empty($record['approved']) ? 'waiting' : 'shown');
}

// The visitors' comments kept in Table, each waiting one with Approve.
function ca_comments_section($store, $table)
{
  return '<h3>Comments</h3>' . ca_rows($table, $store->records($table), 'ca_entry_cells', true);
}

function ca_special_sections()
{
  $store = vlm_store();
  $html = '';
  foreach (ca_tables('_db_guestbook') as $table => $id)
    $html .= '<h2>Guestbook ' . vlm_html(ca_page_name($id)) . '</h2>'
      . ca_rows($table, $store->records($table), 'ca_entry_cells', true) . ca_comments_section($store, $id . '_db_guestbook_comments');
  foreach (ca_tables('_db_blog_entries') as $table => $id) {
    $html .= '<h2>Blog ' . vlm_html(ca_page_name($id)) . '</h2><h3>Posts</h3>'
      . ca_rows($table, $store->records($table), function ($r) { return array($r['date'], $r['title']); }, false);
    $html .= ca_comments_section($store, $id . '_db_blog_comments');
    $trackbacks = $store->records($id . '_db_blog_trackbacks');
    if (count($trackbacks) > 0)
      $html .= '<h3>Trackbacks</h3>' . ca_rows($id . '_db_blog_trackbacks', $trackbacks, function ($r) {
        return array($r['date'], $r['fields']['url'], $r['fields']['title'], empty($r['approved']) ? 'waiting' : 'shown');
      }, true);
  }
  foreach (ca_tables('_cal_events') as $table => $id)
    $html .= '<h2>Calendar ' . vlm_html(ca_page_name($id)) . '</h2>'
      . ca_rows($table, $store->records($table), function ($r) { return array($r['date'], $r['title'], $r['text']); }, false)
      . ca_comments_section($store, $id . '_cal_comments');
  foreach (ca_tables('_survey_votes') as $table => $id) {
    $html .= '<h2>Survey ' . vlm_html(ca_page_name($id)) . '</h2>';
    $counts = array();
    foreach ($store->records($table) as $vote)
      foreach (isset($vote['texts']) ? (array)$vote['texts'] : array() as $question => $answer)
        $counts[$question][$answer] = (isset($counts[$question][$answer]) ? $counts[$question][$answer] : 0) + 1;
    if (count($counts) === 0) $html .= '<p>No votes yet.</p>';
    foreach ($counts as $question => $answers) {
      $html .= '<h3>' . vlm_html($question) . '</h3><ul>';
      foreach ($answers as $answer => $count) $html .= '<li>' . vlm_html($answer) . ': ' . (int)$count . '</li>';
      $html .= '</ul>';
    }
  }
  foreach (array('_confirmed_sub' => 'Subscribers', '_unconfirmed_sub' => 'Waiting for confirmation') as $suffix => $title)
    foreach (ca_tables($suffix) as $table => $id)
      $html .= '<h2>Newsletter ' . vlm_html($id) . ': ' . $title . '</h2>'
        . ca_rows($table, $store->records($table), function ($r) { return array(date('Y-m-d H:i', (int)$r['time']), $r['email']); }, false);
  return $html;
}

function ca_user_sections()
{
  $html = '<h2>Users</h2>';
  $users = vlm_users_all();
  if (count($users) === 0) $html .= '<p>No users yet.</p>';
  else {
    $html .= '<table class="a_table"><tr><th>User</th><th>Name</th><th>E-mail</th><th>Login pages</th><th></th></tr>';
    foreach ($users as $user) {
      $pages = array();
      foreach ((array)$user['pages'] as $page) $pages[] = $page === 'all' ? 'all' : ca_page_name($page);
      $html .= '<tr><td>' . vlm_html($user['username']) . '</td><td>' . vlm_html(trim($user['first_name'] . ' ' . $user['surname']))
        . '</td><td>' . vlm_html($user['email']) . '</td><td>' . vlm_html(implode(', ', $pages)) . '</td><td>'
        . ca_button('Delete', 'deleteuser', array('id' => $user['id'])) . '</td></tr>';
    }
    $html .= '</table>';
  }
  $html .= '<h3>New user</h3><form method="post" action="centraladmin.php"><input type="hidden" name="csrf" value="'
    . vlm_html(vlm_csrf_token()) . '"><input type="hidden" name="ca_do" value="adduser">';
  foreach (array('username' => 'User name', 'password' => 'Password', 'first_name' => 'Name', 'surname' => 'Surname',
                 'email' => 'E-mail') as $name => $label)
    $html .= '<p><label>' . $label . ' <input type="' . ($name === 'password' ? 'password' : 'text') . '" name="' . $name
      . '"></label></p>';
  $html .= '<p>Login pages: <label><input type="checkbox" name="pages[]" value="all"> all</label>';
  foreach (ca_login_page_ids() as $page)
    $html .= ' <label><input type="checkbox" name="pages[]" value="' . vlm_html($page) . '"> ' . vlm_html(ca_page_name($page)) . '</label>';
  return $html . '</p><p><input type="submit" value="Create"></p></form>';
}

function ca_sections()
{
  global $ca_editable_areas;
  $data = vlm_data_folder();
  $totals = vlm_read_data($data . 'counter_totals_db.vlm.php');
  $body = '<h2>Visits</h2>';
  if (empty($totals)) {
    $body .= '<p>No visits counted yet.</p>';
  } else {
    $body .= '<table class="a_table"><tr><th>Page</th><th>Visits</th></tr>';
    foreach ($totals as $page => $count)
      $body .= '<tr><td>' . vlm_html($page === '*' ? 'Whole site' : ca_page_name($page)) . '</td><td>' . (int)$count . '</td></tr>';
    $body .= '</table>';
  }
  $votes = vlm_read_data($data . 'poll_votes.vlm.php');
  $body .= '<h2>Polls</h2>';
  if (empty($votes)) {
    $body .= '<p>No votes yet.</p>';
  } else {
    foreach ($votes as $poll => $answers) {
      $body .= '<h3>' . vlm_html($poll) . '</h3><ul>';
      foreach ((array)$answers as $answer => $count)
        $body .= '<li>' . vlm_html($answer) . ': ' . (int)$count . '</li>';
      $body .= '</ul>';
    }
  }
  $body .= ca_special_sections() . vlm_lister_admin_section();
  if (count($ca_editable_areas) > 0) {
    $body .= '<h2>Editable areas</h2><ul>';
    foreach ($ca_editable_areas as $area)
      if ($area !== '')
        $body .= '<li><a href="../vlm_data/vlmedit.php?area=' . rawurlencode($area) . '">' . vlm_html($area) . '</a></li>';
    $body .= '</ul>';
  }
  return $body . ca_user_sections() . vlm_login_waiting_section();
}
