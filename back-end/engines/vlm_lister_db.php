<?php
// The tables of a shop or catalog page in the project's database: its items,
// with a column for each of the page's data fields, and for a shop its
// orders and their lines. Tables are made on first use and get the columns
// of fields added later. Names are checked and quoted, column types are
// taken only in their plain forms, and values travel only as bound
// parameters.
require_once dirname(__FILE__) . '/utils.php';

// The connection to the project's database, or null when the site has none
// or it cannot be reached (the reason goes to the server's log only).
function vlm_lister_db()
{
  static $pdo = false;
  global $vlm_lister_prefix;
  if ($pdo !== false) return $pdo;
  $pdo = null;
  $file = vlm_data_folder() . 'vlm_db.php';
  if (!is_file($file) || !class_exists('PDO')) return $pdo;
  $vlm_db = null;
  include $file;
  if (!is_array($vlm_db)) return $pdo;
  $host = (string)$vlm_db['host'];
  $port = '';
  if (preg_match('/^(.*):([0-9]+)$/', $host, $m)) {
    $host = $m[1];
    $port = ';port=' . $m[2];
  }
  try {
    $pdo = new PDO('mysql:host=' . $host . $port . ';dbname=' . $vlm_db['name'] . ';charset=utf8mb4',
                   (string)$vlm_db['user'], (string)$vlm_db['password'],
                   array(PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION, PDO::ATTR_EMULATE_PREPARES => false));
    $vlm_lister_prefix = preg_replace('/[^A-Za-z0-9_]/', '', (string)$vlm_db['prefix']);
  } catch (Exception $e) {
    error_log('shop: the database cannot be reached: ' . $e->getMessage());
    $pdo = null;
  }
  return $pdo;
}

// A checked, quoted name; null for a name no table or column may have.
function vlm_lister_name($name)
{
  return preg_match('/^[A-Za-z_][A-Za-z0-9_]{0,63}$/', (string)$name) ? '`' . $name . '`' : null;
}

// The quoted table of a page: "items", "orders" or "order_lines".
function vlm_lister_table($pdo, $pageId, $part)
{
  global $vlm_lister_prefix;
  $kind = $part === 'items' ? 'lister' : 'shop';
  return vlm_lister_name($vlm_lister_prefix . $kind . (int)$pageId . '_' . $part);
}

// The column of a data field: its SQL type in a plain form, its unsigned
// flag and a number or the current time as default; anything else of the
// field's options is left out, so a stored field list never writes SQL.
function vlm_lister_column_type($field)
{
  $type = strtolower(preg_replace('/\s+/', '', isset($field['type']) ? (string)$field['type'] : ''));
  $opt = strtolower(isset($field['opt']) ? (string)$field['opt'] : '');
  if (preg_match('/^(tinyint|smallint|mediumint|int|integer|bigint)(\([0-9]{1,2}\))?$/', $type, $m)) {
    $sql = ($m[1] === 'integer' ? 'INT' : strtoupper($m[1])) . (strpos($opt, 'unsigned') !== false ? ' UNSIGNED' : '');
  } elseif (preg_match('/^decimal\(([0-9]{1,2}),([0-9]{1,2})\)$/', $type, $m) && (int)$m[2] <= (int)$m[1]) {
    $sql = 'DECIMAL(' . (int)$m[1] . ',' . (int)$m[2] . ')';
  } elseif (preg_match('/^varchar\(([0-9]{1,4})\)$/', $type, $m)) {
    $sql = 'VARCHAR(' . max(1, min(1000, (int)$m[1])) . ')';
  } elseif (in_array($type, array('text', 'mediumtext', 'longtext'), true)) {
    return strtoupper($type) . ' NULL';
  } elseif (in_array($type, array('timestamp', 'datetime', 'date'), true)) {
    return 'DATETIME NULL' . (strpos($opt, 'current_timestamp') !== false ? ' DEFAULT CURRENT_TIMESTAMP' : '');
  } else {
    return 'MEDIUMTEXT NULL';
  }
  if (preg_match('/default\s+\'?(-?[0-9]+(\.[0-9]+)?)\'?/', $opt, $m)) return $sql . ' NULL DEFAULT ' . $m[1];
  return $sql . ' NULL';
}

