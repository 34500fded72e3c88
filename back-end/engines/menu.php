<?php
// The site's menu for the PHP pages: the page list the build keeps in
// sitemap.php, as links relative to the site root ($abs gives absolute
// links from the site's own address).
$abs=false;

function vlm_menu_links($pages, $abs, $siteUrl)
{
  $html = '';
  foreach ($pages as $page) {
    if (!isset($page['url'], $page['title'])) continue;
    $url = $abs ? rtrim($siteUrl, '/') . '/' . ltrim($page['url'], '/') : $page['url'];
    $html .= '<li><a href="' . htmlspecialchars($url, ENT_QUOTES, 'UTF-8') . '">'
      . htmlspecialchars($page['title'], ENT_QUOTES, 'UTF-8') . '</a></li>';
  }
  return $html === '' ? '' : '<ul class="vlm_menu">' . $html . '</ul>';
}
