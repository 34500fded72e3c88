<?php
// Shared mail handling of the site's request forms. Each form's own script
// (vlmmail_*.php beside its page) fills $vlm_form and calls vlm_mail_run().
// Everything posted is outside input: addresses are validated, header lines
// refuse line breaks, and the output is escaped.

require_once __DIR__ . '/../documents/utils.php';
require_once __DIR__ . '/../documents/vlm_posts.php';
require_once __DIR__ . '/../documents/vlm_page.php';
if (!headers_sent()) vlm_session_start();

function vlm_text($lang, $key, $default) {
  return isset($lang[$key]) && $lang[$key] !== '' ? $lang[$key] : $default;
}

// One header value: refused when it holds a line break (header injection).
function vlm_header_value($s) {
  $s = (string)$s;
  return preg_match('/[\r\n]/', $s) ? '' : trim($s);
}

function vlm_valid_address($s) {
  $s = vlm_header_value($s);
  return $s !== '' && filter_var($s, FILTER_VALIDATE_EMAIL) !== false ? $s : '';
}

// A ";" or "," list of addresses, the valid ones joined with ", ".
function vlm_address_list($s) {
  $out = array();
  foreach (preg_split('/[;,]/', (string)$s) as $one) {
    $one = vlm_valid_address($one);
    if ($one !== '') $out[] = $one;
  }
  return implode(', ', $out);
}

function vlm_encode_header($s) {
  $s = vlm_header_value($s);
  return preg_match('/[^\x20-\x7E]/', $s) ? '=?UTF-8?B?' . base64_encode($s) . '?=' : $s;
}

function vlm_captcha_key($id) {
  return 'vlm_captcha_' . preg_replace('/[^A-Za-z0-9_]/', '_', (string)$id);
}

// The strokes of the captcha's characters on a 4 x 6 grid (y down), so that
// the picture draws them as lines: no text a program could read back.
function vlm_captcha_glyph($c) {
  static $glyphs = array(
    'A' => array(array(0,6, 2,0, 4,6), array(1,3.5, 3,3.5)),
    'B' => array(array(0,6, 0,0, 3,0, 4,1, 3,3, 0,3), array(3,3, 4,4.5, 3,6, 0,6)),
    'C' => array(array(4,1, 3,0, 1,0, 0,1, 0,5, 1,6, 3,6, 4,5)),
    'D' => array(array(0,0, 0,6, 3,6, 4,5, 4,1, 3,0, 0,0)),
    'E' => array(array(4,0, 0,0, 0,6, 4,6), array(0,3, 3,3)),
    'F' => array(array(4,0, 0,0, 0,6), array(0,3, 3,3)),
    'G' => array(array(4,1, 3,0, 1,0, 0,1, 0,5, 1,6, 3,6, 4,5, 4,3, 2,3)),
    'H' => array(array(0,0, 0,6), array(4,0, 4,6), array(0,3, 4,3)),
    'J' => array(array(4,0, 4,5, 3,6, 1,6, 0,5)),
    'K' => array(array(0,0, 0,6), array(4,0, 0,3.5), array(1.5,2.5, 4,6)),
    'L' => array(array(0,0, 0,6, 4,6)),
    'M' => array(array(0,6, 0,0, 2,3, 4,0, 4,6)),
    'N' => array(array(0,6, 0,0, 4,6, 4,0)),
    'P' => array(array(0,6, 0,0, 3,0, 4,1, 4,2, 3,3, 0,3)),
    'R' => array(array(0,6, 0,0, 3,0, 4,1, 4,2, 3,3, 0,3), array(2,3, 4,6)),
    'S' => array(array(4,1, 3,0, 1,0, 0,1, 0,2, 1,3, 3,3, 4,4, 4,5, 3,6, 1,6, 0,5)),
    'T' => array(array(0,0, 4,0), array(2,0, 2,6)),
    'U' => array(array(0,0, 0,5, 1,6, 3,6, 4,5, 4,0)),
    'V' => array(array(0,0, 2,6, 4,0)),
    'W' => array(array(0,0, 1,6, 2,3, 3,6, 4,0)),
    'X' => array(array(0,0, 4,6), array(4,0, 0,6)),
    'Y' => array(array(0,0, 2,3, 4,0), array(2,3, 2,6)),
    'Z' => array(array(0,0, 4,0, 0,6, 4,6)),
    '2' => array(array(0,1, 1,0, 3,0, 4,1, 4,2, 0,6, 4,6)),
    '3' => array(array(0,1, 1,0, 3,0, 4,1, 4,2, 3,3, 1,3), array(3,3, 4,4, 4,5, 3,6, 1,6, 0,5)),
    '4' => array(array(3,6, 3,0, 0,4, 4,4)),
    '5' => array(array(4,0, 0,0, 0,3, 3,3, 4,4, 4,5, 3,6, 1,6, 0,5)),
    '6' => array(array(4,1, 3,0, 1,0, 0,1, 0,5, 1,6, 3,6, 4,5, 4,4, 3,3, 0,3)),
    '7' => array(array(0,0, 4,0, 1,6)),
    '8' => array(array(1,3, 0,2, 0,1, 1,0, 3,0, 4,1, 4,2, 3,3, 1,3, 0,4, 0,5, 1,6, 3,6, 4,5, 4,4, 3,3)),
    '9' => array(array(4,3, 1,3, 0,2, 0,1, 1,0, 3,0, 4,1, 4,5, 3,6, 1,6, 0,5)),
  );
  return isset($glyphs[$c]) ? $glyphs[$c] : array();
}