// Makes Table with an id column when it is missing and adds a column for
// every one of Columns (name => SQL type) it lacks.
function vlm_lister_fit($pdo, $table, $columns)
{
  static $known = array();
  $pdo->exec('CREATE TABLE IF NOT EXISTS ' . $table . ' (`id` INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY)'
             . ' ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci');
  if (!isset($known[$table])) {
    $known[$table] = array();
    foreach ($pdo->query('SHOW COLUMNS FROM ' . $table)->fetchAll(PDO::FETCH_ASSOC) as $column)
      $known[$table][$column['Field']] = true;
  }
  foreach ($columns as $name => $type) {
    $column = vlm_lister_name($name);
    if ($column === null || isset($known[$table][$name])) continue;
    try {
      $pdo->exec('ALTER TABLE ' . $table . ' ADD COLUMN ' . $column . ' ' . $type);
    } catch (PDOException $e) {
      // A request at the same moment may have added it first.
      if ((int)$e->errorInfo[1] !== 1060) throw $e;
    }
    $known[$table][$name] = true;
  }
}

// The item table of a page, made to hold every data field.
function vlm_lister_items_table($pdo, $dataId, $fields)
{
  $table = vlm_lister_table($pdo, $dataId, 'items');
  $columns = array();
  foreach ($fields as $name => $field)
    if ($name !== 'id' && vlm_lister_name($name) !== null) $columns[$name] = vlm_lister_column_type($field);
  vlm_lister_fit($pdo, $table, $columns);
  return $table;
}

// The items a visitor may see (or all, for the administration), by Query:
// 'category', 'search' (words looked for in the searchable fields),
// 'order' (a list of field and descending flag), 'limit' and 'offset'.
// The matching rows, and their number in Total.
function vlm_lister_select($pdo, $table, $fields, $query, &$total)
{
  $where = empty($query['all']) ? vlm_lister_visible($fields, isset($query['limit_by']) ? $query['limit_by'] : '') : array();
  $values = array();
  foreach (array('category', 'subcategory') as $name)
    if (isset($query[$name]) && $query[$name] !== '' && isset($fields[$name])) {
      $where[] = '`' . $name . '` = ?';
      $values[] = (string)$query[$name];
    }
  if (isset($query['search']) && trim($query['search']) !== '') {
    $searched = array();
    foreach ($fields as $name => $field) {
      $type = strtolower(isset($field['type']) ? $field['type'] : '');
      $kind = isset($field['itype']) ? $field['itype'] : '';
      if (!empty($field['fhidesearch']) || !preg_match('/char|text/', $type)) continue;
      if (in_array($kind, array('image', 'mp3', 'download', 'file', 'hidden'), true)) continue;
      $searched[] = vlm_lister_name($name);
    }
    foreach (preg_split('/\s+/', trim($query['search'])) as $word) {
      if (count($searched) === 0) break;
      $where[] = 'CONCAT_WS(\' \', ' . implode(', ', $searched) . ') LIKE ?';
      $values[] = '%' . addcslashes($word, '%_\\') . '%';
    }
  }
  $sql = ' FROM ' . $table . (count($where) > 0 ? ' WHERE ' . implode(' AND ', $where) : '');
  $count = $pdo->prepare('SELECT COUNT(*)' . $sql);
  $count->execute($values);
  $total = (int)$count->fetchColumn();
  $order = array();
  foreach (isset($query['order']) ? $query['order'] : array() as $by)
    if (isset($fields[$by[0]]) && vlm_lister_name($by[0]) !== null)
      $order[] = vlm_lister_name($by[0]) . ($by[1] ? ' DESC' : ' ASC');
  $order[] = '`id` ASC';
  $sql = 'SELECT *' . $sql . ' ORDER BY ' . implode(', ', $order);
  if (isset($query['limit'])) $sql .= ' LIMIT ? OFFSET ?';
  $statement = $pdo->prepare($sql);
  $at = 1;
  foreach ($values as $value) $statement->bindValue($at++, $value, PDO::PARAM_STR);
  if (isset($query['limit'])) {
    $statement->bindValue($at++, (int)$query['limit'], PDO::PARAM_INT);
    $statement->bindValue($at++, isset($query['offset']) ? (int)$query['offset'] : 0, PDO::PARAM_INT);
  }
  $statement->execute();
  return $statement->fetchAll(PDO::FETCH_ASSOC);
}

// One item by its id, or null.
function vlm_lister_item($pdo, $table, $id)
{
  $statement = $pdo->prepare('SELECT * FROM ' . $table . ' WHERE `id` = ?');
  $statement->execute(array((int)$id));
  $row = $statement->fetch(PDO::FETCH_ASSOC);
  return $row === false ? null : $row;
}

// The conditions an item meets to be shown to a visitor: published, and
// with the page's Limit by, its chosen yes/no field set.
function vlm_lister_visible($fields, $limitBy = '')
{
  $where = array();
  if (isset($fields['publish'])) $where[] = '(`publish` IS NULL OR `publish` <> 0)';
  if ($limitBy !== '' && isset($fields[$limitBy]) && vlm_lister_name($limitBy) !== null)
    $where[] = '(' . vlm_lister_name($limitBy) . ' IS NOT NULL AND ' . vlm_lister_name($limitBy) . ' <> 0)';
  return $where;
}

