// A blocking FTP client over libcurl: one account, one easy handle, so a
// single control connection serves a whole upload list. Plain FTP, explicit
// TLS (AUTH TLS or AUTH SSL before the login) and implicit TLS. Certificates
// and host names are always verified; an account may name a PEM file of
// certificates it trusts besides the system's. Every operation has time-outs.
// The protocol lines reach the line sink with the password masked; nothing is
// written to stderr.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vlm::net {

enum class FtpSecurity { kPlain, kExplicitTls, kExplicitSsl, kImplicitTls };

struct FtpAccount {
  std::string host;
  int port = 0;  // 0: 21, or 990 for implicit TLS
  std::string user, password;
  bool passive = true;
  FtpSecurity security = FtpSecurity::kPlain;
  // PROT P: the data connections are encrypted too. Off, libcurl still sends
  // "PBSZ 0" and "PROT C" after a TLS login (it has no way to leave them out);
  // PROT C is the level a session without them has anyway.
  bool protectData = false;
  std::string caFile;  // PEM certificates this account trusts, besides the system's
};

enum class FtpFailure {
  kNone,
  kUnreachable,   // no connection to the host
  kSecurity,      // AUTH refused, TLS failed or the certificate is not trusted: no login sent
  kLoginDenied,   // user or password refused
  kDisconnected,  // the connection broke or timed out
  kRefused,       // the server refused the command (code holds its reply)
  kLocalFile,     // the local file could not be read
  kCancelled,     // the progress callback stopped the transfer
  kBadName,       // a name holding CR, LF or NUL: never sent
  kNotStored,  // the server could not write the file: 451, 452 or 552 to the transfer, or it holds fewer bytes than sent
  kResumeRefused,  // the server refused to append to the file (APPE): nothing was sent
};

struct FtpReply {
  FtpFailure failure = FtpFailure::kNone;
  long code = 0;                // the server's last reply code, 0 when none
  std::string error;            // libcurl's description of a failure
  std::string serverText = {};  // the server's last reply, as it worded it
  bool ok() const { return failure == FtpFailure::kNone; }
};

// Receives each protocol line: "> " commands, "< " replies.
using FtpLineSink = std::function<void(const std::string& line)>;
// Bytes of the file on the server so far; false stops the transfer.
using FtpProgress = std::function<bool(std::int64_t bytes)>;

// Remote folders are given with "/" separators and end with "/" (or are
// empty): relative to the login folder, or from the server root when they
// start with "/".
struct FtpPut {
  std::string folder;
  std::string name;  // the name the file is stored under
  std::string localFile;
  // Above 0: APPE of the local file from this byte on (binary only). A
  // server that refuses the APPE itself gives kResumeRefused.
  std::int64_t offset = 0;
  // TYPE A with the lines in the network form (see ToNetworkLineEnds), else
  // TYPE I with the bytes as they are. An ASCII file is always sent whole: an
  // offset into a translated stream means nothing to the server.
  bool ascii = false;
  bool createFolders = true;            // MKD what is missing of the folder
  std::vector<std::string> afterwards;  // commands sent in the folder after "226"
  FtpProgress progress;
};

class FtpClient {
 public:
  FtpClient();
  ~FtpClient();
  FtpClient(const FtpClient&) = delete;
  FtpClient& operator=(const FtpClient&) = delete;

  // A new account drops the connection of the old one.
  void SetAccount(const FtpAccount& account);
  const FtpAccount& account() const { return account_; }
  void SetLineSink(FtpLineSink sink) { sink_ = std::move(sink); }
  // Connect and reply time-out (default 40 s); a transfer also stops when
  // less than one byte a second moves for 60 s.
  void SetTimeout(long seconds) { timeout_ = seconds; }

  // Connects and logs in; the folder the login gives is entryPath(). Asks
  // FEAT and switches to UTF-8 names when the server offers them.
  FtpReply Connect();
  bool Connected() const;
  const std::vector<std::string>& features() const { return features_; }

  // CWD into the folder, creating what is missing when asked.
  FtpReply EnterFolder(const std::string& folder, bool create);
  // SIZE of a file; kRefused (code 550) when there is none.
  FtpReply Size(const std::string& folder, const std::string& name, std::int64_t& size);
  // The MLST facts of a file ("modify=…;size=…;type=file;unique=…;"); kRefused
  // when there is no such file or the server offers no MLST.
  FtpReply Facts(const std::string& folder, const std::string& name, std::string& facts);
  bool offersMlst() const { return offersMlst_; }
  FtpReply Put(const FtpPut& put);
  // The facts of the file the last Put stored, as its size check read them
  // on the same round; empty when the server offers no MLST.
  const std::string& storedFacts() const { return storedFacts_; }
  // Raw commands sent in the folder, in order; the first refusal stops them.
  FtpReply Commands(const std::string& folder, const std::vector<std::string>& commands);
  // QUIT (with a 10 s time-out) and close the connection.
  void Disconnect();

 private:
  struct Handle;
  FtpReply Perform(const std::string& url);
  std::string Url(const std::string& folder, const std::string& name) const;
  void ResetOptions();
  void OnLine(bool sent, const char* data, std::size_t size);

  std::unique_ptr<Handle> handle_;
  FtpAccount account_;
  FtpLineSink sink_;
  long timeout_ = 40;
  std::string entryPath_;
  std::vector<std::string> features_;
  std::string pendingIn_;  // a reply line that arrived in pieces
  // The transfer type the server is in ('A', 'I', or 0 when not known), kept
  // here because TYPE A goes out behind libcurl's back: libcurl believes the
  // server in binary mode. A file in the type the server is in sends no TYPE.
  char serverType_ = 0;
  char typeAtStore_ = 0;     // the type the server was in when the last STOR or APPE went out
  bool offersMlst_ = false;  // sizes are asked by MLST, which servers answer in either type
  // An APPE or REST sent and not yet answered; and whether its answer refused it.
  bool resumeAsked_ = false, resumeRefused_ = false;
  std::string storedFacts_;
};

// The line as a log may show it: a PASS command's argument becomes one "*"
// per character of the trimmed text.
std::string MaskPasswordLine(const std::string& line);

// One piece of a text stream in the network form of an ASCII transfer: CRLF
// stays, a lone LF becomes CRLF, a lone CR stays. lastWasCr carries across
// pieces. Writes at most 2 × size bytes to out and returns their number.
std::size_t ToNetworkLineEnds(const char* in, std::size_t size, char* out, bool& lastWasCr);

// Whether the reply that ends a transfer says the server could not write the
// file (451 local error, 452 no room, 552 storage exceeded), whatever its
// words: a full disk is worded differently by every server. A 552 that names
// a size limit of one file is that file's refusal alone.
bool SaysNotStored(long code, const std::string& serverText);

// Whether a reply refuses resuming an upload (451, 502, 504 or 550 naming
// Append or Restart), as servers that do not allow it word it: a refusal to
// resume, not a failure to store.
bool SaysResumeRefused(long code, const std::string& serverText);

// Whether a name can go into a command: no CR, LF or NUL.
bool IsSendableFtpName(const std::string& name);

// One fact's value (named in any case) of an MLST facts text; empty without it.
std::string FtpFact(const std::string& facts, const std::string& fact);

}  // namespace vlm::net
