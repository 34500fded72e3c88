<?php
// The editable areas of ordinary pages: each area shows the HTML its
// administrator last saved (vlm_data/earea_<area>.vlm.php, written by the
// area editor vlm_data/vlmedit.php), and the administrator sees a link to
// edit it. An area belongs to its page unless it is global to the site.
require_once dirname(__FILE__) . '/utils.php';

// The stored name of an area: the page's id and the area's name, or the name
// alone for an area every page shares.
function vlm_area_key($name, $global)
{
  global $oep_page_id;
  $name = preg_replace('/[^A-Za-z0-9_]/', '', (string)$name);
  return $global === '1' ? $name : preg_replace('/[^0-9]/', '', (string)$oep_page_id) . '_' . $name;
}

function get_editable_tag($name, $global = '0', $gallery = '0')
{
  $key = vlm_area_key($name, $global);
  $data = vlm_read_data(vlm_data_folder() . 'earea_' . $key . '.vlm.php', array('html' => ''));
  // The administrator's HTML is shown as written.
  echo '<div class="editable_area">' . (string)$data['html'];
  if (vlm_admin_logged_in()) {
    $root = str_repeat('../', substr_count(str_replace(realpath(dirname(__FILE__) . '/..') . '/', '',
                                                       realpath($_SERVER['SCRIPT_FILENAME'])), '/'));
    echo '<p class="noprint"><a href="' . vlm_html($root . 'vlm_data/vlmedit.php?area=' . rawurlencode($key))
      . '">Edit</a></p>';
  }
  echo '</div>';
}

function get_contentBuilder_tag($name)
{
  get_editable_tag($name);
}

// The online editor's scripts: this site edits areas on a page of their own.
function get_scripts()
{
}

function get_scripts_end()
{
}

vlm_session_start();