// Whether a visitor may see Item (a row) of the page.
function vlm_lister_item_visible($fields, $item, $limitBy = '')
{
  if (isset($fields['publish']) && isset($item['publish']) && (int)$item['publish'] === 0) return false;
  return $limitBy === '' || !isset($fields[$limitBy]) || (isset($item[$limitBy]) && (int)$item[$limitBy] !== 0);
}

// The categories of the visible items with their number of items.
function vlm_lister_categories($pdo, $table, $fields, $limitBy = '')
{
  if (!isset($fields['category'])) return array();
  $where = vlm_lister_visible($fields, $limitBy);
  $statement = $pdo->prepare('SELECT `category`, COUNT(*) AS n FROM ' . $table
                             . (count($where) > 0 ? ' WHERE ' . implode(' AND ', $where) : '')
                             . ' GROUP BY `category` ORDER BY `category`');
  $statement->execute();
  $categories = array();
  foreach ($statement->fetchAll(PDO::FETCH_ASSOC) as $row)
    if ((string)$row['category'] !== '') $categories[(string)$row['category']] = (int)$row['n'];
  return $categories;
}

// Stores Values (field => value) as a new item, or into item Id; the id, or
// false.
function vlm_lister_save_item($pdo, $table, $values, $id = null)
{
  $names = array();
  foreach (array_keys($values) as $name) {
    $column = vlm_lister_name($name);
    if ($column === null || $name === 'id') return false;
    $names[] = $column;
  }
  if ($id === null) {
    if (count($names) === 0) {
      $pdo->exec('INSERT INTO ' . $table . ' () VALUES ()');
    } else {
      $statement = $pdo->prepare('INSERT INTO ' . $table . ' (' . implode(',', $names) . ') VALUES ('
                                 . implode(',', array_fill(0, count($names), '?')) . ')');
      $statement->execute(array_values($values));
    }
    return (int)$pdo->lastInsertId();
  }
  if (vlm_lister_item($pdo, $table, $id) === null) return false;
  if (count($names) > 0) {
    $statement = $pdo->prepare('UPDATE ' . $table . ' SET ' . implode(' = ?, ', $names) . ' = ? WHERE `id` = ?');
    $statement->execute(array_merge(array_values($values), array((int)$id)));
  }
  return (int)$id;
}

function vlm_lister_delete_item($pdo, $table, $id)
{
  $statement = $pdo->prepare('DELETE FROM ' . $table . ' WHERE `id` = ?');
  $statement->execute(array((int)$id));
  return $statement->rowCount() > 0;
}

// The order tables of a shop.
function vlm_lister_order_tables($pdo, $shopId)
{
  $orders = vlm_lister_table($pdo, $shopId, 'orders');
  $lines = vlm_lister_table($pdo, $shopId, 'order_lines');
  vlm_lister_fit($pdo, $orders, array('created' => 'DATETIME NULL DEFAULT CURRENT_TIMESTAMP',
    'status' => 'VARCHAR(32) NULL', 'payment' => 'VARCHAR(64) NULL', 'currency' => 'VARCHAR(16) NULL',
    'subtotal' => 'DECIMAL(15,4) NULL', 'shipping' => 'DECIMAL(15,4) NULL', 'tax' => 'DECIMAL(15,4) NULL',
    'total' => 'DECIMAL(15,4) NULL', 'email' => 'VARCHAR(255) NULL', 'form' => 'MEDIUMTEXT NULL',
    'paid' => 'DATETIME NULL', 'payment_info' => 'TEXT NULL'));
  vlm_lister_fit($pdo, $lines, array('order_id' => 'INT UNSIGNED NULL', 'item_id' => 'INT UNSIGNED NULL',
    'code' => 'VARCHAR(255) NULL', 'name' => 'VARCHAR(255) NULL', 'price' => 'DECIMAL(15,4) NULL',
    'quantity' => 'INT NULL', 'amount' => 'DECIMAL(15,4) NULL'));
  return array($orders, $lines);
}

