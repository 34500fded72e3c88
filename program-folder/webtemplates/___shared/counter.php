<?php
// The site's visit counter: a page loads documents/counter.php?page=NAME as a
// script; each request counts one visit of that page and of the site, and
// answers the site's total as a script that writes it where it was placed.
require_once dirname(__FILE__) . '/utils.php';

$counter_id = '%ID%';
$data = vlm_data_folder();
$page = substr(preg_replace('/[^A-Za-z0-9_.\/-]/', '', vlm_request('page', 'site')), 0, 200);
if ($page === '') $page = 'site';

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

header('Content-Type: application/javascript; charset=utf-8');
header('Cache-Control: no-store');
$total = is_array($totals) && isset($totals['*']) ? (int)$totals['*'] : 0;
echo 'document.write(' . json_encode('<span class="counter" data-id="' . vlm_html($counter_id) . '">' . $total . '</span>') . ');';
