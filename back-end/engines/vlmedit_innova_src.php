<?php
// The engine of online-editable pages: the page shows the content its
// administrator last saved (else the content the build wrote). The
// administrator, logged in through the central administration, edits it as
// HTML on the page itself (direct editing) or behind an "Edit" link, in an
// overlay box when the page asks for one, with the full or the mini set of
// editor buttons. With user-dependent content each registered user sees and
// edits a content of their own, and the administrator picks whose to edit.
// A user's content is never active markup: it is kept and shown as safe HTML
// (vlm_safe_html.php), as the administrator opens it in their own session.
if (!isset($oep_settings)) { exit; }
require_once __DIR__ . '/../documents/vlm_engine.php';
require_once __DIR__ . '/../documents/vlm_safe_html.php';

// The content's key: the page's own, or that of the user whose content is edited or shown.
function vlm_oep_key($settings) {
  if (!vlm_engine_on($settings, 'user_dependent')) return 'content';
  if (vlm_admin_logged_in()) {
    $user = preg_replace('/[^A-Za-z0-9_]/', '', vlm_request('user'));
    return $user === '' ? 'content' : 'content_' . $user;
  }
  return empty($_SESSION['vlm_user']) ? 'content' : 'content_' . preg_replace('/[^A-Za-z0-9_]/', '', (string)$_SESSION['vlm_user']);
}

// Who may edit the content shown: the administrator, or a user their own.
function vlm_oep_may_edit($settings) {
  return vlm_admin_logged_in() || (vlm_engine_on($settings, 'user_dependent') && !empty($_SESSION['vlm_user']));
}

function vlm_oep_saved($settings, $table, $key) {
  foreach (vlm_engine_store($settings)->records($table) as $record) if ($record['page'] === $key) return $record['html'];
  return null;
}

