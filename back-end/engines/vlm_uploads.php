<?php
// Files the administrator uploads to a page's entries (a blog's files, a
// photoblog's photos, a podcast's audio): checked by type and size, stored
// in the page's data folder under a plain name with an extension of the
// list below only, so that no upload is ever run by the web server
// (.php, .phtml, .htaccess and any other name are refused) and each is served
// with the safe type its extension names. Thumbnails of photos are made with
// GD when the server has it; without GD the page scales the original.
require_once dirname(__FILE__) . '/utils.php';
require_once dirname(__FILE__) . '/vlm_posts.php';

// Extension => type, and what an upload of each kind may be.
function vlm_upload_types()
{
  return array(
    'jpg' => 'image/jpeg', 'jpeg' => 'image/jpeg', 'png' => 'image/png', 'gif' => 'image/gif', 'webp' => 'image/webp',
    'mp3' => 'audio/mpeg', 'm4a' => 'audio/mp4', 'ogg' => 'audio/ogg', 'oga' => 'audio/ogg', 'wav' => 'audio/wav',
    'mp4' => 'video/mp4', 'webm' => 'video/webm',
    'pdf' => 'application/pdf', 'zip' => 'application/zip', 'txt' => 'text/plain', 'csv' => 'text/csv',
    'rtf' => 'application/rtf', 'doc' => 'application/msword', 'xls' => 'application/vnd.ms-excel',
    'ppt' => 'application/vnd.ms-powerpoint',
    'docx' => 'application/vnd.openxmlformats-officedocument.wordprocessingml.document',
    'xlsx' => 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet',
    'pptx' => 'application/vnd.openxmlformats-officedocument.presentationml.presentation',
    'odt' => 'application/vnd.oasis.opendocument.text', 'ods' => 'application/vnd.oasis.opendocument.spreadsheet',
    'odp' => 'application/vnd.oasis.opendocument.presentation');
}

// The largest upload of each kind in bytes.
function vlm_upload_limit($kind)
{
  $limits = array('picture' => 16 * 1024 * 1024, 'audio' => 200 * 1024 * 1024, 'file' => 32 * 1024 * 1024);
  return isset($limits[$kind]) ? $limits[$kind] : 0;
}

// A php.ini size ("8M", "2G", "512K", "1000") in bytes; 0 for none.
function vlm_upload_ini_bytes($name)
{
  $value = trim((string)ini_get($name));
  $bytes = (int)$value;
  // Each unit falls through to the next smaller one.
  switch (strtoupper(substr($value, -1))) {
    case 'G': $bytes *= 1024;
    case 'M': $bytes *= 1024;
    case 'K': $bytes *= 1024;
  }
  return max(0, $bytes);
}

// The largest upload of Kind this server takes: the kind's own limit, or
// the server's largest file or post when smaller (0 there means none).
function vlm_upload_max($kind)
{
  $max = vlm_upload_limit($kind);
  foreach (array('upload_max_filesize', 'post_max_size') as $setting) {
    $server = vlm_upload_ini_bytes($setting);
    if ($server > 0 && $server < $max) $max = $server;
  }
  return $max;
}

// Bytes as people read them: "8 MB", "512 KB".
function vlm_upload_size_text($bytes)
{
  if ($bytes >= 1024 * 1024) return round($bytes / (1024 * 1024), 1) . ' MB';
  return max(1, round($bytes / 1024)) . ' KB';
}

// "Largest file: 8 MB", in the page's Labels.
function vlm_upload_max_text($kind, $labels)
{
  return vlm_posts_label($labels, 'largest file', 'Largest file:') . ' ' . vlm_upload_size_text(vlm_upload_max($kind));
}

// The answer to a file larger than an upload of Kind may be.
function vlm_upload_too_large($kind, $labels)
{
  return vlm_posts_label($labels, 'file too large', 'The file is too large.') . ' ' . vlm_upload_max_text($kind, $labels);
}

// Whether PHP dropped the request's post as larger than post_max_size: it
// then arrives without fields and files, its CSRF token lost with them.
function vlm_upload_post_dropped()
{
  $length = isset($_SERVER['CONTENT_LENGTH']) ? (int)$_SERVER['CONTENT_LENGTH'] : 0;
  $max = vlm_upload_ini_bytes('post_max_size');
  return vlm_is_post() && $max > 0 && $length > $max && count($_POST) === 0 && count($_FILES) === 0;
}

