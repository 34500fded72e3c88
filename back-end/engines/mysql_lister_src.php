<?php
// The shop and catalog engine of the site (documents/vlm_lister.php): the
// page script sets its values and includes this file. The administration
// includes a page script only to read those values.
if (!isset($g_fields) || defined('VLM_LISTER_VALUES_ONLY')) { return; }
require_once __DIR__ . '/../documents/vlm_lister.php';
$vlm_lister = vlm_lister_config(get_defined_vars());
// A protected page passes the administration's guard, as every protected
// page does, before it lists, keeps or takes anything.
if (vlm_lister_needs_login($vlm_lister, vlm_request('action'))) {
  $thispage_id = (string)$vlm_lister['id'];
  include_once __DIR__ . '/../documents/centraladmin.php';
}
vlm_lister_run($vlm_lister);
