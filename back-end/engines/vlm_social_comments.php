<?php
// The social network's comment box under an entry, event or item, when its
// page has Facebook Comments on: the box and the network's script as the
// build wrote them from the program's widget templates, the box pointed at
// the entry's own address (from the site's address, never the request's
// host), so each entry keeps its own thread.
require_once dirname(__FILE__) . '/utils.php';
require_once dirname(__FILE__) . '/vlm_feed.php';

// Box (the build's markup, "" when the page has the box off) for the page's
// own script with Query ("entry=3").
function vlm_social_comments($box, $query)
{
  if (!is_string($box) || trim($box) === '') return '';
  return '<div class="social_comments">' . str_replace('%PAGE_URL%', vlm_html(vlm_feed_page_url($query)), $box) . '</div>';
}
