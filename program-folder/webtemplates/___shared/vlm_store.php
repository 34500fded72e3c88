<?php
// Where the site's PHP pages keep what visitors and the administrator post:
// tables of records, each record an array with its own 'id'. The pages only
// talk to the VlmStore interface; this file holds its flat-file side, which
// keeps a table as one data file of vlm_data/ ("<table>.vlm.php", whose first
// line stops a direct request), changed under a lock held across reading and
// writing so that parallel posts never lose one another.
require_once dirname(__FILE__) . '/utils.php';

if (!interface_exists('VlmStore')) {

interface VlmStore
{
  // The records of Table, oldest first.
  public function records($table);
  // Adds Record; its new id, or false when it could not be stored.
  public function add($table, array $record);
  // Merges Changes into record Id; false when it is missing or could not be stored.
  public function update($table, $id, array $changes);
  // Removes record Id; false when it is missing or could not be stored.
  public function remove($table, $id);
  // Adds Record in place of the record whose Key field equals Record's (in
  // any case), in one step; its id, or false when it could not be stored.
  public function put($table, array $record, $key);
}

class VlmFileStore implements VlmStore
{
  private $folder;

  public function __construct($folder)
  {
    $this->folder = $folder;
  }

  private function file($table)
  {
    // Table names come from the scripts, never from a request; still, only a
    // plain name can become a file name.
    if (!preg_match('/^[A-Za-z0-9_]+$/', (string)$table)) return null;
    return $this->folder . $table . '.vlm.php';
  }

  public function records($table)
  {
    $file = $this->file($table);
    if ($file === null) return array();
    $data = vlm_read_data($file);
    return isset($data['rows']) && is_array($data['rows']) ? array_values($data['rows']) : array();
  }

  // Runs Change over the rows under the table's lock; Change returns the
  // new rows, or false to leave the file alone. True when the rows changed.
  private function change($table, $change)
  {
    $file = $this->file($table);
    if ($file === null) return false;
    $changed = false;
    $written = vlm_update_data($file, function ($data) use ($change, &$changed) {
      $rows = isset($data['rows']) && is_array($data['rows']) ? array_values($data['rows']) : array();
      $next = isset($data['next']) ? (int)$data['next'] : 1;
      $result = $change($rows, $next);
      if ($result === false) return false;
      $changed = true;
      return array('next' => $next, 'rows' => $result);
    });
    return $written !== false && $changed;
  }

  public function add($table, array $record)
  {
    $id = false;
    $ok = $this->change($table, function ($rows, &$next) use ($record, &$id) {
      $id = $next++;
      $record['id'] = $id;
      $rows[] = $record;
      return $rows;
    });
    return $ok ? $id : false;
  }

  public function update($table, $id, array $changes)
  {
    return $this->change($table, function ($rows) use ($id, $changes) {
      foreach ($rows as $at => $row) {
        if ((string)$row['id'] !== (string)$id) continue;
        unset($changes['id']);
        $rows[$at] = array_merge($row, $changes);
        return $rows;
      }
      return false;
    });
  }

  public function put($table, array $record, $key)
  {
    $id = false;
    $ok = $this->change($table, function ($rows, &$next) use ($record, $key, &$id) {
      $kept = array();
      foreach ($rows as $row)
        if (!isset($row[$key]) || strcasecmp((string)$row[$key], (string)$record[$key]) !== 0) $kept[] = $row;
      $id = $next++;
      $record['id'] = $id;
      $kept[] = $record;
      return $kept;
    });
    return $ok ? $id : false;
  }

  public function remove($table, $id)
  {
    return $this->change($table, function ($rows) use ($id) {
      foreach ($rows as $at => $row) {
        if ((string)$row['id'] !== (string)$id) continue;
        array_splice($rows, $at, 1);
        return $rows;
      }
      return false;
    });
  }
}

// The site's store: flat files in vlm_data/.
function vlm_store()
{
  static $store = null;
  if ($store === null) $store = new VlmFileStore(vlm_data_folder());
  return $store;
}

}
