// web.ini lines a test adds to a copy of the sample project, as Project
// Settings would store them.
#pragma once
#include <string>

#include "foundation/core/text/encoding/scramble.h"
#include "platform/testing/mariadb_server.h"

namespace vlm::testing {

// The site's administrator, with the password stored scrambled.
inline std::string SiteAdministratorSettings(const std::string& name, const std::string& password) {
  return "CA_USERNAME=" + name + "\r\nCA_PASSWORD=" + ScrambleText(password) + "\r\n";
}

// A project that keeps its data in Database, its tables named with TablePrefix.
inline std::string MySqlProjectSettings(const MariaDbDatabase& database, const std::string& tablePrefix) {
  return "MYSQL_ENABLED=TRUE\r\nMYSQLHOST=" + database.host + ":" + std::to_string(database.port) +
         "\r\nMYSQLDBNAME=" + database.name + "\r\nMYSQLUSERNAME=" + database.user +
         "\r\nMYSQLPWD=" + ScrambleText(database.password) + "\r\nMYSQLPROJECTID=" + tablePrefix + "\r\n";
}

}  // namespace vlm::testing
