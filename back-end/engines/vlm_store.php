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
  // The names of the tables whose name ends with Suffix.
  public function tables($suffix);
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

  public function tables($suffix)
  {
    $tables = array();
    foreach (glob($this->folder . '*' . $suffix . '.vlm.php') ?: array() as $file) $tables[] = basename($file, '.vlm.php');
    return $tables;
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

// The database side: a table of the project's database for each table of
// the pages (its name after the project's prefix), made on first use with an
// id and a column for each field a record brings. A column holds its field's
// value as JSON, so numbers, flags and lists come back as they were stored.
// Names are checked and quoted; values only travel as bound parameters.
class VlmPdoStore implements VlmStore
{
  private $pdo = null;
  private $settings;
  private $columns = array();

  public function __construct(array $settings)
  {
    $this->settings = $settings;
  }

  private static function name($name)
  {
    return preg_match('/^[A-Za-z_][A-Za-z0-9_]{0,63}$/', (string)$name) ? '`' . $name . '`' : null;
  }

  // The connection, or null when the database cannot be reached (the reason
  // goes to the server's log, never to the visitor).
  private function pdo()
  {
    if ($this->pdo !== null || !class_exists('PDO')) return $this->pdo;
    $s = $this->settings;
    $host = (string)$s['host'];
    $port = '';
    if (preg_match('/^(.*):([0-9]+)$/', $host, $m)) {
      $host = $m[1];
      $port = ';port=' . $m[2];
    }
    try {
      $this->pdo = new PDO('mysql:host=' . $host . $port . ';dbname=' . $s['name'] . ';charset=utf8mb4',
                           (string)$s['user'], (string)$s['password'],
                           array(PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION, PDO::ATTR_EMULATE_PREPARES => false));
    } catch (Exception $e) {
      error_log('site store: the database cannot be reached: ' . $e->getMessage());
      $this->pdo = null;
    }
    return $this->pdo;
  }

  private function table($table)
  {
    $prefix = preg_replace('/[^A-Za-z0-9_]/', '', (string)$this->settings['prefix']);
    return self::name($prefix . $table);
  }

  // The table's columns, made with the table when it is missing.
  private function columns($pdo, $table)
  {
    if (isset($this->columns[$table])) return $this->columns[$table];
    $pdo->exec('CREATE TABLE IF NOT EXISTS ' . $table . ' (`id` INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY)'
               . ' ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci');
    $columns = array();
    foreach ($pdo->query('SHOW COLUMNS FROM ' . $table)->fetchAll(PDO::FETCH_ASSOC) as $column)
      $columns[$column['Field']] = true;
    return $this->columns[$table] = $columns;
  }

  // Adds a column for every field of Record the table lacks; false when a
  // field has a name no column may have.
  private function fit($pdo, $table, array $record)
  {
    $columns = $this->columns($pdo, $table);
    foreach (array_keys($record) as $field) {
      $column = self::name($field);
      if ($column === null) return false;
      if (isset($columns[$field])) continue;
      try {
        $pdo->exec('ALTER TABLE ' . $table . ' ADD COLUMN ' . $column . ' MEDIUMTEXT NULL');
      } catch (PDOException $e) {
        // A request posting at the same moment may have added it first.
        if ((int)$e->errorInfo[1] !== 1060) throw $e;
      }
      $this->columns[$table][$field] = true;
    }
    return true;
  }

  private static function encoded($value)
  {
    return json_encode($value, JSON_INVALID_UTF8_SUBSTITUTE | JSON_UNESCAPED_UNICODE);
  }

  private static function decoded(array $row)
  {
    $record = array();
    foreach ($row as $field => $value)
      if ($value !== null) $record[$field] = $field === 'id' ? (int)$value : json_decode($value, true);
    return $record;
  }

  // Runs Work with the connection and the checked table name; its result,
  // or Failed when the database is out of reach or refuses.
  private function with($table, $work, $failed)
  {
    $pdo = $this->pdo();
    $name = $this->table($table);
    if ($pdo === null || $name === null) return $failed;
    // A transaction the database chose to break off in a deadlock is tried again.
    for ($try = 1; ; ++$try) {
      try {
        return $work($pdo, $name);
      } catch (Exception $e) {
        if ($pdo->inTransaction()) $pdo->rollBack();
        $deadlock = $e instanceof PDOException && in_array((int)$e->errorInfo[1], array(1205, 1213), true);
        if ($deadlock && $try < 5) continue;
        error_log('site store: ' . $e->getMessage());
        return $failed;
      }
    }
  }

  private function insert($pdo, $table, array $record)
  {
    unset($record['id']);
    if (!$this->fit($pdo, $table, $record)) return false;
    if (count($record) === 0) {
      $pdo->exec('INSERT INTO ' . $table . ' () VALUES ()');
    } else {
      $names = array_map(array('VlmPdoStore', 'name'), array_keys($record));
      $statement = $pdo->prepare('INSERT INTO ' . $table . ' (' . implode(',', $names) . ') VALUES ('
                                 . implode(',', array_fill(0, count($record), '?')) . ')');
      $statement->execute(array_map(array('VlmPdoStore', 'encoded'), array_values($record)));
    }
    return (int)$pdo->lastInsertId();
  }

  public function tables($suffix)
  {
    $pdo = $this->pdo();
    if ($pdo === null) return array();
    $prefix = preg_replace('/[^A-Za-z0-9_]/', '', (string)$this->settings['prefix']);
    $tables = array();
    try {
      foreach ($pdo->query('SHOW TABLES')->fetchAll(PDO::FETCH_COLUMN) as $name) {
        $name = (string)$name;
        if (strncmp($name, $prefix, strlen($prefix)) !== 0) continue;
        $table = substr($name, strlen($prefix));
        if (substr($table, -strlen($suffix)) === $suffix) $tables[] = $table;
      }
    } catch (Exception $e) {
      error_log('site store: ' . $e->getMessage());
    }
    return $tables;
  }

  public function records($table)
  {
    return $this->with($table, function ($pdo, $name) {
      $this->columns($pdo, $name);
      $rows = $pdo->query('SELECT * FROM ' . $name . ' ORDER BY `id`')->fetchAll(PDO::FETCH_ASSOC);
      return array_map(array('VlmPdoStore', 'decoded'), $rows);
    }, array());
  }

  public function add($table, array $record)
  {
    return $this->with($table, function ($pdo, $name) use ($record) {
      return $this->insert($pdo, $name, $record);
    }, false);
  }

  public function update($table, $id, array $changes)
  {
    return $this->with($table, function ($pdo, $name) use ($id, $changes) {
      unset($changes['id']);
      if (!$this->fit($pdo, $name, $changes)) return false;
      $exists = $pdo->prepare('SELECT COUNT(*) FROM ' . $name . ' WHERE `id` = ?');
      $exists->execute(array((int)$id));
      if ((int)$exists->fetchColumn() === 0) return false;
      if (count($changes) === 0) return true;
      $sets = array();
      foreach (array_keys($changes) as $field) $sets[] = self::name($field) . ' = ?';
      $statement = $pdo->prepare('UPDATE ' . $name . ' SET ' . implode(',', $sets) . ' WHERE `id` = ?');
      $values = array_map(array('VlmPdoStore', 'encoded'), array_values($changes));
      $values[] = (int)$id;
      return $statement->execute($values);
    }, false);
  }

  public function put($table, array $record, $key)
  {
    return $this->with($table, function ($pdo, $name) use ($record, $key) {
      if (!$this->fit($pdo, $name, array($key => null) + $record)) return false;
      // Puts into one table take turns under a named lock of the server, so
      // two puts of one key never both stay. Row locks alone are not enough:
      // many first puts into an empty table all hold the same gap lock, and
      // their inserts then deadlock one another more often than any retry
      // can make up for.
      $lock = $pdo->prepare('SELECT GET_LOCK(?, 30)');
      $lock->execute(array($this->lockName($name)));
      if ((int)$lock->fetchColumn() !== 1) return false;
      try {
        $pdo->beginTransaction();
        $found = $pdo->query('SELECT `id`, ' . self::name($key) . ' AS k FROM ' . $name);
        foreach ($found->fetchAll(PDO::FETCH_ASSOC) as $row) {
          $value = json_decode((string)$row['k'], true);
          if (!is_scalar($value) || strcasecmp((string)$value, (string)$record[$key]) !== 0) continue;
          $pdo->prepare('DELETE FROM ' . $name . ' WHERE `id` = ?')->execute(array((int)$row['id']));
        }
        $id = $this->insert($pdo, $name, $record);
        $pdo->commit();
        return $id;
      } finally {
        $pdo->prepare('SELECT RELEASE_LOCK(?)')->execute(array($this->lockName($name)));
      }
    }, false);
  }

  // The server's locks are shared by all its databases and names are at
  // most 64 characters long: the database and the table, hashed.
  private function lockName($table)
  {
    return 'vlm_put_' . sha1((string)$this->settings['name'] . '.' . $table);
  }

  public function remove($table, $id)
  {
    return $this->with($table, function ($pdo, $name) use ($id) {
      $statement = $pdo->prepare('DELETE FROM ' . $name . ' WHERE `id` = ?');
      $statement->execute(array((int)$id));
      return $statement->rowCount() > 0;
    }, false);
  }
}

// The site's store: the project's database when the build left its settings
// in vlm_data/vlm_db.php, else flat files in vlm_data/.
function vlm_store()
{
  static $store = null;
  if ($store !== null) return $store;
  $settings = vlm_data_folder() . 'vlm_db.php';
  if (is_file($settings)) {
    $vlm_db = null;
    include $settings;
    if (is_array($vlm_db)) return $store = new VlmPdoStore($vlm_db);
  }
  return $store = new VlmFileStore(vlm_data_folder());
}

}
