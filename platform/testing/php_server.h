// PHP's built-in web server on 127.0.0.1 for one test: started on a free port
// with a router script, stopped (and waited for) when the object goes.
#pragma once
#include <string>
#include <vector>
#include <sys/types.h>

namespace vlm::testing {

struct PhpServerOptions {
  // php -n: no php.ini, so none of Debian's extension packages (mbstring,
  // gd…) is loaded, as on a bare web host.
  bool withoutIni = false;
  // Requests served at the same time (PHP_CLI_SERVER_WORKERS); more than one
  // lets a test race the site's scripts against each other.
  int workers = 1;
  // php.ini settings given as -d, each "name=value" (e.g. a sendmail_path
  // that keeps the site's mails in a file).
  std::vector<std::string> settings;
};

class PhpServer {
 public:
  // Serves `documentRoot` through `routerScript` (a path, may be empty).
  // Throws when php cannot be started or does not accept connections.
  PhpServer(const std::string& documentRoot, const std::string& routerScript = "", PhpServerOptions options = {});
  ~PhpServer();
  PhpServer(const PhpServer&) = delete;
  PhpServer& operator=(const PhpServer&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:<port>" followed by `path` (which starts with "/").
  std::string Url(const std::string& path = "/") const;

 private:
  int port_ = 0;
  pid_t pid_ = -1;
};

// A PHP script that is a server of its own ("php SCRIPT PORT", listening on
// 127.0.0.1): a stand-in php -S cannot be, such as one speaking TLS.
// Started on a free port, stopped (and waited for) when the object goes.
class PhpScriptServer {
 public:
  explicit PhpScriptServer(const std::string& script);
  ~PhpScriptServer();
  PhpScriptServer(const PhpScriptServer&) = delete;
  PhpScriptServer& operator=(const PhpScriptServer&) = delete;

  int port() const { return port_; }

 private:
  int port_ = 0;
  pid_t pid_ = -1;
};

// Whether something on 127.0.0.1 accepts connections on the port.
bool AcceptsConnections(int port);

// A port on 127.0.0.1 that nothing listens on right now.
int FreeLocalPort();

}  // namespace vlm::testing
