// An FTP server on 127.0.0.1 for one test: its own free control port and
// passive range and a folder as the server's root. proftpd by default: a user
// with a random password in its own user file, and a certificate for
// 127.0.0.1 made with OpenSSL at start; plain FTP with explicit TLS offered,
// or implicit TLS. It can store ASCII uploads as sent, and hold the user to
// a quota of bytes; or proftpd as Debian ships it (no TLS, and resumed
// uploads refused), changed only where a private server must differ. Or
// vsftpd with the configuration its package ships, plain FTP with an
// anonymous login that may write below the root's folder "site/" (vsftpd
// refuses a writable root). Either can keep its root on a small disk of its
// own. Stopped (and
// waited for) when the object goes.
#pragma once
#include <sys/types.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/testing/small_disk.h"
#include "platform/testing/temp_folder.h"

namespace vlm::testing {

// The server is not installed or would not start outside CI, or a small
// disk cannot be mounted: the test skips.
struct FtpServerUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct FtpServerOptions {
  bool implicitTls = false;
  std::string extraConfig = {};  // further configuration lines
  // TYPE A accepted, but the bytes stored as sent instead of turned into
  // local line ends, as many servers do by default.
  bool asciiAsSent = false;
  // Above 0: the bytes the user may store in all; a transfer past it ends
  // with "552" and the server removes the file, as on a full disk.
  long uploadQuotaBytes = 0;
  // vsftpd instead of proftpd (Debian's package unpacked, see scripts/install-deps).
  bool vsftpd = false;
  // proftpd with Debian's /etc/proftpd/proftpd.conf (AllowStoreRestart off)
  // instead of the test configuration; extraConfig still follows it.
  bool shippedConfig = false;
  // Above 0: the root is a disk of this many bytes (a tmpfs; needs root).
  long diskBytes = 0;
};

class FtpServer {
 public:
  explicit FtpServer(const FtpServerOptions& options = {});
  ~FtpServer();
  FtpServer(const FtpServer&) = delete;
  FtpServer& operator=(const FtpServer&) = delete;

  int port() const { return port_; }
  const std::string& user() const { return user_; }
  const std::string& password() const { return password_; }
  // The user's home, the root the client sees; ends with "/".
  std::string Root() const { return folder_ / "root/"; }
  // The certificate the server shows, for a client to trust.
  std::string CertificateFile() const { return folder_ / "cert.pem"; }
  // Every command the server received, and its transfer log.
  std::string CommandLog() const;
  std::string TransferLog() const;
  // Ends every client session (the server stays up).
  void KillSessions() const;
  // What the server keeps of a text file sent in TYPE A: its lines with CRLF
  // (a lone CR kept) when it stores ASCII as sent, else with LF.
  std::string TextAsStored(const std::string& localBytes) const;

 private:
  void StartProftpd(const FtpServerOptions& options);
  void StartShippedProftpd(const FtpServerOptions& options);
  void StartVsftpd();
  void WriteUserFile();
  void WaitUntilServing(const char* program);

  TempFolder folder_;
  std::unique_ptr<SmallDisk> disk_;
  int port_ = 0;
  pid_t pid_ = -1;
  std::string user_ = "vlmtest", password_;
  bool asciiAsSent_ = false;
  bool vsftpd_ = false;
};

// The server, or nullptr when it is unavailable outside CI (the test skips);
// why goes to problem.
std::unique_ptr<FtpServer> StartFtpServer(const FtpServerOptions& options = {}, std::string* problem = nullptr);

#define VLM_START_FTP_SERVER(name, ...)                                                                      \
  std::string name##Problem;                                                                                 \
  auto name = ::vlm::testing::StartFtpServer(::vlm::testing::FtpServerOptions{__VA_ARGS__}, &name##Problem); \
  if (!name) GTEST_SKIP() << "no FTP server: " << name##Problem

// Whether the tests run in CI, where a missing server is a failure.
bool RunningInCi();

}  // namespace vlm::testing
