<?php
// What the special page engines share when they take a post: the form's
// CSRF field, the checks of posted fields (required, e-mail, links), the
// page's labels, who may post, and the mail that tells the owner.
require_once dirname(__FILE__) . '/utils.php';
require_once dirname(__FILE__) . '/vlm_feed.php';
if (is_file(dirname(__FILE__) . '/../vlm_data/mail5.php')) require_once dirname(__FILE__) . '/../vlm_data/mail5.php';

// Label Key of the page's labels (the page's own texts, then the user's),
// else Text.
function vlm_posts_label($labels, $key, $text)
{
  foreach ($labels as $set)
    if (isset($set[$key]) && is_string($set[$key]) && $set[$key] !== '') return $set[$key];
  return $text;
}

// A posted value as text; arrays and missing values give "".
function vlm_posts_value($name)
{
  return trim(vlm_field($_POST, $name));
}

// The longest values of Fields (name => array('area'…)): a text area holds a
// visitor's text, any other field a name or an address.
function vlm_posts_limits($fields)
{
  $limits = array();
  foreach ($fields as $name => $field) $limits[$name] = !empty($field['area']) ? VLM_TEXT_MAX : VLM_FIELD_MAX;
  return $limits;
}

// The message of a post longer than the page takes.
function vlm_posts_too_long($labels)
{
  return vlm_posts_label($labels, 'too long', 'Your post is too long. Please shorten it.');
}

function vlm_posts_csrf_field()
{
  return '<input type="hidden" name="csrf" value="' . vlm_html(vlm_csrf_token()) . '">';
}

function vlm_posts_has_link($text)
{
  return preg_match('~(https?://|ftp://|www\.|<a\s|\[url)~i', $text) === 1;
}

// The administrator or a registered user of the site is logged in.
function vlm_posts_logged_in()
{
  vlm_session_start();
  return vlm_admin_logged_in() || !empty($_SESSION['vlm_user']);
}

// The posted Fields (name => array('label', 'required', 'email')) checked:
// the values by name, and the errors by name in Errors.
function vlm_posts_check($fields, $labels, $forbidLinks, &$errors)
{
  $values = array();
  foreach ($fields as $name => $field) {
    $value = vlm_posts_value($name);
    $values[$name] = $value;
    if ($value === '' && !empty($field['required']))
      $errors[$name] = vlm_posts_label($labels, 'required', 'This field is required');
    elseif ($value !== '' && !empty($field['email']) && filter_var($value, FILTER_VALIDATE_EMAIL) === false)
      $errors[$name] = vlm_posts_label($labels, 'email not valid', 'Please enter a valid e-mail address');
    elseif ($forbidLinks && vlm_posts_has_link($value))
      $errors[$name] = vlm_posts_label($labels, 'links not allowed', 'Links are not allowed');
  }
  return $values;
}

