<?php
// Helpers the back-end scripts share: data files, output escaping and the
// administrator's session. Data files are PHP files that stop at once when
// requested over the web; their JSON follows the first line.

function vlm_data_folder()
{
  return dirname(__FILE__) . '/../vlm_data/';
}

function vlm_read_data($file, $default = array())
{
  if (!is_file($file)) return $default;
  $text = (string)@file_get_contents($file);
  $at = strpos($text, "\n");
  if ($at === false) return $default;
  $data = json_decode(substr($text, $at + 1), true);
  return is_array($data) ? $data : $default;
}

// Changes a data file under an exclusive lock held across reading and
// writing: Change gets the data and returns the new data, or false to leave
// the file as it is. The new data, or false when nothing was written.
// The new text goes to a temporary file renamed over the data file, so a
// reader without the lock sees the old or the new data, never a file being
// rewritten.
function vlm_update_data($file, $change)
{
  $handle = vlm_lock_data($file);
  if ($handle === false) return false;
  $text = stream_get_contents($handle);
  $at = strpos($text, "\n");
  $stored = $at === false ? '' : trim(substr($text, $at + 1));
  $data = $stored === '' ? array() : json_decode($stored, true);
  // A file this script cannot read is left alone rather than overwritten.
  $data = is_array($data) ? $change($data) : false;
  // Bytes that are no UTF-8 are replaced rather than losing the whole file.
  $json = $data === false ? false : json_encode($data, JSON_INVALID_UTF8_SUBSTITUTE);
  $written = $json !== false && vlm_replace_data($file, $handle, "<?php exit; ?>\n" . $json);
  flock($handle, LOCK_UN);
  fclose($handle);
  return $written ? $data : false;
}

// The data file opened (made when missing) and locked for writing, or
// false. A writer renames a new file over the old one, so a lock taken on
// the file that was there before counts only while the name still leads to
// it; otherwise the file now there is locked instead.
function vlm_lock_data($file)
{
  for ($try = 0; $try < 100; ++$try) {
    $handle = @fopen($file, 'c+');
    if ($handle === false) return false;
    if (!flock($handle, LOCK_EX)) {
      fclose($handle);
      return false;
    }
    clearstatcache(true, $file);
    $locked = fstat($handle);
    $named = @stat($file);
    if ($named !== false && $locked['ino'] === $named['ino'] && $locked['dev'] === $named['dev']) return $handle;
    flock($handle, LOCK_UN);
    fclose($handle);
  }
  return false;
}

// Writes Text to a temporary file beside File (with File's permissions) and
// renames it over File, whose open Handle tells those permissions. The
// temporary file is a PHP file that stops at once, as the data file is,
// should it ever be left behind.
function vlm_replace_data($file, $handle, $text)
{
  $temp = $file . '.' . bin2hex(random_bytes(6)) . '.tmp.php';
  $out = @fopen($temp, 'x');
  if ($out === false) return false;
  $ok = fwrite($out, $text) === strlen($text) && fflush($out);
  fclose($out);
  $mode = fstat($handle);
  if ($ok) @chmod($temp, $mode['mode'] & 0777);
  if ($ok && @rename($temp, $file)) return true;
  @unlink($temp);
  return false;
}

function vlm_html($text)
{
  return htmlspecialchars((string)$text, ENT_QUOTES, 'UTF-8');
}

// Whether the request posts a form (false on the command line).
function vlm_is_post()
{
  return isset($_SERVER['REQUEST_METHOD']) && $_SERVER['REQUEST_METHOD'] === 'POST';
}

function vlm_request($name, $default = '')
{
  return vlm_field($_REQUEST, $name, $default);
}

// Field Name of Fields ($_POST, $_GET…) as text; Default when it is missing
// or no text (a field sent as "name[]=" is a list).
function vlm_field($fields, $name, $default = '')
{
  return isset($fields[$name]) && is_string($fields[$name]) ? $fields[$name] : $default;
}

// The longest value a field of a request may hold, in bytes: a name, an
// address, a title or a choice; a visitor's text; the administrator's HTML
// of a page.
define('VLM_FIELD_MAX', 400);
define('VLM_TEXT_MAX', 65536);
define('VLM_HTML_MAX', 1048576);

// Whether every field of the request (query and post) keeps within its
// longest value: Limits gives it by field name, any other field keeps within
// VLM_FIELD_MAX; the values of a list are checked one by one. A script takes
// a post only when it fits, so nothing longer is ever stored or mailed.
function vlm_post_fits($limits = array())
{
  foreach (array($_GET, $_POST) as $fields)
    foreach ($fields as $name => $value)
      if (!vlm_value_fits($value, isset($limits[$name]) ? (int)$limits[$name] : VLM_FIELD_MAX)) return false;
  return true;
}

function vlm_value_fits($value, $max)
{
  if (!is_array($value)) return strlen((string)$value) <= $max;
  foreach ($value as $one)
    if (!vlm_value_fits($one, $max)) return false;
  return true;
}

// The session's cookie holds a visitor's login: a session started over HTTPS
// gets a cookie the browser sends back over HTTPS only, so it never travels
// over plain HTTP to the same host; a site served without TLS keeps a cookie
// it can use.
function vlm_session_start()
{
  if (session_status() !== PHP_SESSION_ACTIVE) {
    session_set_cookie_params(array('httponly' => true, 'samesite' => 'Lax', 'secure' => vlm_request_is_https()));
    session_start();
  }
}

// Whether the request came over HTTPS, as the web server tells it.
function vlm_request_is_https()
{
  $https = isset($_SERVER['HTTPS']) ? strtolower(trim((string)$_SERVER['HTTPS'])) : '';
  return ($https !== '' && $https !== 'off') || (isset($_SERVER['SERVER_PORT']) && (int)$_SERVER['SERVER_PORT'] === 443);
}

function vlm_csrf_token()
{
  vlm_session_start();
  if (empty($_SESSION['vlm_csrf'])) $_SESSION['vlm_csrf'] = bin2hex(random_bytes(16));
  return $_SESSION['vlm_csrf'];
}

function vlm_csrf_ok()
{
  vlm_session_start();
  $sent = vlm_field($_POST, 'csrf');
  return !empty($_SESSION['vlm_csrf']) && hash_equals($_SESSION['vlm_csrf'], $sent);
}

function vlm_admin_logged_in()
{
  vlm_session_start();
  return !empty($_SESSION['vlm_admin']);
}
