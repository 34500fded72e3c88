/*
 * Runs php as a child process on a loopback port for as long as an object lives. Both server
 * classes pick a free port, build the argument and environment arrays, and hand them to one shared
 * start function. That function forks, execs php and polls the port, so a finished constructor
 * means that the server answers. The destructors signal the whole process group and reap the
 * child. A start that fails throws with no child left to reap.
 */
#include "platform/testing/php_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

namespace vlm::testing {
namespace {

sockaddr_in Loopback(int port) {
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return addr;
}

}  // namespace

// Makes a real connection and closes it without sending anything, so a polled server must put up
// with an empty connection.
bool AcceptsConnections(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_in addr = Loopback(port);
  const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  close(fd);
  return ok;
}

int FreeLocalPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) throw std::runtime_error("cannot open a socket");
  sockaddr_in addr = Loopback(0);
  socklen_t len = sizeof addr;
  // Binding to port 0 lets the kernel choose a free port, and getsockname reads back which one it
  // was.
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    close(fd);
    throw std::runtime_error("cannot find a free port");
  }
  // Nothing may hold the port when php comes to bind it itself.
  close(fd);
  return ntohs(addr.sin_port);
}

namespace {

// Starts php with Args (the first is "php") and Environment in a process
// group of its own and waits until it accepts connections on Port; its pid.
pid_t StartPhp(const std::vector<const char*>& args, const std::vector<const char*>& environment, int port) {
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("cannot start php");
  if (pid == 0) {
    // Its own process group, so that stopping it stops its workers too.
    setpgid(0, 0);
    // Keep the server's request log out of the test output.
    freopen("/dev/null", "w", stdout);
    freopen("/dev/null", "w", stderr);
    execvpe("php", const_cast<char* const*>(args.data()), const_cast<char* const*>(environment.data()));
    _exit(127);
  }
  // Set by the parent as well, because either process may run first and kill(-pid) needs the group
  // to exist.
  setpgid(pid, pid);
  // 200 tries 25 ms apart, about five seconds in all.
  for (int i = 0; i < 200; ++i) {
    if (AcceptsConnections(port)) return pid;
    int status = 0;
    // WNOHANG gives 0 while php runs; its pid means it has ended, as with status 127 when the exec
    // failed. It is then reaped already and needs no kill.
    if (waitpid(pid, &status, WNOHANG) == pid) throw std::runtime_error("php ended at once (is php-cli installed?)");
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  kill(-pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  throw std::runtime_error("php does not accept connections on port " + std::to_string(port));
}

void StopPhp(pid_t pid) {
  // With 0 the kill below would signal the caller's own process group, and with -1 it would aim at
  // process 1.
  if (pid <= 0) return;
  kill(-pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

}  // namespace

PhpServer::PhpServer(const std::string& documentRoot, const std::string& routerScript, PhpServerOptions options) {
  port_ = FreeLocalPort();
  const std::string address = "127.0.0.1:" + std::to_string(port_);
  // Everything the child needs is made before the fork: it only execs.
  std::vector<const char*> args = {"php"};
  if (options.withoutIni) args.push_back("-n");
  for (const std::string& setting : options.settings) {
    args.push_back("-d");
    args.push_back(setting.c_str());
  }
  // The arrays hold bare pointers into address, the settings and the parameters, all of which
  // outlive the StartPhp call. The router script has to follow the options.
  for (const char* arg : {"-S", address.c_str(), "-t", documentRoot.c_str()}) args.push_back(arg);
  if (!routerScript.empty()) args.push_back(routerScript.c_str());
  args.push_back(nullptr);
  const std::string workers = "PHP_CLI_SERVER_WORKERS=" + std::to_string(options.workers);
  std::vector<const char*> environment;
  // An inherited worker count is dropped, so options.workers alone decides; for 1 the variable is
  // not passed at all.
  for (char** entry = environ; *entry != nullptr; ++entry)
    if (std::string_view(*entry).rfind("PHP_CLI_SERVER_WORKERS=", 0) != 0) environment.push_back(*entry);
  if (options.workers > 1) environment.push_back(workers.c_str());
  environment.push_back(nullptr);
  pid_ = StartPhp(args, environment, port_);
}

PhpServer::~PhpServer() { StopPhp(pid_); }

PhpScriptServer::PhpScriptServer(const std::string& script) {
  port_ = FreeLocalPort();
  const std::string port = std::to_string(port_);
  std::vector<const char*> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) environment.push_back(*entry);
  environment.push_back(nullptr);
  // The script gets the port as its first argument and must listen there, or StartPhp stops it and
  // throws.
  pid_ = StartPhp({"php", script.c_str(), port.c_str(), nullptr}, environment, port_);
}

PhpScriptServer::~PhpScriptServer() { StopPhp(pid_); }

std::string PhpServer::Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

}  // namespace vlm::testing
