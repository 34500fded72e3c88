/*
 * Writes or removes the PHP file holding the store's connection, depending on MYSQL_ENABLED.
 * Because the file is removed when the setting goes off, its presence tells whether MySQL is in
 * use.
 */
#include "specialpages/core/admin/database_settings.h"

#include <string>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/web/php_literal.h"
#include "site/core/settings/web_ini.h"
#include "specialpages/core/admin/admin_folders.h"

namespace vlm {

void WriteDatabaseSettings(const TWebIni& settings, const AdminFolders& folders) {
  const std::string file = folders.data + "vlm_db.php";
  if (!settings.MYSQL_ENABLED) {
    DeleteFiles(file);
    return;
  }
  // Each value is escaped for a single-quoted literal, so a quote in a password cannot end the
  // string early. Key "host" with localhost gives 'host' => 'localhost', on its own line.
  const auto entry = [](const char* key, const std::string& value) {
    return std::string("  '") + key + "' => '" + PhpSingleQuoted(value) + "',\n";
  };
  WriteIfChanged(file, "<?php\n// The site's store keeps its tables in this database.\n$vlm_db = array(\n" +
                           entry("host", settings.MYSQLHOST) + entry("name", settings.MYSQLDBNAME) +
                           entry("user", settings.MYSQLUSERNAME) +
                           entry("password", RevealWebIniPassword(settings.MYSQLPWD)) +
                           entry("prefix", settings.MYSQLPROJECTID) + ");\n");
}

}  // namespace vlm
