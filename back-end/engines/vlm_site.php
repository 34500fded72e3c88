<?php
// The site's own address, for the absolute links of feeds, their caches and
// the mails that tell the owner of a post or an order. It is the address the
// project names (the build writes it into vlm_data/vlm_site.php), never a
// request's Host header: that names whatever the sender likes, and an answer
// kept for later readers or a mail to the owner must not carry it. A site
// without an address links from its root ("/en/91_blog.php").

// "https://www.example.com/" with its final "/", or "" when the project
// names no web address.
function vlm_site_address()
{
  static $address = null;
  if ($address !== null) return $address;
  $vlm_site = null;
  $file = dirname(__FILE__) . '/../vlm_data/vlm_site.php';
  if (is_file($file)) include $file;
  $named = is_array($vlm_site) && isset($vlm_site['address']) ? trim((string)$vlm_site['address']) : '';
  $address = preg_match('~^https?://[^\s"\'<>\\\\]+$~i', $named) ? rtrim($named, '/') . '/' : '';
  return $address;
}

// The running script's path from the site's root ("en/91_blog.php").
function vlm_site_script()
{
  $root = realpath(dirname(__FILE__) . '/..');
  $script = realpath(isset($_SERVER['SCRIPT_FILENAME']) ? (string)$_SERVER['SCRIPT_FILENAME'] : '');
  if ($root !== false && $script !== false && strpos($script, $root . '/') === 0)
    return str_replace('\\', '/', substr($script, strlen($root) + 1));
  return ltrim(isset($_SERVER['SCRIPT_NAME']) ? (string)$_SERVER['SCRIPT_NAME'] : '', '/');
}

// A path from the site's root, as an address: after the site's address, or
// after the root's own path on this server when the site names none.
function vlm_site_link($path)
{
  $address = vlm_site_address();
  if ($address !== '') return $address . ltrim($path, '/');
  $served = isset($_SERVER['SCRIPT_NAME']) ? '/' . ltrim((string)$_SERVER['SCRIPT_NAME'], '/') : '/';
  $script = vlm_site_script();
  $root = $script !== '' && substr($served, -strlen($script)) === $script ? substr($served, 0, -strlen($script)) : '/';
  return $root . ltrim($path, '/');
}

// An address relative to the running script ("../vlm_data/9_files/a.mp3")
// as a path from the site's root ("vlm_data/9_files/a.mp3"); ".." never
// leaves the root.
function vlm_site_resolve($relative)
{
  $folder = dirname(vlm_site_script());
  $parts = array();
  foreach (explode('/', ($folder === '.' || $folder === '' ? '' : $folder . '/') . $relative) as $part) {
    if ($part === '..') array_pop($parts);
    elseif ($part !== '.' && $part !== '') $parts[] = $part;
  }
  return implode('/', $parts) . (substr($relative, -1) === '/' && count($parts) > 0 ? '/' : '');
}