// A form of Fields for posting, with the CSRF field; Values refill it after
// a refused post, Errors stand by their fields; a field with 'options'
// (value => text) is a choice of them. Uploads (field name =>
// label, or array with 'label' and a 'note' such as the largest file) add
// file fields, and the form then sends files. Layout may give the
// form's 'class' and where its 'labels' stand: "top" (above the fields),
// "left" (beside them) or "inside" (as the fields' placeholders).
function vlm_posts_form($action, $fields, $values, $errors, $submit, $hidden = array(), $uploads = array(),
                        $layout = array())
{
  $labels = isset($layout['labels']) && in_array($layout['labels'], array('left', 'inside'), true) ? $layout['labels'] : 'top';
  $class = 'vlm_post' . (isset($layout['class']) && trim($layout['class']) !== '' ? ' ' . trim($layout['class']) : '')
    . ($labels !== 'top' ? ' labels_' . $labels : '');
  $html = '<form class="' . vlm_html($class) . '" method="post" action="' . vlm_html($action) . '"'
    . (count($uploads) > 0 ? ' enctype="multipart/form-data"' : '') . '>' . vlm_posts_csrf_field();
  foreach ($hidden as $name => $value)
    $html .= '<input type="hidden" name="' . vlm_html($name) . '" value="' . vlm_html($value) . '">';
  foreach ($fields as $name => $field) {
    $value = isset($values[$name]) ? $values[$name] : '';
    $id = 'vlm_' . preg_replace('/[^A-Za-z0-9_]/', '_', $name);
    $text = $field['label'] . (!empty($field['required']) ? ' *' : '');
    $placeholder = $labels === 'inside' ? ' placeholder="' . vlm_html($text) . '"' : '';
    $html .= '<p><label for="' . $id . '"' . ($labels === 'inside' ? ' class="vlm_hidden_label"' : '') . '>' . vlm_html($text)
      . '</label>' . ($labels === 'top' ? '<br>' : ' ');
    if (isset($field['options'])) {
      $html .= '<select id="' . $id . '" name="' . vlm_html($name) . '">';
      foreach ($field['options'] as $option => $text)
        $html .= '<option value="' . vlm_html($option) . '"' . ((string)$option === (string)$value ? ' selected' : '') . '>'
          . vlm_html($text) . '</option>';
      $html .= '</select>';
    } elseif (!empty($field['area']))
      $html .= '<textarea id="' . $id . '" name="' . vlm_html($name) . '" rows="6" cols="50"' . $placeholder . '>'
        . vlm_html($value) . '</textarea>';
    else
      $html .= '<input id="' . $id . '" type="' . (!empty($field['email']) ? 'email' : 'text') . '" name="'
        . vlm_html($name) . '" value="' . vlm_html($value) . '"' . $placeholder . '>';
    if (isset($errors[$name])) $html .= ' <span class="frmhint">' . vlm_html($errors[$name]) . '</span>';
    $html .= '</p>';
  }
  foreach ($uploads as $name => $upload) {
    $label = is_array($upload) ? $upload['label'] : $upload;
    $html .= '<p><label for="vlm_' . vlm_html($name) . '">' . vlm_html($label) . '</label><br><input id="vlm_'
      . vlm_html($name) . '" type="file" name="' . vlm_html($name) . '">'
      . (isset($upload['note']) ? ' <span class="upload_note">' . vlm_html($upload['note']) . '</span>' : '')
      . (isset($errors[$name]) ? ' <span class="frmhint">' . vlm_html($errors[$name]) . '</span>' : '') . '</p>';
  }
  return $html . '<p><button type="submit">' . vlm_html($submit) . '</button></p></form>';
}

function vlm_posts_message($text, $ok)
{
  return $text === '' ? '' : '<p class="' . ($ok ? 'vlm_ok' : 'a_error') . '">' . vlm_html($text) . '</p>';
}

// The macros of a mail about a post: %TYPE% the kind of post, %URL% the
// page's address, %FORM_DATA% the posted values one a line (Lines), %date%,
// %ip% and each value's %NAME%.
function vlm_posts_mail_macros($values, $type, $lines)
{
  $macros = array('%TYPE%' => $type, '%URL%' => vlm_feed_page_url(), '%FORM_DATA%' => $lines, '%date%' => date('Y-m-d H:i:s'),
                  '%ip%' => isset($_SERVER['REMOTE_ADDR']) ? (string)$_SERVER['REMOTE_ADDR'] : '');
  foreach ($values as $name => $value) $macros['%' . $name . '%'] = (string)$value;
  return $macros;
}

// Values as "name: value" lines.
function vlm_posts_value_lines($values)
{
  $lines = '';
  foreach ($values as $name => $value) $lines .= $name . ': ' . $value . "\r\n";
  return $lines;
}

// Macros for a subject line: their line breaks as blanks.
function vlm_posts_one_line($macros)
{
  return array_map(function ($value) { return str_replace(array("\r", "\n"), ' ', $value); }, $macros);
}

// The owner's mail of a form: Message with its macros filled in one pass (a
// posted text that looks like a macro stays as it was posted), followed by
// the posted values unless Message places them with %FORM_DATA%.
function vlm_posts_owner_text($message, $macros)
{
  $text = trim(strtr((string)$message, $macros));
  if (strpos((string)$message, '%FORM_DATA%') !== false) return $text;
  return ($text === '' ? '' : $text . "\r\n\r\n") . $macros['%FORM_DATA%'];
}

// Tells the page's owner of a post: the notification's subject and message
// with their macros filled, else a plain list of the values.
function vlm_posts_notify($to, $from, $subject, $message, $values, $type = '')
{
  if ($to === '' || !function_exists('vlm_send_mail')) return false;
  $lines = vlm_posts_value_lines($values);
  $macros = vlm_posts_mail_macros($values, $type, $lines);
  $subject = strtr($subject, vlm_posts_one_line($macros));
  $message = $message === '' ? $lines : strtr($message, $macros);
  return vlm_send_mail($to, $subject !== '' ? $subject : ($type !== '' ? $type : 'New post'), $message, $from);
}
