#include "platform/testing/ftp_server.h"

#include <dirent.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <thread>

#include "platform/testing/php_server.h"
#include "platform/testing/shipped_config.h"

namespace vlm::testing {
namespace {

std::string RandomHex(size_t bytes) {
  std::ifstream random("/dev/urandom", std::ios::binary);
  std::string hex;
  for (size_t i = 0; i < bytes; ++i) {
    char buffer[3];
    std::snprintf(buffer, sizeof buffer, "%02x", static_cast<unsigned char>(random.get()));
    hex += buffer;
  }
  return hex;
}

// Runs a command and returns its output; throws when it fails.
std::string Run(const std::string& command) {
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot run " + command);
  std::string output;
  char buffer[512];
  while (size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, got);
  if (::pclose(pipe) != 0) throw std::runtime_error("failed: " + command);
  while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) output.pop_back();
  return output;
}

bool CanRun(const char* program) {
  return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

// Debian's vsftpd conflicts with proftpd: install-deps unpacks its package
// into a folder of its own where it is not installed.
constexpr const char* kVsftpdPrograms[] = {"/usr/sbin/vsftpd", "/usr/local/lib/vellomar-tests/vsftpd/usr/sbin/vsftpd"};

// The first of 31 passive ports. Outside the system's ephemeral ports: the
// client's data connections take those, and each one it closes stays in
// TIME_WAIT for a minute, so a range among them can run out of ports to bind
// (vsftpd then ends the session). A random start keeps parallel servers apart.
int PassivePortsStart() {
  int ephemeralLow = 32768;
  std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> ephemeralLow;
  const int low = 10000, high = std::max(low + 1, ephemeralLow - 31);
  std::random_device random;
  return low + static_cast<int>(random() % static_cast<unsigned>(high - low));
}

void Unavailable(const std::string& why) {
  if (RunningInCi()) throw std::runtime_error(why);
  throw FtpServerUnavailable(why);
}

// The quota tables of the user (proftpd's own tool writes them) and the lines that load them.
std::string QuotaConfig(const TempFolder& folder, const std::string& user, long bytes) {
  if (!CanRun("perl") || ::access("/usr/sbin/ftpquota", R_OK) != 0) Unavailable("proftpd's ftpquota is not installed");
  const std::string tool = "perl /usr/sbin/ftpquota --quota-type=user --name=" + user + " --table-path=";
  const std::string limits = folder / "quota.limit", tallies = folder / "quota.tally";
  Run("perl /usr/sbin/ftpquota --create-table --type=limit --table-path='" + limits + "' >/dev/null");
  Run("perl /usr/sbin/ftpquota --create-table --type=tally --table-path='" + tallies + "' >/dev/null");
  Run(tool + "'" + limits + "' --add-record --type=limit --units=B --bytes-upload=" + std::to_string(bytes) +
      " >/dev/null");
  Run(tool + "'" + tallies + "' --add-record --type=tally >/dev/null");
  return "LoadModule mod_quotatab.c\nLoadModule mod_quotatab_file.c\nQuotaEngine on\nQuotaLimitTable file:" + limits +
         "\nQuotaTallyTable file:" + tallies + "\n";
}

std::string Config(const TempFolder& folder, int port, bool implicitTls, const std::string& extra) {
  const bool root = ::geteuid() == 0;
  const passwd* account = ::getpwuid(::geteuid());
  const group* team = ::getgrgid(::getegid());
  const int passiveLow = PassivePortsStart();
  std::string text =
      "ServerType standalone\nDefaultServer on\nDefaultAddress 127.0.0.1\nPort " + std::to_string(port) +
      "\nPassivePorts " + std::to_string(passiveLow) + " " + std::to_string(passiveLow + 30) + "\nUser " +
      (account ? account->pw_name : "root") + "\nGroup " + (team ? team->gr_name : "root") +
      "\nRootLogin on\nWtmpLog off\nUseReverseDNS off\nRequireValidShell off\nAuthOrder mod_auth_file.c\n"
      "AuthUserFile " +
      (folder / "passwd") + "\nPidFile " + (folder / "proftpd.pid") + "\nScoreboardFile " + (folder / "scoreboard") +
      "\nDelayTable none\nAllowOverwrite on\nAllowStoreRestart on\n"
      "Umask 022\nTransferLog " +
      (folder / "xferlog") + "\nLogFormat commands \"%r\"\nExtendedLog " + (folder / "commands") +
      " ALL commands\nSystemLog " + (folder / "system.log") + "\n" + (root ? "DefaultRoot ~\n" : "") +
      // TLS 1.2: this server loses the end of a TLS 1.3 data connection now and
      // then and still answers 226 (the client catches that by the size).
      "ModulePath /usr/lib/proftpd\nLoadModule mod_tls.c\nTLSEngine on\nTLSProtocol TLSv1.2\n"
      "TLSRSACertificateFile " +
      (folder / "cert.pem") + "\nTLSRSACertificateKeyFile " + (folder / "key.pem") +
      "\nTLSRequired off\nTLSSessionTickets off\nTLSOptions NoSessionReuseRequired" +
      (implicitTls ? " UseImplicitSSL" : "") + "\nTLSLog " + (folder / "tls.log") + "\n" + extra + "\n";
  return text;
}

}  // namespace

std::unique_ptr<FtpServer> StartFtpServer(const FtpServerOptions& options, std::string* problem) {
  try {
    return std::make_unique<FtpServer>(options);
  } catch (const FtpServerUnavailable& e) {
    if (problem) *problem = e.what();
    return nullptr;
  } catch (const SmallDiskUnavailable& e) {
    if (problem) *problem = e.what();
    return nullptr;
  }
}

bool RunningInCi() {
  const char* ci = std::getenv("CI");
  return ci && *ci && std::string(ci) != "0" && std::string(ci) != "false";
}

FtpServer::FtpServer(const FtpServerOptions& options) : vsftpd_(options.vsftpd) {
  folder_.Write("root/.keep", "");
  ::unlink(Root().append(".keep").c_str());
  port_ = FreeLocalPort();
  if (vsftpd_)
    StartVsftpd();
  else if (options.shippedConfig)
    StartShippedProftpd(options);
  else
    StartProftpd(options);
  // The disk goes on after the server's own files are written: only what
  // the server stores fills it.
  if (options.diskBytes > 0) disk_ = std::make_unique<SmallDisk>(Root(), options.diskBytes, ::geteuid(), ::getegid());
  if (vsftpd_) {
    // vsftpd refuses a root its anonymous user may write: the sessions write below it, in "site/".
    const passwd* anonymous = ::getpwnam("ftp");
    const std::string writable = Root() + "site";
    ::mkdir(writable.c_str(), 0755);
    if (::chown(writable.c_str(), anonymous->pw_uid, anonymous->pw_gid) != 0)
      Unavailable("cannot prepare vsftpd's root");
  }
  const std::string config = folder_ / "server.conf";
  pid_ = ::fork();
  if (pid_ < 0) Unavailable("cannot fork");
  if (pid_ == 0) {
    std::freopen((folder_ / "stderr.log").c_str(), "w", stderr);
    std::freopen("/dev/null", "w", stdout);
    if (vsftpd_) {
      for (const char* program : kVsftpdPrograms)
        ::execl(program, "vsftpd", config.c_str(), static_cast<char*>(nullptr));
    } else {
      ::execlp("proftpd", "proftpd", "-n", "-q", "-c", config.c_str(), static_cast<char*>(nullptr));
      ::execl("/usr/sbin/proftpd", "proftpd", "-n", "-q", "-c", config.c_str(), static_cast<char*>(nullptr));
    }
    ::_exit(127);
  }
  WaitUntilServing(vsftpd_ ? "vsftpd" : "proftpd");
}

void FtpServer::StartProftpd(const FtpServerOptions& options) {
  if (!CanRun("proftpd") && !CanRun("/usr/sbin/proftpd"))
    Unavailable("proftpd is not installed (scripts/install-deps)");
  if (!CanRun("openssl")) Unavailable("openssl is not installed");
  asciiAsSent_ = options.asciiAsSent;
  const std::string quotedFolder = "'" + folder_.path() + "'";
  Run("openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 "
      "-keyout " +
      quotedFolder + "key.pem -out " + quotedFolder + "cert.pem 2>/dev/null");
  WriteUserFile();
  std::string extra = options.extraConfig;
  if (options.asciiAsSent) extra += "\nTransferOptions IgnoreASCII";
  if (options.uploadQuotaBytes > 0) extra += "\n" + QuotaConfig(folder_, user_, options.uploadQuotaBytes);
  folder_.Write("server.conf", Config(folder_, port_, options.implicitTls, extra));
}

// Debian's configuration as it stands, but for what a private server on a
// free port must change: the address and port, the user it runs as and the
// one that logs in (from a user file of its own, kept in its root), and its
// pid, scoreboard, delay and log files. Logins of the system's users, the
// system's wtmp and a listener on every address would reach beyond the test.
void FtpServer::StartShippedProftpd(const FtpServerOptions& options) {
  if (!CanRun("proftpd") && !CanRun("/usr/sbin/proftpd"))
    Unavailable("proftpd is not installed (scripts/install-deps)");
  if (!CanRun("openssl")) Unavailable("openssl is not installed");
  constexpr const char* kShipped = "/etc/proftpd/proftpd.conf";
  if (::access(kShipped, R_OK) != 0) Unavailable(std::string(kShipped) + " is missing (scripts/install-deps)");
  WriteUserFile();
  const passwd* account = ::getpwuid(::geteuid());
  const group* team = ::getgrgid(::getegid());
  ConfigChanges changes = {
      {"Port", std::to_string(port_)},
      {"DefaultAddress", "127.0.0.1"},
      {"User", account ? account->pw_name : "root"},
      {"Group", team ? team->gr_name : "root"},
      {"AuthOrder", "mod_auth_file.c"},
      {"AuthUserFile", folder_ / "passwd"},
      {"RootLogin", "on"},
      {"PidFile", folder_ / "proftpd.pid"},
      {"ScoreboardFile", folder_ / "scoreboard"},
      {"DelayTable", folder_ / "delay"},
      {"WtmpLog", "off"},
      {"TransferLog", folder_ / "xferlog"},
      {"SystemLog", folder_ / "system.log"},
      {"LogFormat", "commands \"%r\""},
      {"ExtendedLog", (folder_ / "commands") + " ALL commands"},
  };
  if (::geteuid() == 0) changes.push_back({"DefaultRoot", "~"});
  folder_.Write("server.conf", ShippedConfig(kShipped, ConfigSyntax::kDirective, changes) + options.extraConfig + "\n");
}

void FtpServer::WriteUserFile() {
  password_ = RandomHex(12);
  const std::string hash = Run("printf '%s\\n' " + password_ + " | openssl passwd -6 -stdin");
  folder_.Write("passwd", user_ + ":" + hash + ":" + std::to_string(::geteuid()) + ":" + std::to_string(::getegid()) +
                              "::" + Root() + ":/bin/sh\n");
  ::chmod((folder_ / "passwd").c_str(), 0600);
}

// vsftpd checks passwords through PAM, which a test cannot configure: the
// session is an anonymous one that may create, rename and delete. It stores
// text as sent.
void FtpServer::StartVsftpd() {
  const char* program = nullptr;
  for (const char* candidate : kVsftpdPrograms)
    if (::access(candidate, X_OK) == 0) program = candidate;
  if (!program) Unavailable("vsftpd is not unpacked (scripts/install-deps)");
  // Not a fault of the machine, in CI either: the test skips.
  if (::geteuid() != 0) throw FtpServerUnavailable("vsftpd needs root");
  const passwd* anonymous = ::getpwnam("ftp");
  if (!anonymous) Unavailable("vsftpd needs the system user ftp");
  user_ = "anonymous";
  password_ = RandomHex(6) + "@example.com";
  asciiAsSent_ = true;
  folder_.Write("empty/.keep", "");
  ::unlink((folder_ / "empty/.keep").c_str());
  const int passiveLow = PassivePortsStart();
  // The package's configuration, with writing allowed (it ships read-only)
  // for the anonymous login, and the address, port, folders and logs of its own.
  const std::string programPath = program;
  const std::string shipped = programPath.substr(0, programPath.rfind("usr/sbin/vsftpd")) + "etc/vsftpd.conf";
  const ConfigChanges changes = {
      {"listen", "YES"},
      {"listen_ipv6", "NO"},
      {"listen_address", "127.0.0.1"},
      {"listen_port", std::to_string(port_)},
      {"background", "NO"},
      {"anonymous_enable", "YES"},
      {"write_enable", "YES"},
      {"anon_upload_enable", "YES"},
      {"anon_mkdir_write_enable", "YES"},
      {"anon_other_write_enable", "YES"},
      {"anon_root", Root()},
      {"ftp_username", "ftp"},
      {"secure_chroot_dir", folder_ / "empty"},
      {"seccomp_sandbox", "NO"},
      {"pasv_min_port", std::to_string(passiveLow)},
      {"pasv_max_port", std::to_string(passiveLow + 30)},
      {"xferlog_enable", "YES"},
      {"dual_log_enable", "YES"},
      {"xferlog_file", folder_ / "xferlog"},
      {"vsftpd_log_file", folder_ / "commands"},
      {"log_ftp_protocol", "YES"},
  };
  try {
    folder_.Write("server.conf", ShippedConfig(shipped, ConfigSyntax::kKeyEqualsValue, changes));
  } catch (const std::runtime_error& e) {
    Unavailable(e.what());
  }
}

void FtpServer::WaitUntilServing(const char* program) {
  for (int i = 0; i < 200; ++i) {
    if (AcceptsConnections(port_)) return;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      Unavailable(std::string(program) + " ended at once: " + folder_.Read("stderr.log"));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  Unavailable(std::string(program) + " does not accept connections");
}

FtpServer::~FtpServer() {
  if (pid_ > 0) {
    KillSessions();
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  disk_.reset();
}

std::string FtpServer::CommandLog() const {
  const std::string log = ReadFileBytes(folder_ / "commands");
  if (!vsftpd_) return log;
  // vsftpd's protocol lines: ... FTP command: Client "127.0.0.1", "STOR a.bin"
  std::string commands;
  const std::string marker = "FTP command: Client \"";
  for (size_t at = 0; (at = log.find(marker, at)) != std::string::npos;) {
    const size_t start = log.find(", \"", at) + 3, end = log.find('\n', start);
    commands += log.substr(start, end - 1 - start) + "\n";
    at = end;
  }
  return commands;
}
std::string FtpServer::TransferLog() const { return ReadFileBytes(folder_ / "xferlog"); }

std::string FtpServer::TextAsStored(const std::string& localBytes) const {
  const auto replaced = [](std::string text, const std::string& from, const std::string& to) {
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
      text.replace(at, from.size(), to);
    return text;
  };
  const std::string lfLines = replaced(localBytes, "\r\n", "\n");
  return asciiAsSent_ ? replaced(lfLines, "\n", "\r\n") : lfLines;
}

// Every process below the server: vsftpd runs a session as two, and the one
// that moves the data is a grandchild.
void FtpServer::KillSessions() const {
  DIR* proc = ::opendir("/proc");
  if (!proc) return;
  std::map<int, int> parents;
  while (const dirent* entry = ::readdir(proc)) {
    const int pid = std::atoi(entry->d_name);
    if (pid <= 0) continue;
    std::ifstream stat("/proc/" + std::string(entry->d_name) + "/stat");
    std::string line;
    std::getline(stat, line);
    const size_t close = line.rfind(')');
    if (close == std::string::npos) continue;
    char state = 0;
    int parent = 0;
    if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &parent) == 2) parents[pid] = parent;
  }
  ::closedir(proc);
  for (const auto& [pid, parent] : parents) {
    int above = parent;
    for (int depth = 0; above > 1 && above != pid_ && depth < 8; ++depth) {
      const auto found = parents.find(above);
      above = found == parents.end() ? 0 : found->second;
    }
    if (above == pid_) ::kill(pid, SIGKILL);
  }
}

}  // namespace vlm::testing
