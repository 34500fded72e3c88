<?php
// Sending the site's mails. Addresses and subjects that would carry a line
// break into the mail headers are refused, so no visitor can add headers.

function vlm_header_safe($text)
{
  return strpbrk((string)$text, "\r\n\0") === false;
}

function vlm_send_mail($to, $subject, $body, $from = '', $replyTo = '')
{
  foreach (array($to, $subject, $from, $replyTo) as $value)
    if (!vlm_header_safe($value)) return false;
  if (!filter_var($to, FILTER_VALIDATE_EMAIL)) return false;
  if ($replyTo !== '' && !filter_var($replyTo, FILTER_VALIDATE_EMAIL)) return false;
  $headers = array('MIME-Version: 1.0', 'Content-Type: text/plain; charset=utf-8');
  if ($from !== '' && filter_var($from, FILTER_VALIDATE_EMAIL)) $headers[] = 'From: ' . $from;
  if ($replyTo !== '') $headers[] = 'Reply-To: ' . $replyTo;
  $encoded = '=?UTF-8?B?' . base64_encode($subject) . '?=';
  return mail($to, $encoded, $body, implode("\r\n", $headers));
}
