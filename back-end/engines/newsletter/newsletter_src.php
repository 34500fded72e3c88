<?php
// Shared handling of the site's newsletter forms: subscribe with a
// confirmation link, confirm, unsubscribe with the link every subscriber is
// mailed. Each form's own script (newsletter_*.php beside its page) fills
// $vlm_news and calls vlm_news_run(). Subscribers are kept in the site's
// store, whose changes are locked, so parallel subscriptions are all kept.
// Mailed links start with the site's address from the project, never with
// the Host a request names; nothing changes without the token a link holds.

// The mail helpers (header checks, addresses, captcha, sending, answers)
// are the shared mail script's, installed beside this one.
require_once __DIR__ . '/vlmmail.php';
require_once __DIR__ . '/../documents/vlm_store.php';

function vlm_news_posted($name) {
  return isset($_POST[$name]) ? vlm_field($_POST, $name) : vlm_field($_GET, $name);
}

// The data set of the form: its own, or the linked form's when the posted
// "frmid" names one ("ne" and digits only) whose data exists.
function vlm_news_base($news) {
  $posted = vlm_news_posted('frmid');
  if (preg_match('/^ne[0-9]+$/', $posted) && $posted !== $news['id']
      && is_file($news['data'] . $posted . '_confirmed_sub.vlm.php')) return $posted;
  return preg_replace('/[^A-Za-z0-9_]/', '_', (string)$news['id']);
}

function vlm_news_table($news, $part) { return vlm_news_base($news) . '_' . $part; }

function vlm_news_find($news, $part, $field, $value) {
  if ($value === '') return null;
  foreach (vlm_store()->records(vlm_news_table($news, $part)) as $r) {
    $own = isset($r[$field]) ? (string)$r[$field] : '';
    if ($field === 'email' ? strcasecmp($own, $value) === 0 : ($own !== '' && hash_equals($own, $value))) return $r;
  }
  return null;
}

// The address of one of the form's pages for a mailed link: the site's
// address followed by this script's place in the site, and Query.
function vlm_news_link($news, $query) {
  $root = realpath(__DIR__ . '/..');
  $script = realpath(isset($_SERVER['SCRIPT_FILENAME']) ? $_SERVER['SCRIPT_FILENAME'] : '');
  if ($news['site_url'] === '' || $root === false || $script === false || strpos($script, $root . '/') !== 0) return '';
  $path = str_replace('%2F', '/', rawurlencode(substr($script, strlen($root) + 1)));
  return rtrim($news['site_url'], '/') . '/' . $path . '?' . $query . '&frmid=' . rawurlencode(vlm_news_base($news));
}

function vlm_news_subscribe($news, $lang) {
  $errors = array();
  foreach ($news['required'] as $field)
    if (trim(vlm_news_posted($field)) === '') $errors[$field] = vlm_text($lang, 'required', 'This field is required');
  $field = $news['email_field'] !== '' ? $news['email_field'] : 'email';
  $email = vlm_valid_address(vlm_news_posted($field));
  if ($email === '') $errors[$field] = vlm_text($lang, 'email not valid', 'Please enter a valid e-mail address');
  if ($news['captcha'] && !vlm_captcha_ok(vlm_news_base($news)))
    $errors['captchacode'] = vlm_text($lang, 'wrong captcha', 'The code you entered is wrong');
  if (count($errors) > 0) {
    vlm_answer(false, $errors, str_replace('%ERRORS%', implode("\r\n", $errors), $news['validation_body']), '');
    return;
  }
  if (vlm_news_find($news, 'confirmed_sub', 'email', $email) !== null) {
    vlm_answer(false, array(), vlm_text($lang, 'already subscribed', 'This address is subscribed already.'), '');
    return;
  }
  $token = bin2hex(random_bytes(16));
  $link = vlm_news_link($news, 'action=confirm&id=' . $token);
  if ($link === '') {
    // Without the site's address no confirming link can be mailed.
    vlm_answer(false, array(), vlm_text($lang, 'cannot confirm', 'Subscriptions cannot be confirmed on this site yet.'), '');
    return;
  }
  $fields = array();
  foreach ($news['labels'] as $name => $label) $fields[$name] = vlm_news_posted($name);
  $record = array('email' => $email, 'token' => $token, 'time' => time(), 'fields' => $fields);
  if (vlm_store()->put(vlm_news_table($news, 'unconfirmed_sub'), $record, 'email') === false) {
    vlm_answer(false, array(), vlm_text($lang, 'not stored', 'The subscription could not be stored. Please try again later.'), '');
    return;
  }
  $body = str_replace('##', "\r\n", $news['subscribe_message']);
  $body = strpos($body, '%CONFIRMLINK%') !== false ? str_replace('%CONFIRMLINK%', $link, $body) : $body . "\r\n\r\n" . $link;
  vlm_send($email, vlm_valid_address($news['from']), '', '', vlm_news_subject($news, $lang, 'subscribe'), $body, array());
  vlm_answer(true, array(), $news['submit_subscribe'] !== '' ? $news['submit_subscribe']
                                  : vlm_text($lang, 'confirm', 'Please confirm your subscription.'), '');
}