// The code's strokes placed in a W x H picture, each character at its own
// slant, size and height, followed by noise strokes: a list of point lists.
function vlm_captcha_strokes($code, $w, $h) {
  $strokes = array();
  $cell = $w / (strlen($code) + 1);
  for ($i = 0; $i < strlen($code); $i++) {
    $scale = random_int(26, 34) / 10;
    $angle = deg2rad(random_int(-20, 20));
    $x0 = $cell * ($i + 0.6) + random_int(-2, 2);
    $y0 = ($h - 6 * $scale) / 2 + random_int(-3, 3);
    foreach (vlm_captcha_glyph($code[$i]) as $line) {
      $points = array();
      for ($p = 0; $p + 1 < count($line); $p += 2) {
        $x = ($line[$p] - 2) * $scale;
        $y = ($line[$p + 1] - 3) * $scale;
        $points[] = array($x0 + 2 * $scale + $x * cos($angle) - $y * sin($angle),
                          $y0 + 3 * $scale + $x * sin($angle) + $y * cos($angle));
      }
      $strokes[] = $points;
    }
  }
  for ($n = 0; $n < 6; $n++) {
    $points = array();
    $x = random_int(0, (int)($w / 3));
    for ($p = 0; $p < 4; $p++, $x += random_int(8, (int)($w / 3))) $points[] = array($x, random_int(2, $h - 2));
    $strokes[] = $points;
  }
  return $strokes;
}

// The captcha picture of a form: a new code kept in the session, drawn as
// strokes with noise (a PNG with gd, an SVG of paths without it).
function vlm_draw_captcha($id) {
  $chars = 'ABCDEFGHJKLMNPRSTUVWXYZ23456789';
  $code = '';
  for ($i = 0; $i < 4; $i++) $code .= $chars[random_int(0, strlen($chars) - 1)];
  $_SESSION[vlm_captcha_key($id)] = $code;
  header('Cache-Control: no-store');
  $w = 100;
  $h = 34;
  $strokes = vlm_captcha_strokes($code, $w, $h);
  if (function_exists('imagecreatetruecolor')) {
    $img = imagecreatetruecolor($w, $h);
    imagefill($img, 0, 0, imagecolorallocate($img, 245, 245, 245));
    for ($n = 0; $n < 60; $n++)
      imagesetpixel($img, random_int(0, $w - 1), random_int(0, $h - 1), imagecolorallocate($img, 150, 150, 170));
    $ink = imagecolorallocate($img, 40, 40, 90);
    imagesetthickness($img, 2);
    foreach ($strokes as $points)
      for ($p = 1; $p < count($points); $p++)
        imageline($img, (int)$points[$p - 1][0], (int)$points[$p - 1][1], (int)$points[$p][0], (int)$points[$p][1], $ink);
    header('Content-Type: image/png');
    imagepng($img);
    imagedestroy($img);
    return;
  }
  header('Content-Type: image/svg+xml');
  echo '<svg xmlns="http://www.w3.org/2000/svg" width="' . $w . '" height="' . $h . '"><rect width="' . $w
     . '" height="' . $h . '" fill="#f5f5f5"/><g fill="none" stroke="#28285a" stroke-width="2" stroke-linecap="round">';
  foreach ($strokes as $points) {
    $d = '';
    foreach ($points as $p => $point) $d .= ($p === 0 ? 'M' : 'L') . round($point[0], 1) . ' ' . round($point[1], 1);
    echo '<path d="' . $d . '"/>';
  }
  echo '</g></svg>';
}

function vlm_captcha_ok($id) {
  $key = vlm_captcha_key($id);
  $given = strtoupper(trim(vlm_field($_POST, 'captchacode')));
  $ok = isset($_SESSION[$key]) && $given !== '' && hash_equals($_SESSION[$key], $given);
  unset($_SESSION[$key]);
  return $ok;
}