// Stores an order with its lines in one step, counts the sales of its items
// and takes their quantities from the stocks they keep; the order's id. An
// order asking more of an item than its stock holds now is not stored: 0,
// with that item in Short.
function vlm_lister_store_order($pdo, $shopId, $itemTable, $order, $lines, &$short)
{
  list($orders, $lineTable) = vlm_lister_order_tables($pdo, $shopId);
  $pdo->beginTransaction();
  try {
    $columns = array();
    foreach ($pdo->query('SHOW COLUMNS FROM ' . $itemTable)->fetchAll(PDO::FETCH_ASSOC) as $column)
      $columns[$column['Field']] = true;
    if (isset($columns['stock'])) {
      // The items' rows stay locked until the order is stored, so two orders
      // never both take the last piece.
      $stock = $pdo->prepare('SELECT * FROM ' . $itemTable . ' WHERE `id` = ? FOR UPDATE');
      foreach ($lines as $l) {
        $stock->execute(array((int)$l['id']));
        $item = $stock->fetch(PDO::FETCH_ASSOC);
        $stock->closeCursor();
        if ($item !== false && $item['stock'] !== null && (int)$item['stock'] < (int)$l['quantity']) {
          $pdo->rollBack();
          $short = $item;
          return 0;
        }
      }
    }
    $statement = $pdo->prepare('INSERT INTO ' . $orders . ' (`status`, `payment`, `currency`, `subtotal`, `shipping`,'
                               . ' `tax`, `total`, `email`, `form`) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)');
    $statement->execute(array('new', $order['payment'], $order['currency'], $order['subtotal'], $order['shipping'],
                              $order['tax'], $order['total'], $order['email'],
                              json_encode($order['form'], JSON_INVALID_UTF8_SUBSTITUTE | JSON_UNESCAPED_UNICODE)));
    $orderId = (int)$pdo->lastInsertId();
    $line = $pdo->prepare('INSERT INTO ' . $lineTable . ' (`order_id`, `item_id`, `code`, `name`, `price`, `quantity`,'
                          . ' `amount`) VALUES (?, ?, ?, ?, ?, ?, ?)');
    foreach ($lines as $l) {
      $line->execute(array($orderId, $l['id'], $l['code'], $l['name'], $l['price'], $l['quantity'], $l['amount']));
      if (isset($columns['salescount'])) {
        $pdo->prepare('UPDATE ' . $itemTable . ' SET `salescount` = COALESCE(`salescount`, 0) + ? WHERE `id` = ?')
          ->execute(array((int)$l['quantity'], (int)$l['id']));
      }
      if (isset($columns['stock'])) {
        $pdo->prepare('UPDATE ' . $itemTable . ' SET `stock` = `stock` - ? WHERE `id` = ? AND `stock` IS NOT NULL')
          ->execute(array((int)$l['quantity'], (int)$l['id']));
      }
    }
    $pdo->commit();
    return $orderId;
  } catch (Exception $e) {
    if ($pdo->inTransaction()) $pdo->rollBack();
    throw $e;
  }
}

// Order Id of a shop with its lines in 'lines', or null.
function vlm_lister_order($pdo, $shopId, $id)
{
  list($orders, $lineTable) = vlm_lister_order_tables($pdo, $shopId);
  $statement = $pdo->prepare('SELECT * FROM ' . $orders . ' WHERE `id` = ?');
  $statement->execute(array((int)$id));
  $order = $statement->fetch(PDO::FETCH_ASSOC);
  if ($order === false) return null;
  $lines = $pdo->prepare('SELECT * FROM ' . $lineTable . ' WHERE `order_id` = ? ORDER BY `id`');
  $lines->execute(array((int)$id));
  $order['lines'] = $lines->fetchAll(PDO::FETCH_ASSOC);
  return $order;
}

// Marks order Id paid with what the provider said of it (name => text);
// true only for the one call that found it unpaid.
function vlm_lister_mark_paid($pdo, $shopId, $id, $info)
{
  list($orders) = vlm_lister_order_tables($pdo, $shopId);
  $statement = $pdo->prepare('UPDATE ' . $orders . " SET `status` = 'paid', `paid` = NOW(), `payment_info` = ?"
                             . " WHERE `id` = ? AND (`status` IS NULL OR `status` <> 'paid')");
  $statement->execute(array(json_encode($info, JSON_INVALID_UTF8_SUBSTITUTE | JSON_UNESCAPED_UNICODE), (int)$id));
  return $statement->rowCount() === 1;
}

// A shop's orders, newest first, each with its lines in 'lines'.
function vlm_lister_orders($pdo, $shopId)
{
  list($orders, $lineTable) = vlm_lister_order_tables($pdo, $shopId);
  $list = $pdo->query('SELECT * FROM ' . $orders . ' ORDER BY `id` DESC')->fetchAll(PDO::FETCH_ASSOC);
  $lines = $pdo->prepare('SELECT * FROM ' . $lineTable . ' WHERE `order_id` = ? ORDER BY `id`');
  foreach ($list as $at => $order) {
    $lines->execute(array((int)$order['id']));
    $list[$at]['lines'] = $lines->fetchAll(PDO::FETCH_ASSOC);
    $form = json_decode((string)$order['form'], true);
    $list[$at]['form'] = is_array($form) ? $form : array();
  }
  return $list;
}
