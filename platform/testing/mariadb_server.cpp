/*
 * Runs mariadbd as a child process and talks to it through the mariadb command-line client over
 * its socket. The constructor fills a fresh data folder, forks the server and returns only once
 * the port accepts connections, so a query can follow at once. Creating a database is itself a
 * query, and each query's result also tells if the server has died. The shared state is pid_:
 * above 0 it is a child not yet reaped, and code that reaps it before the destructor sets it to
 * -1, so that no later call signals or waits for a process that is gone.
 */
#include "platform/testing/mariadb_server.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/testing/command_output.h"
#include "platform/testing/php_server.h"

namespace vlm::testing {
namespace {

// Nothing can be escaped inside single quotes in a shell, so each quote closes the string, adds an
// escaped quote and opens it again: it's becomes 'it'\''s'.
std::string ShellQuotedForMariaDb(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

MariaDbServer& MariaDbServer::Shared() {
  // When the constructor throws, the static stays uninitialised and the next call tries again from
  // the start.
  static std::unique_ptr<MariaDbServer> server(new MariaDbServer());
  return *server;
}

MariaDbServer::MariaDbServer() {
  const std::string data = folder_.path() + "data";
  // A server removes every "#sql…" file in its temporary folder as it starts,
  // so servers of test programs running side by side sharing /tmp took each
  // other's temporary tables away: each gets a folder of its own.
  const std::string temporary = folder_.path() + "tmp";
  ::mkdir(temporary.c_str(), 0700);
  // Socket authentication ties the database's root to the system user on the other end of the
  // socket, which is why Query passes no password.
  const CommandResult install = RunCommand("TMPDIR=" + ShellQuotedForMariaDb(temporary) +
                                           " mariadb-install-db --no-defaults --user=root --skip-test-db "
                                           "--auth-root-authentication-method=socket --datadir=" +
                                           ShellQuotedForMariaDb(data));
  if (install.exitCode != 0) throw std::runtime_error("mariadb-install-db failed: " + install.output);

  port_ = FreeLocalPort();
  const std::string arguments[] = {"--no-defaults",
                                   "--user=root",
                                   "--datadir=" + data,
                                   "--tmpdir=" + temporary,
                                   "--socket=" + folder_.path() + "socket",
                                   "--pid-file=" + folder_.path() + "pid",
                                   "--log-error=" + folder_.path() + "error.log",
                                   "--bind-address=127.0.0.1",
                                   "--port=" + std::to_string(port_),
                                   "--skip-log-bin",
                                   "--innodb-buffer-pool-size=16M"};
  // These pointers lead into the strings of arguments, which must stay alive and unchanged until
  // the child has called execvp.
  std::vector<const char*> args = {"mariadbd"};
  for (const std::string& argument : arguments) args.push_back(argument.c_str());
  args.push_back(nullptr);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("cannot start mariadbd");
  if (pid_ == 0) {
    // A test program that dies takes its server along.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    freopen("/dev/null", "w", stdout);
    freopen("/dev/null", "w", stderr);
    execvp("mariadbd", const_cast<char* const*>(args.data()));
    _exit(127);
  }
  // A busy machine may need a while for the first start.
  for (int i = 0; i < 1200; ++i) {
    // Up to 1200 tries 50 ms apart, so about a minute before giving up.
    if (AcceptsConnections(port_)) return;
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
      pid_ = -1;
      throw std::runtime_error("mariadbd ended at once: " + ReadFileBytes(folder_.path() + "error.log"));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // A constructor that throws gets no destructor call, so the server is stopped and reaped here.
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
  throw std::runtime_error("mariadbd does not accept connections on port " + std::to_string(port_));
}

MariaDbServer::~MariaDbServer() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  // The wait lets the server finish with its files before folder_, a member, is destroyed.
  waitpid(pid_, nullptr, 0);
}

std::string MariaDbServer::HowItEnded() const {
  int status = 0;
  // With WNOHANG waitpid returns 0 while the server runs, so a living server adds nothing to a
  // query's result.
  if (pid_ <= 0 || waitpid(pid_, &status, WNOHANG) != pid_) return "";
  pid_ = -1;
  const std::string log = ReadFileBytes(folder_.path() + "error.log");
  const std::string how = WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                              : "exited with " + std::to_string(WEXITSTATUS(status));
  // At most the last 4000 bytes: a log of 10000 is shown from byte 6000.
  return "\nmariadbd " + how + "; the end of its error log:\n" + log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
}

std::string MariaDbServer::Query(const std::string& sql, const std::string& database) const {
  // -N leaves out the column names and -B prints plain tab-separated rows.
  const std::string output = CommandOutput(
      "mariadb --no-defaults -uroot -N -B --socket=" + ShellQuotedForMariaDb(folder_.path() + "socket") + " -e " +
      ShellQuotedForMariaDb(sql) + " " + (database.empty() ? "" : ShellQuotedForMariaDb(database)));
  // Checked after the client has run, so a server that ended during this very statement can be
  // reported with it.
  return output + HowItEnded();
}

MariaDbDatabase MariaDbServer::CreateDatabase() {
  MariaDbDatabase db;
  db.port = port_;
  // The counter keeps the names apart on the shared server: site1, site2 and so on.
  db.name = "site" + std::to_string(++databases_);
  db.user = db.name + "_user";
  db.password = "pw '" + db.name + "\" ok";  // quotes reach the site's settings too
  const std::string user = "'" + db.user + "'@'127.0.0.1'";
  std::string password = db.password;
  // Doubles each quote for the SQL string. In the password of site1 the quote is at 3; a second
  // goes in there and the search resumes at 5, past both, or it would find the same quote forever.
  for (size_t at = 0; (at = password.find('\'', at)) != std::string::npos; at += 2) password.insert(at, "'");
  const std::string output =
      Query("CREATE DATABASE `" + db.name + "` CHARACTER SET utf8mb4; CREATE USER " + user + " IDENTIFIED BY '" +
            password + "'; GRANT ALL ON `" + db.name + "`.* TO " + user + ";");
  // These statements print no rows when they succeed, so any output is an error.
  if (!output.empty()) throw std::runtime_error("cannot create the database: " + output);
  return db;
}

}  // namespace vlm::testing
