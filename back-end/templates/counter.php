<?php
// The site's visit counter: a page with a counter asks
// documents/counter.php?pid=PAGE&visible=0|1 for it and shows the answer in
// its place. A request for one of the site's pages (the build lists them
// below) counts one visit of that page and of the site; any other counts
// nothing, so no request can make the counter's files grow. The answer is
// the site's total as HTML, or nothing for a hidden counter.
require_once dirname(__FILE__) . '/utils.php';

$counter_id = '%ID%';
$counter_pages = array(%PAGE_IDS%);
$data = vlm_data_folder();
$page = vlm_request('pid');

if (preg_match('/^[0-9]{1,9}$/', $page) && in_array((int)$page, $counter_pages, true)) {
  $page = (string)(int)$page;
  $totals = vlm_update_data($data . 'counter_totals_db.vlm.php', function ($totals) use ($page) {
    $totals[$page] = (isset($totals[$page]) ? (int)$totals[$page] : 0) + 1;
    $totals['*'] = (isset($totals['*']) ? (int)$totals['*'] : 0) + 1;
    return $totals;
  });
  vlm_update_data($data . 'counter_db.vlm.php', function ($days) {
    $day = date('Y-m-d');
    $days[$day] = (isset($days[$day]) ? (int)$days[$day] : 0) + 1;
    return array_slice($days, -366, null, true);
  });
} else {
  $totals = vlm_read_data($data . 'counter_totals_db.vlm.php');
}

header('Content-Type: text/html; charset=utf-8');
header('Cache-Control: no-store');
$total = is_array($totals) && isset($totals['*']) ? (int)$totals['*'] : 0;
if (vlm_request('visible', '1') !== '0')
  echo '<span class="counter" data-id="' . vlm_html($counter_id) . '">' . $total . '</span>';
