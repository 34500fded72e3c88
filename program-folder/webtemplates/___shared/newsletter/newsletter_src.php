<?php
// Shared handling of the site's newsletter forms: subscribe with a
// confirmation link, confirm, unsubscribe. Each form's own script
// (newsletter_*.php beside its page) fills $vlm_news and calls
// vlm_news_run(). Subscribers are kept in the form's data files in vlm_data/
// or, with $vlm_news['storage'] 'mysql', in a database table through
// prepared statements. Posted values are outside input: addresses are
// validated, header lines refuse line breaks, output is escaped.

// The mail helpers (header checks, addresses, captcha, sending, answers)
// are the shared mail script's, installed beside this one.
require_once __DIR__ . '/vlmmail.php';

function vlm_news_posted($name) {
  $v = isset($_POST[$name]) ? $_POST[$name] : (isset($_GET[$name]) ? $_GET[$name] : '');
  return is_array($v) ? implode(', ', array_map('strval', $v)) : (string)$v;
}

// The data set of the form: its own, or the linked form's when the posted
// "frmid" names one ("ne" and digits only) whose data exists.
function vlm_news_base($news) {
  $posted = vlm_news_posted('frmid');
  if (preg_match('/^ne[0-9]+$/', $posted) && $posted !== $news['id']
      && is_file($news['data'] . $posted . '_confirmed_sub.vlm.php')) return $posted;
  return preg_replace('/[^A-Za-z0-9_]/', '_', (string)$news['id']);
}

// File storage: one JSON record a line behind a line that stops a direct
// request from showing the file.
function vlm_news_file($news, $part) { return $news['data'] . vlm_news_base($news) . '_' . $part . '.vlm.php'; }

function vlm_news_read($news, $part) {
  $records = array();
  $file = vlm_news_file($news, $part);
  if (!is_file($file)) return $records;
  foreach (file($file, FILE_IGNORE_NEW_LINES | FILE_SKIP_EMPTY_LINES) as $line) {
    $r = json_decode($line, true);
    if (is_array($r) && isset($r['email'])) $records[] = $r;
  }
  return $records;
}

function vlm_news_write($news, $part, $records) {
  $text = "<?php exit; ?>\n";
  foreach ($records as $r) $text .= json_encode($r) . "\n";
  $file = vlm_news_file($news, $part);
  $temp = $file . '.' . bin2hex(random_bytes(4)) . '.tmp';
  if (file_put_contents($temp, $text, LOCK_EX) === false) return false;
  return rename($temp, $file);
}

function vlm_news_db($news) {
  static $db = null;
  if ($db !== null) return $db;
  $settings = is_file($news['data'] . 'db_settings.php') ? include $news['data'] . 'db_settings.php' : array();
  $db = new PDO('mysql:host=' . $settings['host'] . ';dbname=' . $settings['database'] . ';charset=utf8mb4',
                $settings['user'], $settings['password'], array(PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION));
  $db->exec('CREATE TABLE IF NOT EXISTS vlm_newsletter (form VARCHAR(64) NOT NULL, part VARCHAR(32) NOT NULL, '
          . 'email VARCHAR(255) NOT NULL, record TEXT NOT NULL, PRIMARY KEY (form, part, email))');
  return $db;
}

function vlm_news_find($news, $part, $email) {
  if ($news['storage'] === 'mysql') {
    $q = vlm_news_db($news)->prepare('SELECT record FROM vlm_newsletter WHERE form=? AND part=? AND email=?');
    $q->execute(array(vlm_news_base($news), $part, $email));
    $row = $q->fetchColumn();
    return $row === false ? null : json_decode($row, true);
  }
  foreach (vlm_news_read($news, $part) as $r) if (strcasecmp($r['email'], $email) === 0) return $r;
  return null;
}

function vlm_news_find_token($news, $token) {
  if ($news['storage'] === 'mysql') {
    $q = vlm_news_db($news)->prepare('SELECT record FROM vlm_newsletter WHERE form=? AND part=?');
    $q->execute(array(vlm_news_base($news), 'unconfirmed_sub'));
    while (($row = $q->fetchColumn()) !== false) {
      $r = json_decode($row, true);
      if (is_array($r) && hash_equals($r['token'], $token)) return $r;
    }
    return null;
  }
  foreach (vlm_news_read($news, 'unconfirmed_sub') as $r) if (hash_equals($r['token'], $token)) return $r;
  return null;
}

function vlm_news_put($news, $part, $record) {
  vlm_news_remove($news, $part, $record['email']);
  if ($news['storage'] === 'mysql') {
    $q = vlm_news_db($news)->prepare('INSERT INTO vlm_newsletter (form, part, email, record) VALUES (?, ?, ?, ?)');
    return $q->execute(array(vlm_news_base($news), $part, $record['email'], json_encode($record)));
  }
  $records = vlm_news_read($news, $part);
  $records[] = $record;
  return vlm_news_write($news, $part, $records);
}

function vlm_news_remove($news, $part, $email) {
  if ($news['storage'] === 'mysql') {
    $q = vlm_news_db($news)->prepare('DELETE FROM vlm_newsletter WHERE form=? AND part=? AND email=?');
    return $q->execute(array(vlm_news_base($news), $part, $email));
  }
  $kept = array();
  foreach (vlm_news_read($news, $part) as $r) if (strcasecmp($r['email'], $email) !== 0) $kept[] = $r;
  return vlm_news_write($news, $part, $kept);
}

function vlm_news_address_of_post($news) {
  $field = $news['email_field'] !== '' ? $news['email_field'] : 'email';
  return vlm_valid_address(vlm_news_posted($field));
}

