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

// Changes a data file under an exclusive lock: Change gets the data and
// returns the new data.
function vlm_update_data($file, $change)
{
  $handle = @fopen($file, 'c+');
  if ($handle === false) return false;
  flock($handle, LOCK_EX);
  $text = stream_get_contents($handle);
  $at = strpos($text, "\n");
  $data = $at === false ? null : json_decode(substr($text, $at + 1), true);
  $data = $change(is_array($data) ? $data : array());
  ftruncate($handle, 0);
  rewind($handle);
  fwrite($handle, "<?php exit; ?>\n" . json_encode($data));
  fflush($handle);
  flock($handle, LOCK_UN);
  fclose($handle);
  return $data;
}

function vlm_html($text)
{
  return htmlspecialchars((string)$text, ENT_QUOTES, 'UTF-8');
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
