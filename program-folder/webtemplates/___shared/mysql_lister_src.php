<?php
// The shop and catalog engine of the site (documents/vlm_lister.php): the
// page script sets its values and includes this file. The administration
// includes a page script only to read those values.
if (!isset($g_fields) || defined('VLM_LISTER_VALUES_ONLY')) { return; }
require_once __DIR__ . '/../documents/vlm_lister.php';
vlm_lister_run(vlm_lister_config(get_defined_vars()));