// A posted field as text; the choices of a list field joined with ", ".
function vlm_posted($name) {
  if (!isset($_POST[$name])) return '';
  $v = $_POST[$name];
  return is_array($v) ? implode(', ', array_filter($v, 'is_string')) : (string)$v;
}

// The longest values of a form's fields by their types: a text area holds
// a visitor's text, any other field a name, an address or a choice.
function vlm_form_limits($form) {
  $limits = array();
  foreach ($form['types'] as $field => $type) $limits[$field] = $type === 'text' ? VLM_TEXT_MAX : VLM_FIELD_MAX;
  return $limits;
}

function vlm_has_link($s) {
  return preg_match('~(https?://|www\.|<a\s|\[url)~i', $s) === 1;
}

// The checked uploads: name => array(tmp, original name); errors by field.
function vlm_uploads($form, $lang, &$errors) {
  $files = array();
  $allowed = array_filter(array_map('strtolower', explode('|', $form['allowed_ext'])));
  foreach ($_FILES as $field => $file) {
    $names = is_array($file['name']) ? $file['name'] : array($file['name']);
    $tmps = is_array($file['tmp_name']) ? $file['tmp_name'] : array($file['tmp_name']);
    $sizes = is_array($file['size']) ? $file['size'] : array($file['size']);
    foreach ($names as $i => $name) {
      if ($name === '' || !is_uploaded_file($tmps[$i])) continue;
      $ext = strtolower(pathinfo($name, PATHINFO_EXTENSION));
      if (!in_array($ext, $allowed, true)) {
        $errors[$field] = vlm_text($lang, 'file type not allowed', 'This file type is not allowed');
        continue;
      }
      if ($form['max_imagesize'] > 0 && $sizes[$i] > $form['max_imagesize'] * 1024) {
        $errors[$field] = vlm_text($lang, 'file too large', 'The file is too large');
        continue;
      }
      $files[] = array($tmps[$i], basename($name), $field);
    }
  }
  foreach ($form['required_uploads'] as $field) {
    $found = false;
    foreach ($files as $f) if ($f[2] === $field) $found = true;
    if (!$found && !isset($errors[$field])) $errors[$field] = vlm_text($lang, 'required', 'This field is required');
  }
  return $files;
}

// The posted fields checked against the form's rules; errors by field name.
function vlm_validate($form, $lang) {
  $errors = array();
  foreach ($form['required'] as $field) {
    if (trim(vlm_posted($field)) === '' && !in_array($field, $form['required_uploads'], true))
      $errors[$field] = vlm_text($lang, 'required', 'This field is required');
  }
  foreach ($form['mail_fields'] as $field) {
    $v = trim(vlm_posted($field));
    if ($v !== '' && vlm_valid_address($v) === '')
      $errors[$field] = vlm_text($lang, 'email not valid', 'Please enter a valid e-mail address');
  }
  if ($form['forbid_urls'] === 'TRUE') {
    foreach ($form['labels'] as $field => $label) {
      if (vlm_has_link(vlm_posted($field))) $errors[$field] = vlm_text($lang, 'links not allowed', 'Links are not allowed');
    }
  }
  if ($form['captcha'] && !vlm_captcha_ok($form['id']))
    $errors['captchacode'] = vlm_text($lang, 'wrong captcha', 'The code you entered is wrong');
  return $errors;
}

// The posted fields as "label: value" lines.
function vlm_field_lines($form) {
  $lines = array();
  foreach ($form['labels'] as $field => $label) {
    $lines[] = html_entity_decode($label, ENT_QUOTES, 'UTF-8') . ': ' . vlm_posted($field);
  }
  return implode("\r\n", $lines);
}

// The macros of the form's mails: %FORM_DATA% the posted fields, %field%
// each field's value, and what every owner's mail of the site fills.
function vlm_form_macros($form) {
  $values = array();
  foreach ($form['labels'] as $field => $label) $values[$field] = vlm_posted($field);
  return vlm_posts_mail_macros($values, 'Request form', vlm_field_lines($form));
}