function vlm_news_confirm($news, $lang) {
  $record = vlm_news_find($news, 'unconfirmed_sub', 'token', vlm_news_posted('id'));
  if ($record === null) {
    vlm_answer(false, array(), vlm_text($lang, 'not subscribed', 'This address is not subscribed.'), '');
    return;
  }
  // The confirmed record gets a token of its own: the one its unsubscribe link holds.
  $pending = $record['id'];
  $record['token'] = bin2hex(random_bytes(16));
  $record['time'] = time();
  unset($record['id']);
  if (vlm_store()->put(vlm_news_table($news, 'confirmed_sub'), $record, 'email') === false) {
    vlm_answer(false, array(), vlm_text($lang, 'not stored', 'The subscription could not be stored. Please try again later.'), '');
    return;
  }
  vlm_store()->remove(vlm_news_table($news, 'unconfirmed_sub'), $pending);
  $values = array_merge(array('email' => $record['email']), (array)$record['fields']);
  $notice = vlm_posts_owner_text($news['main_message'], vlm_posts_mail_macros($values, 'Newsletter', vlm_posts_value_lines($values)));
  vlm_send(vlm_address_list($news['to']), vlm_valid_address($news['from']), $record['email'], '', vlm_news_subject($news, $lang, 'reply'),
           $notice, array());
  $unsubscribe = vlm_news_link($news, 'action=unsubscribe&id=' . $record['token']);
  vlm_send($record['email'], vlm_valid_address($news['from']), '', '', vlm_news_subject($news, $lang, 'subscribe'),
           vlm_text($lang, 'confirmed', 'Your subscription is confirmed.') . "\r\n\r\n"
           . vlm_text($lang, 'unsubscribe link', 'To unsubscribe, open this address:') . "\r\n" . $unsubscribe, array());
  vlm_answer(true, array(), vlm_text($lang, 'confirmed', 'Your subscription is confirmed.'), '');
}

// A mail's subject: the page's own, else the label set's default, so no mail
// goes out with an empty Subject.
function vlm_news_subject($news, $lang, $kind) {
  $own = trim((string)$news[$kind === 'reply' ? 'reply_subject' : 'subject_' . $kind]);
  if ($own !== '') return $own;
  $defaults = array('subscribe' => 'Please confirm your subscription', 'unsubscribe' => 'Your subscription',
                    'reply' => 'New newsletter subscription');
  return vlm_text($lang, 'subject ' . $kind, $defaults[$kind]);
}

// Unsubscribing: the mailed link shows a button that posts its token; an
// address alone only gets the subscriber a mail with that link.
function vlm_news_unsubscribe($news, $lang) {
  $title = vlm_text($lang, 'unsubscribe', 'Unsubscribe');
  $token = vlm_news_posted('id');
  $base = '<input type="hidden" name="frmid" value="' . vlm_html(vlm_news_base($news)) . '">'
        . '<input type="hidden" name="csrf" value="' . vlm_html(vlm_csrf_token()) . '">';
  if (!vlm_is_post()) {
    $inputs = $token !== '' ? '<input type="hidden" name="id" value="' . vlm_html($token) . '">'
                            : '<input type="email" name="email" required> ';
    vlm_answer_page($title, '<form method="post" action="?action=unsubscribe">' . $base . $inputs
                         . '<input type="submit" value="' . vlm_html($title) . '"></form>');
    return;
  }
  if (!vlm_csrf_ok()) {
    vlm_answer(false, array(), vlm_text($lang, 'form expired', 'The form has expired. Please try again.'), '');
    return;
  }
  if ($token === '') {
    $record = vlm_news_find($news, 'confirmed_sub', 'email', vlm_valid_address(vlm_news_posted('email')));
    if ($record !== null) {
      vlm_send($record['email'], vlm_valid_address($news['from']), '', '', vlm_news_subject($news, $lang, 'unsubscribe'),
               vlm_text($lang, 'unsubscribe link', 'To unsubscribe, open this address:') . "\r\n"
               . vlm_news_link($news, 'action=unsubscribe&id=' . $record['token']), array());
    }
    // The same answer whether the address is subscribed or not.
    vlm_answer(true, array(), vlm_text($lang, 'link sent', 'If the address is subscribed, a mail with a link to unsubscribe is on its way.'), '');
    return;
  }
  $record = vlm_news_find($news, 'confirmed_sub', 'token', $token);
  if ($record === null) {
    vlm_answer(false, array(), vlm_text($lang, 'not subscribed', 'This address is not subscribed.'), '');
    return;
  }
  if (!vlm_store()->remove(vlm_news_table($news, 'confirmed_sub'), $record['id'])) {
    vlm_answer(false, array(), vlm_text($lang, 'not stored', 'The change could not be stored. Please try again later.'), '');
    return;
  }
  vlm_store()->put(vlm_news_table($news, 'unsubscribed'), array('email' => $record['email'], 'time' => time()), 'email');
  vlm_send($record['email'], vlm_valid_address($news['from']), '', '', vlm_news_subject($news, $lang, 'unsubscribe'),
           str_replace('##', "\r\n", $news['unsubscribe_message']), array());
  vlm_answer(true, array(), $news['submit_unsubscribe'] !== '' ? $news['submit_unsubscribe']
                                 : vlm_text($lang, 'unsubscribed', 'You have been unsubscribed.'), '');
}

function vlm_news_run($news, $lang) {
  vlm_answer_frame($news);
  if (!vlm_post_fits(vlm_form_limits($news))) {
    vlm_answer(false, array(), vlm_text($lang, 'too long', 'Your message is too long. Please shorten it.'), '');
    return;
  }
  $action = vlm_news_posted('action');
  if ($action === 'drawcaptcha') vlm_draw_captcha(vlm_news_base($news));
  elseif ($action === 'confirm') vlm_news_confirm($news, $lang);
  elseif ($action === 'unsubscribe') vlm_news_unsubscribe($news, $lang);
  elseif (vlm_is_post()) vlm_news_subscribe($news, $lang);
  else vlm_answer(false, array(), '', '');
}
