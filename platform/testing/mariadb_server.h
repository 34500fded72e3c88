// A private MariaDB server for the tests of one test program: its data in a
// temporary folder, on its own socket and on a free port of 127.0.0.1,
// started at the first use and stopped when the program ends. Each test
// asks it for a database of its own.
#pragma once
#include <sys/types.h>

#include <string>

#include "platform/testing/temp_folder.h"

namespace vlm::testing {

struct MariaDbDatabase {
  std::string host = "127.0.0.1";
  int port = 0;
  std::string name;
  std::string user;
  std::string password;
};

class MariaDbServer {
 public:
  // The test program's server. Throws when it cannot be started (is
  // mariadb-server installed?).
  static MariaDbServer& Shared();
  ~MariaDbServer();
  MariaDbServer(const MariaDbServer&) = delete;
  MariaDbServer& operator=(const MariaDbServer&) = delete;

  // A new empty database (utf8mb4) with a user that may use only it.
  MariaDbDatabase CreateDatabase();
  // Runs Sql as the server's administrator; the rows it printed, tab-separated
  // and one a line, or the client's error.
  std::string Query(const std::string& sql, const std::string& database = "") const;

 private:
  MariaDbServer();
  // When the server has ended: how (exit code or signal) and the end of its
  // error log, so that a test that finds it gone says why; else "".
  std::string HowItEnded() const;

  TempFolder folder_;
  int port_ = 0;
  mutable pid_t pid_ = -1;
  int databases_ = 0;
};

}  // namespace vlm::testing