function vlm_send($to, $from, $replyTo, $bcc, $subject, $body, $files) {
  if ($to === '') return false;
  $headers = array();
  if ($from !== '') $headers[] = 'From: ' . $from;
  if ($replyTo !== '') $headers[] = 'Reply-To: ' . $replyTo;
  if ($bcc !== '') $headers[] = 'Bcc: ' . $bcc;
  $headers[] = 'MIME-Version: 1.0';
  if (count($files) === 0) {
    $headers[] = 'Content-Type: text/plain; charset=UTF-8';
    return @mail($to, vlm_encode_header($subject), $body, implode("\r\n", $headers));
  }
  $boundary = 'vlm' . bin2hex(random_bytes(12));
  $headers[] = 'Content-Type: multipart/mixed; boundary="' . $boundary . '"';
  $message = '--' . $boundary . "\r\nContent-Type: text/plain; charset=UTF-8\r\n\r\n" . $body . "\r\n";
  foreach ($files as $f) {
    $name = preg_replace('/[^A-Za-z0-9._-]/', '_', $f[1]);
    $message .= '--' . $boundary . "\r\nContent-Type: application/octet-stream; name=\"" . $name . "\"\r\n"
              . "Content-Transfer-Encoding: base64\r\nContent-Disposition: attachment; filename=\"" . $name . "\"\r\n\r\n"
              . chunk_split(base64_encode(file_get_contents($f[0]))) . "\r\n";
  }
  $message .= '--' . $boundary . "--\r\n";
  return @mail($to, vlm_encode_header($subject), $message, implode("\r\n", $headers));
}

function vlm_answer($ok, $errors, $message, $redirect) {
  $ajax = isset($_SERVER['HTTP_X_REQUESTED_WITH']) && strtolower($_SERVER['HTTP_X_REQUESTED_WITH']) === 'xmlhttprequest';
  if ($ajax) {
    header('Content-Type: application/json; charset=UTF-8');
    echo json_encode(array('ok' => $ok, 'errors' => $errors, 'message' => $message, 'redirect' => $redirect));
    return;
  }
  if ($ok && $redirect !== '') {
    header('Location: ' . vlm_header_value($redirect));
    return;
  }
  $body = '<p>' . nl2br(vlm_html($message)) . '</p>';
  foreach ($errors as $field => $error) $body .= '<p>' . vlm_html($field) . ': ' . vlm_html($error) . '</p>';
  vlm_answer_page($message, $body . '<p><a href="javascript:history.back()">&laquo;</a></p>');
}

// The page a form's answers stand in (the form's own page, "" where it has
// none) and its charset, kept once from the form of the handler that runs.
function vlm_answer_frame($form = null) {
  static $kept = array('frame' => '', 'encoding' => 'UTF-8');
  if ($form !== null) {
    $encoding = isset($form['encoding']) ? (string)$form['encoding'] : '';
    $kept = array('frame' => isset($form['frame']) ? (string)$form['frame'] : '',
                  'encoding' => preg_match('/^[A-Za-z0-9_.:-]{1,40}$/', $encoding) ? $encoding : 'UTF-8');
  }
  return $kept;
}

// Body (HTML) in place of the content of the form's page, inside the site's
// header, menu and footer; a plain page titled Title without one.
function vlm_answer_page($title, $body) {
  $page = vlm_answer_frame();
  header('Content-Type: text/html; charset=' . $page['encoding']);
  vlm_page_print_frame(vlm_page_frame_without_form(vlm_page_frame($page['frame'])),
                       function ($content) use ($body) { return $body; }, $title, '', $page['encoding']);
}

function vlm_mail_run($form, $lang) {
  vlm_answer_frame($form);
  if (isset($_GET['action']) && $_GET['action'] === 'drawcaptcha') {
    vlm_draw_captcha($form['id']);
    return;
  }
  if (!vlm_is_post()) {
    vlm_answer(false, array(), '', '');
    return;
  }
  if (!vlm_post_fits(vlm_form_limits($form))) {
    vlm_answer(false, array(), vlm_text($lang, 'too long', 'Your message is too long. Please shorten it.'), '');
    return;
  }
  $errors = vlm_validate($form, $lang);
  $files = vlm_uploads($form, $lang, $errors);
  if (count($errors) > 0) {
    $list = implode("\r\n", array_values($errors));
    vlm_answer(false, $errors, str_replace('%ERRORS%', $list, $form['validation_body']), '');
    return;
  }
  $visitor = $form['email_field'] !== '' ? vlm_valid_address(vlm_posted($form['email_field'])) : '';
  $from = vlm_valid_address($form['from']);
  $macros = vlm_form_macros($form);
  $sent = vlm_send(vlm_address_list($form['to']), $from !== '' ? $from : $visitor, $visitor, vlm_address_list($form['bcc']),
                   strtr($form['subject'], vlm_posts_one_line($macros)), vlm_posts_owner_text($form['main_message'], $macros),
                   $files);
  // One reply to the checked address of the visitor. It carries the owner's
  // text only: filled with posted values it would let anyone mail their own
  // text to any address through the site.
  if ($sent && $form['reply'] && $visitor !== '' && $form['reply_message'] !== '')
    vlm_send($visitor, $from, '', '', $form['reply_subject'], $form['reply_message'], array());
  if (!$sent) {
    vlm_answer(false, array(), vlm_text($lang, 'sending failed', 'The message could not be sent.'), '');
    return;
  }
  vlm_answer(true, array(), $form['submit_body'], $form['submit_url']);
}