// What makes the editor's buttons work: each wraps the text selected in its
// form's text box in its tag; a link and a picture ask for their address.
function vlm_oep_editor_script() {
  return <<<'SCRIPT'
<script>
document.addEventListener('click', function (event) {
  var button = event.target.closest ? event.target.closest('.oep_toolbar button[data-tag]') : null;
  var area = button && button.form ? button.form.querySelector('textarea[name="content"]') : null;
  if (!area) return;
  var tag = button.getAttribute('data-tag');
  var start = area.selectionStart, end = area.selectionEnd, text = area.value.substring(start, end);
  var quoted = function (s) { return s.replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;'); };
  var html = '<' + tag + '>' + text + '</' + tag + '>';
  if (tag === 'ul') html = '<ul><li>' + text + '</li></ul>';
  if (tag === 'a' || tag === 'img') {
    var address = window.prompt(button.getAttribute('data-ask'), 'https://');
    if (address === null || address === '') return;
    html = tag === 'a' ? '<a href="' + quoted(address) + '">' + text + '</a>'
                       : '<img src="' + quoted(address) + '" alt="' + quoted(text) + '">';
  }
  area.setRangeText(html, start, end, 'select');
  area.focus();
});
</script>
SCRIPT;
}

// The editor: its buttons (full or mini set) insert HTML tags into the text.
function vlm_oep_editor($settings, $html, $labels, $key) {
  $buttons = vlm_engine_int($settings, 'editor_buttons') === 2 ? array('b', 'i', 'a') : array('b', 'i', 'u', 'a', 'h2', 'ul', 'img');
  $bar = '<p class="oep_toolbar' . (vlm_engine_int($settings, 'editor_buttons') === 2 ? ' oep_mini' : '') . '">';
  $ask = ' data-ask="' . vlm_html(vlm_posts_label($labels, 'address', 'Address')) . '"';
  foreach ($buttons as $tag)
    $bar .= '<button type="button" data-tag="' . $tag . '"' . ($tag === 'a' || $tag === 'img' ? $ask : '') . '>' . $tag . '</button> ';
  $query = $key === 'content' ? '' : 'user=' . substr($key, 8);
  $form = '<form class="oep_edit' . (vlm_engine_on($settings, 'content_builder') ? ' oep_builder' : '') . '" method="post" action="'
    . vlm_html(vlm_engine_link($settings, $query)) . '">' . vlm_posts_csrf_field() . $bar . '</p><p><textarea name="content" rows="20" cols="80">'
    . vlm_html($html) . '</textarea></p><p><input type="submit" value="' . vlm_html(vlm_posts_label($labels, 'save', 'Save'))
    . '"></p></form>' . vlm_oep_editor_script();
  // The multibox effect: the editor in a box over the dimmed page.
  if (!vlm_engine_on($settings, 'direct_edit') && vlm_engine_on($settings, 'opacity'))
    $form = '<div class="oep_multibox" style="position:fixed;top:0;left:0;right:0;bottom:0;background:rgba(0,0,0,0.6)">'
      . '<div class="oep_box" style="background:#fff;margin:5% auto;padding:1em;max-width:800px">' . $form . '</div></div>';
  return $form;
}

vlm_engine_start($oep_settings);
$vlm_oep_table = (int)$oep_settings['page_id'] . '_vlmedit';
$vlm_oep_labels = array($oep_labels);
$vlm_oep_key = vlm_oep_key($oep_settings);
$vlm_oep_message = '';
$vlm_oep_ok = false;
if (vlm_is_post() && vlm_oep_may_edit($oep_settings)) {
  if (!vlm_csrf_ok()) {
    $vlm_oep_message = vlm_posts_label($vlm_oep_labels, 'form expired', 'The form has expired. Please try again.');
  } elseif (!vlm_post_fits(array('content' => VLM_HTML_MAX))) {
    $vlm_oep_message = vlm_posts_too_long($vlm_oep_labels);
  } else {
    // The administrator's HTML is kept as written, a user's as safe HTML.
    $vlm_oep_html = vlm_field($_POST, 'content');
    if (!vlm_admin_logged_in()) $vlm_oep_html = vlm_safe_html($vlm_oep_html);
    $vlm_oep_ok = vlm_engine_store($oep_settings)->put($vlm_oep_table, array('page' => $vlm_oep_key,
                                                       'html' => $vlm_oep_html), 'page') !== false;
    $vlm_oep_message = $vlm_oep_ok ? vlm_posts_label($vlm_oep_labels, 'saved', 'Saved.')
                                   : vlm_posts_label($vlm_oep_labels, 'not stored', 'The page could not be saved. Please try again later.');
  }
}
// Area tags of an older build mark places for this script only: no visitor,
// nor the edit box, sees them.
ob_start(function ($page) { return preg_replace('/<wub\b[^>]*>\r?\n?/i', '', $page); });
vlm_page_print($oep_settings['frame'], function ($text) use ($oep_settings, $vlm_oep_table, $vlm_oep_key, $vlm_oep_message, $vlm_oep_ok, $vlm_oep_labels) {
  $saved = vlm_oep_saved($oep_settings, $vlm_oep_table, $vlm_oep_key);
  // A user's content is shown as safe HTML, whoever stored it.
  if ($saved !== null && $vlm_oep_key !== 'content') $saved = vlm_safe_html($saved);
  if ($saved === null && $vlm_oep_key !== 'content') $saved = vlm_oep_saved($oep_settings, $vlm_oep_table, 'content');
  $html = $saved !== null ? $saved : preg_replace('/<wub\b[^>]*>\r?\n?/i', '', $text);
  $class = 'oep_content' . (vlm_engine_on($oep_settings, 'gallery') ? ' oep_gallery' : '')
    . (vlm_engine_on($oep_settings, 'content_builder') ? ' is-container' : '');
  $out = vlm_posts_message($vlm_oep_message, $vlm_oep_ok) . '<div class="' . $class . '"' . vlm_engine_dir($oep_settings) . '>'
    . $html . '</div>';
  if (vlm_admin_logged_in() && vlm_engine_on($oep_settings, 'user_dependent') && vlm_engine_on($oep_settings, 'user_dependent_menu')) {
    $out .= '<ul class="oep_users"><li><a href="' . vlm_html(vlm_engine_link($oep_settings)) . '">'
      . vlm_html(vlm_posts_label($vlm_oep_labels, 'everyone', 'Everyone')) . '</a></li>';
    foreach (vlm_engine_store($oep_settings)->records($vlm_oep_table) as $record)
      if (strpos($record['page'], 'content_') === 0)
        $out .= '<li><a href="' . vlm_html(vlm_engine_link($oep_settings, 'user=' . substr($record['page'], 8))) . '">'
          . vlm_html(substr($record['page'], 8)) . '</a></li>';
    $out .= '</ul>';
  }
  if (!vlm_oep_may_edit($oep_settings)) return $out;
  if (vlm_engine_on($oep_settings, 'direct_edit') || vlm_request('edit') !== '')
    return $out . vlm_oep_editor($oep_settings, $html, $vlm_oep_labels, $vlm_oep_key);
  $query = $vlm_oep_key === 'content' ? 'edit=1' : 'edit=1&user=' . substr($vlm_oep_key, 8);
  return $out . '<p class="oep_edit_link"><a href="' . vlm_html(vlm_engine_link($oep_settings, $query)) . '">'
    . vlm_html(vlm_posts_label($vlm_oep_labels, 'edit', 'Edit this page')) . '</a></p>';
}, 'Page', '', vlm_engine_charset($oep_settings));