// Whether the bytes at the start of a file (Head) are what its extension
// says; formats with no mark of their own (text, old office files) pass.
function vlm_upload_content_fits($extension, $head, $path)
{
  $type = vlm_upload_types()[$extension];
  if (strpos($type, 'image/') === 0) {
    $info = @getimagesize($path);
    return $info !== false && image_type_to_mime_type($info[2]) === ($extension === 'jpg' ? 'image/jpeg' : $type);
  }
  switch ($extension) {
    case 'mp3': return substr($head, 0, 3) === 'ID3' || (strlen($head) > 1 && ord($head[0]) === 0xFF && (ord($head[1]) & 0xE0) === 0xE0);
    case 'm4a': case 'mp4': return substr($head, 4, 4) === 'ftyp';
    case 'ogg': case 'oga': return substr($head, 0, 4) === 'OggS';
    case 'wav': return substr($head, 0, 4) === 'RIFF' && substr($head, 8, 4) === 'WAVE';
    case 'webm': return substr($head, 0, 4) === "\x1A\x45\xDF\xA3";
    case 'pdf': return substr($head, 0, 5) === '%PDF-';
    case 'zip': case 'docx': case 'xlsx': case 'pptx': case 'odt': case 'ods': case 'odp':
      return substr($head, 0, 4) === "PK\x03\x04";
    default: return true;
  }
}

// The extensions an upload of Kind may have.
function vlm_upload_extensions($kind)
{
  $all = array_keys(vlm_upload_types());
  if ($kind === 'picture') return array('jpg', 'jpeg', 'png', 'gif', 'webp');
  if ($kind === 'audio') return array('mp3', 'm4a', 'ogg', 'oga', 'wav');
  return $all;
}

// The page's upload folder in the site's data folder.
function vlm_upload_folder($pageId)
{
  return vlm_data_folder() . preg_replace('/[^0-9]/', '', (string)$pageId) . '_files/';
}

// The address of a stored upload as the page script sees it (Relative: the
// script's way to the site's root).
function vlm_upload_url($relative, $pageId, $stored)
{
  return $relative . 'vlm_data/' . preg_replace('/[^0-9]/', '', (string)$pageId) . '_files/'
    . implode('/', array_map('rawurlencode', explode('/', $stored)));
}

// Takes the uploaded file of field Name ($_FILES) as Kind ('picture',
// 'audio' or 'file') into Folder: array(name, stored, type, size), null when
// none was sent, or false with the reason in Error, in the page's Labels.
function vlm_upload_take($name, $folder, $kind, &$error, $labels = array())
{
  $error = '';
  if (!isset($_FILES[$name]) || !is_array($_FILES[$name]) || !is_string($_FILES[$name]['name'])
      || $_FILES[$name]['error'] === UPLOAD_ERR_NO_FILE) return null;
  $file = $_FILES[$name];
  if ($file['error'] === UPLOAD_ERR_INI_SIZE || $file['error'] === UPLOAD_ERR_FORM_SIZE
      || (int)$file['size'] > vlm_upload_limit($kind)) {
    $error = vlm_upload_too_large($kind, $labels);
    return false;
  }
  if ($file['error'] !== UPLOAD_ERR_OK || !is_uploaded_file($file['tmp_name'])) {
    $error = vlm_posts_label($labels, 'file not whole', 'The file did not arrive whole. Please try again.');
    return false;
  }
  $original = basename(str_replace('\\', '/', $file['name']));
  $extension = strtolower(pathinfo($original, PATHINFO_EXTENSION));
  $base = substr(preg_replace('/[^A-Za-z0-9_-]+/', '_', pathinfo($original, PATHINFO_FILENAME)), 0, 60);
  $head = (string)@file_get_contents($file['tmp_name'], false, null, 0, 64);
  if (!in_array($extension, vlm_upload_extensions($kind), true) || $base === '' || $base[0] === '.'
      || !vlm_upload_content_fits($extension, $head, $file['tmp_name'])) {
    $error = vlm_posts_label($labels, 'file kind refused', 'This kind of file cannot be uploaded here:') . ' '
      . implode(', ', vlm_upload_extensions($kind)) . '.';
    return false;
  }
  if (!is_dir($folder) && !@mkdir($folder, 0755, true)) {
    $error = vlm_posts_label($labels, 'file not stored', 'The file could not be stored.');
    return false;
  }
  $stored = $base . '.' . $extension;
  for ($n = 2; file_exists($folder . $stored); ++$n) $stored = $base . '-' . $n . '.' . $extension;
  if (!move_uploaded_file($file['tmp_name'], $folder . $stored)) {
    $error = vlm_posts_label($labels, 'file not stored', 'The file could not be stored.');
    return false;
  }
  return array('name' => $original, 'stored' => $stored, 'type' => vlm_upload_types()[$extension],
               'size' => (int)filesize($folder . $stored));
}