function vlm_news_subscribe($news, $lang) {
  $errors = array();
  foreach ($news['required'] as $field)
    if (trim(vlm_news_posted($field)) === '') $errors[$field] = vlm_text($lang, 'required', 'This field is required');
  $email = vlm_news_address_of_post($news);
  if ($email === '') {
    $errors[$news['email_field'] !== '' ? $news['email_field'] : 'email'] =
        vlm_text($lang, 'email not valid', 'Please enter a valid e-mail address');
  }
  if ($news['captcha'] && !vlm_captcha_ok(vlm_news_base($news)))
    $errors['captchacode'] = vlm_text($lang, 'wrong captcha', 'The code you entered is wrong');
  if (count($errors) > 0) {
    vlm_answer(false, $errors, str_replace('%ERRORS%', implode("\r\n", $errors), $news['validation_body']), '');
    return;
  }
  if (vlm_news_find($news, 'confirmed_sub', $email) !== null) {
    vlm_answer(false, array(), vlm_text($lang, 'already subscribed', 'This address is subscribed already.'), '');
    return;
  }
  $fields = array();
  foreach ($news['labels'] as $field => $label) $fields[$field] = vlm_news_posted($field);
  $token = bin2hex(random_bytes(16));
  vlm_news_put($news, 'unconfirmed_sub', array('email' => $email, 'token' => $token, 'time' => time(), 'fields' => $fields));
  $scheme = (!empty($_SERVER['HTTPS']) && $_SERVER['HTTPS'] !== 'off') ? 'https' : 'http';
  $host = preg_replace('/[^A-Za-z0-9.:\-\[\]]/', '', isset($_SERVER['HTTP_HOST']) ? $_SERVER['HTTP_HOST'] : 'localhost');
  $link = $scheme . '://' . $host . strtok($_SERVER['REQUEST_URI'], '?') . '?action=confirm&id=' . $token
        . '&frmid=' . rawurlencode(vlm_news_base($news));
  $body = str_replace('##', "\r\n", $news['subscribe_message']);
  $body = (strpos($body, '%CONFIRMLINK%') !== false) ? str_replace('%CONFIRMLINK%', $link, $body) : $body . "\r\n\r\n" . $link;
  vlm_send($email, vlm_valid_address($news['from']), '', '', $news['subject_subscribe'], $body, array());
  $notice = $news['main_message'] . "\r\n\r\n" . $email;
  foreach ($fields as $field => $value) $notice .= "\r\n" . $field . ': ' . $value;
  vlm_send(vlm_address_list($news['to']), vlm_valid_address($news['from']), $email, '', $news['reply_subject'], $notice, array());
  vlm_answer(true, array(), $news['submit_subscribe'] !== '' ? $news['submit_subscribe']
                                  : vlm_text($lang, 'confirm', 'Please confirm your subscription.'), '');
}

function vlm_news_confirm($news, $lang) {
  $record = vlm_news_find_token($news, vlm_news_posted('id'));
  if ($record === null) {
    vlm_answer(false, array(), vlm_text($lang, 'not subscribed', 'This address is not subscribed.'), '');
    return;
  }
  vlm_news_remove($news, 'unconfirmed_sub', $record['email']);
  unset($record['token']);
  vlm_news_put($news, 'confirmed_sub', $record);
  vlm_answer(true, array(), vlm_text($lang, 'confirmed', 'Your subscription is confirmed.'), '');
}

function vlm_news_unsubscribe($news, $lang) {
  $email = vlm_news_address_of_post($news);
  if ($email === '') {
    $field = vlm_html($news['email_field'] !== '' ? $news['email_field'] : 'email');
    header('Content-Type: text/html; charset=UTF-8');
    echo '<!DOCTYPE html><html><head><meta charset="UTF-8"><title>' . vlm_html(vlm_text($lang, 'unsubscribe', 'Unsubscribe'))
       . '</title></head><body><form method="post" action=""><input type="hidden" name="frmid" value="'
       . vlm_html(vlm_news_base($news)) . '"><input type="email" name="' . $field . '"> <input type="submit" value="'
       . vlm_html(vlm_text($lang, 'unsubscribe', 'Unsubscribe')) . '"></form></body></html>';
    return;
  }
  if (vlm_news_find($news, 'confirmed_sub', $email) === null) {
    vlm_answer(false, array(), vlm_text($lang, 'not subscribed', 'This address is not subscribed.'), '');
    return;
  }
  vlm_news_remove($news, 'confirmed_sub', $email);
  vlm_news_put($news, 'unsubscribed', array('email' => $email, 'time' => time()));
  vlm_send($email, vlm_valid_address($news['from']), '', '', $news['subject_unsubscribe'],
           str_replace('##', "\r\n", $news['unsubscribe_message']), array());
  vlm_answer(true, array(), $news['submit_unsubscribe'] !== '' ? $news['submit_unsubscribe']
                                 : vlm_text($lang, 'unsubscribed', 'You have been unsubscribed.'), '');
}

function vlm_news_run($news, $lang) {
  $action = vlm_news_posted('action');
  if ($action === 'drawcaptcha') vlm_draw_captcha(vlm_news_base($news));
  elseif ($action === 'confirm') vlm_news_confirm($news, $lang);
  elseif ($action === 'unsubscribe') vlm_news_unsubscribe($news, $lang);
  elseif ($_SERVER['REQUEST_METHOD'] === 'POST') vlm_news_subscribe($news, $lang);
  else vlm_answer(false, array(), '', '');
}
