<?php
// Helpers the back-end scripts share: data files, output escaping and the
// administrator's session. Data files are PHP files that stop at once when
// requested over the web; their JSON follows the first line.

if (!function_exists('vlm_read_data')) {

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
function vlm_update_data($file, $change)
{
  $handle = @fopen($file, 'c+');
  if ($handle === false) return false;
  if (!flock($handle, LOCK_EX)) {
    fclose($handle);
    return false;
  }
  $text = stream_get_contents($handle);
  $at = strpos($text, "\n");
  $stored = $at === false ? '' : trim(substr($text, $at + 1));
  $data = $stored === '' ? array() : json_decode($stored, true);
  // A file this script cannot read is left alone rather than overwritten.
  $data = is_array($data) ? $change($data) : false;
  $written = false;
  // Bytes that are no UTF-8 are replaced rather than losing the whole file.
  $json = $data === false ? false : json_encode($data, JSON_INVALID_UTF8_SUBSTITUTE);
  if ($json !== false) {
    $text = "<?php exit; ?>\n" . $json;
    $written = ftruncate($handle, 0) && rewind($handle) && fwrite($handle, $text) === strlen($text) && fflush($handle);
  }
  flock($handle, LOCK_UN);
  fclose($handle);
  return $written ? $data : false;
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
  return isset($_REQUEST[$name]) && is_string($_REQUEST[$name]) ? $_REQUEST[$name] : $default;
}

function vlm_session_start()
{
  if (session_status() !== PHP_SESSION_ACTIVE) {
    session_set_cookie_params(array('httponly' => true, 'samesite' => 'Lax'));
    session_start();
  }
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
  $sent = isset($_POST['csrf']) ? (string)$_POST['csrf'] : '';
  return !empty($_SESSION['vlm_csrf']) && hash_equals($_SESSION['vlm_csrf'], $sent);
}

function vlm_admin_logged_in()
{
  vlm_session_start();
  return !empty($_SESSION['vlm_admin']);
}

}