// Removes the files of a deleted post (Files: the post's list of uploads)
// from the page's upload folder, with their thumbnails. Only a plain name
// of the folder itself is removed, whatever the stored record says.
function vlm_upload_remove($pageId, $files)
{
  $folder = vlm_upload_folder($pageId);
  $root = realpath($folder);
  if ($root === false || !is_array($files)) return;
  $thumbs = is_dir($folder . 'thumbs') ? (array)scandir($folder . 'thumbs') : array();
  foreach ($files as $file) {
    $stored = is_array($file) && isset($file['stored']) ? (string)$file['stored'] : '';
    if (!preg_match('/^[A-Za-z0-9_-]+\.[a-z0-9]+$/', $stored)) continue;
    $path = $folder . $stored;
    if (is_file($path) && !is_link($path) && dirname((string)realpath($path)) === $root) @unlink($path);
    $thumb = '/^' . preg_quote(pathinfo($stored, PATHINFO_FILENAME), '/') . '_[0-9]+x[0-9]+_[0-9]+\.jpg$/';
    foreach ($thumbs as $name)
      if (preg_match($thumb, (string)$name) && !is_link($folder . 'thumbs/' . $name)) @unlink($folder . 'thumbs/' . $name);
  }
}

// The size of a thumbnail: Scale 1 square of Width, 2 Width by Height, any
// other the picture fitted into Width by Height; array(width, height,
// crop) for a picture of W by H pixels.
function vlm_upload_thumb_size($w, $h, $width, $height, $scale)
{
  $width = max(1, (int)$width);
  $height = max(1, (int)$height);
  if ((int)$scale === 1) return array($width, $width, true);
  if ((int)$scale === 2) return array($width, $height, true);
  $factor = min($width / max(1, $w), $height / max(1, $h), 1);
  return array(max(1, (int)round($w * $factor)), max(1, (int)round($h * $factor)), false);
}

// The thumbnail of a stored picture at the page's size, scale and order of
// settings, made with GD the first time it is asked for: its name in the
// folder, or '' when the server has no GD (the page then scales the
// original).
function vlm_upload_thumb($folder, $stored, $width, $height, $scale)
{
  if (!function_exists('imagecreatefromstring') || !function_exists('imagejpeg')) return '';
  if ((int)$scale === 1) $height = $width;
  $thumb = 'thumbs/' . pathinfo($stored, PATHINFO_FILENAME) . '_' . (int)$width . 'x' . (int)$height . '_' . (int)$scale . '.jpg';
  if (is_file($folder . $thumb)) return $thumb;
  $picture = @imagecreatefromstring((string)@file_get_contents($folder . $stored));
  if ($picture === false) return '';
  $w = imagesx($picture);
  $h = imagesy($picture);
  list($tw, $th, $crop) = vlm_upload_thumb_size($w, $h, $width, $height, $scale);
  // A cropped thumbnail takes the middle of the picture in the thumbnail's proportions.
  $sw = $w;
  $sh = $h;
  if ($crop) {
    if ($w * $th > $h * $tw) $sw = (int)round($h * $tw / $th); else $sh = (int)round($w * $th / $tw);
  }
  $out = imagecreatetruecolor($tw, $th);
  imagefill($out, 0, 0, imagecolorallocate($out, 255, 255, 255));
  imagecopyresampled($out, $picture, 0, 0, (int)(($w - $sw) / 2), (int)(($h - $sh) / 2), $tw, $th, $sw, $sh);
  if (!is_dir($folder . 'thumbs') && !@mkdir($folder . 'thumbs', 0755, true)) return '';
  $temp = $folder . $thumb . '.' . bin2hex(random_bytes(4)) . '.tmp';
  $ok = imagejpeg($out, $temp, 85) && @rename($temp, $folder . $thumb);
  if (!$ok) @unlink($temp);
  return $ok ? $thumb : '';
}
