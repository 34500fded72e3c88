#include "platform/net/ftp_client.h"
#include "platform/net/curl_global.h"

#include <curl/curl.h>
#include <sys/select.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace vlm::net {
namespace {

constexpr long kQuitTimeoutSeconds = 10;
constexpr long kStallSeconds = 60;

struct SList {
  curl_slist* list = nullptr;
  SList() = default;
  explicit SList(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) list = curl_slist_append(list, line.c_str());
  }
  ~SList() { curl_slist_free_all(list); }
  SList(const SList&) = delete;
  SList& operator=(const SList&) = delete;
};

struct UploadSource {
  std::FILE* file = nullptr;
  bool readFailed = false;
  bool ascii = false;
  bool lastWasCr = false;
  std::vector<char> text;     // a piece of an ASCII file before its conversion
  std::int64_t sent = 0;      // bytes handed to libcurl
  std::int64_t lineEnds = 0;  // CRLF pairs sent in ASCII: a server may store each as LF alone
  std::int64_t offset = 0;
  const FtpProgress* progress = nullptr;
};

size_t ReadSource(char* buffer, size_t size, size_t count, void* user) {
  auto& source = *static_cast<UploadSource*>(user);
  const size_t room = size * count;
  // An ASCII piece may double in the network form: read half the room.
  if (source.ascii) source.text.resize(room / 2);
  char* into = source.ascii ? source.text.data() : buffer;
  const size_t got = std::fread(into, 1, source.ascii ? room / 2 : room, source.file);
  if (got == 0 && std::ferror(source.file)) {
    source.readFailed = true;
    return CURL_READFUNC_ABORT;
  }
  size_t out = got;
  if (source.ascii) {
    out = ToNetworkLineEnds(into, got, buffer, source.lastWasCr);
    source.lineEnds += std::count(into, into + got, '\n');
  }
  source.sent += static_cast<std::int64_t>(out);
  return out;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t sent) {
  auto& source = *static_cast<UploadSource*>(user);
  if (source.progress && *source.progress && !(*source.progress)(source.offset + sent)) return 1;
  return 0;
}

FtpFailure FailureOf(CURLcode code, bool connected) {
  switch (code) {
    case CURLE_OK: return FtpFailure::kNone;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT: return FtpFailure::kUnreachable;
    case CURLE_LOGIN_DENIED: return FtpFailure::kLoginDenied;
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_ISSUER_ERROR: return FtpFailure::kSecurity;
    case CURLE_ABORTED_BY_CALLBACK: return FtpFailure::kCancelled;
    case CURLE_URL_MALFORMAT: return FtpFailure::kBadName;
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_WEIRD_SERVER_REPLY: return FtpFailure::kDisconnected;
    default: return connected ? FtpFailure::kRefused : FtpFailure::kDisconnected;
  }
}

std::string TrimmedCopy(const std::string& text) {
  size_t begin = 0, end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(begin, end - begin);
}

bool IsFinalReplyLine(const std::string& line) {
  return line.size() >= 4 && std::isdigit(static_cast<unsigned char>(line[0])) &&
         std::isdigit(static_cast<unsigned char>(line[1])) && std::isdigit(static_cast<unsigned char>(line[2])) &&
         line[3] == ' ';
}

// The last reply among an operation's reply lines, as one line: a reply that
// spans several lines ("552-first", " more", "552 last") is joined.
std::string LastReplyText(const std::vector<std::string>& lines) {
  size_t end = lines.size();
  while (end > 0 && !IsFinalReplyLine(lines[end - 1])) --end;
  if (end == 0) return {};
  size_t begin = end - 1;
  while (begin > 0 && !IsFinalReplyLine(lines[begin - 1])) --begin;
  std::string text = lines[begin];
  if (text.size() > 3 && text[3] == '-') text[3] = ' ';
  for (size_t i = begin + 1; i < end; ++i) text += " " + TrimmedCopy(i + 1 == end ? lines[i].substr(4) : lines[i]);
  return text;
}

// The size a "213" reply to SIZE gives; -1 for any other reply.
std::int64_t SizeFromReply(const std::string& text) {
  if (text.rfind("213 ", 0) != 0) return -1;
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str() + 4, &end, 10);
  return end != text.c_str() + 4 && value >= 0 ? value : -1;
}

bool StartsNoCase(const std::string& text, size_t at, const char* prefix) {
  for (size_t i = 0; prefix[i]; ++i)
    if (at + i >= text.size() || std::toupper(static_cast<unsigned char>(text[at + i])) != prefix[i]) return false;
  return true;
}

// The facts of an MLST answer's file line (" type=file;size=6;modify=…; name"),
// without the name; empty without one.
std::string FactsOf(const std::vector<std::string>& lines) {
  for (const std::string& line : lines)
    if (!line.empty() && line[0] == ' ' && line.find("; ") != std::string::npos) return line.substr(1, line.find("; "));
  return {};
}

// The size fact of an MLST answer; -1 without one.
std::int64_t SizeFromFacts(const std::vector<std::string>& lines) {
  const std::string size = FtpFact(FactsOf(lines), "size");
  return size.empty() ? -1 : SizeFromReply("213 " + size);
}

// Drives one operation to its end. libcurl's own blocking loop misses some
// FTP state changes in the versions Debian ships (the data connection
// becoming ready, the reply to TYPE) and then sleeps out its whole poll
// interval: 0.2 s and 1 s for every small file. Waking at least every 5 ms
// costs little; and where libcurl has moved on without a socket to wait on
// (between the passive reply and connecting the data connection) it is
// driven again at once instead of after a wait for nothing.
CURLcode RunTransfer(CURLM* multi) {
  int running = 1;
  int socketlessRounds = 0;
  while (running) {
    if (curl_multi_perform(multi, &running) != CURLM_OK) return CURLE_OUT_OF_MEMORY;
    if (!running) break;
    fd_set reading, writing, failing;
    FD_ZERO(&reading);
    FD_ZERO(&writing);
    FD_ZERO(&failing);
    int highest = -1;
    curl_multi_fdset(multi, &reading, &writing, &failing, &highest);
    if (highest < 0 && ++socketlessRounds <= 3) continue;
    socketlessRounds = 0;
    curl_multi_poll(multi, nullptr, 0, highest < 0 ? 1 : 5, nullptr);
  }
  CURLcode code = CURLE_OK;
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &left))
    if (message->msg == CURLMSG_DONE) code = message->data.result;
  return code;
}

}  // namespace

std::string MaskPasswordLine(const std::string& line) {
  for (size_t at = 0; at < line.size(); ++at) {
    if (!StartsNoCase(line, at, "PASS")) continue;
    if (at > 0 && std::isalnum(static_cast<unsigned char>(line[at - 1]))) continue;
    const std::string secret = TrimmedCopy(line.substr(at + 4));
    return line.substr(0, at) + "PASS " + std::string(secret.size(), '*');
  }
  return line;
}

std::size_t ToNetworkLineEnds(const char* in, std::size_t size, char* out, bool& lastWasCr) {
  std::size_t written = 0;
  for (std::size_t i = 0; i < size; ++i) {
    if (in[i] == '\n' && !lastWasCr) out[written++] = '\r';
    out[written++] = in[i];
    lastWasCr = in[i] == '\r';
  }
  return written;
}

bool SaysNotStored(long code, const std::string& serverText) {
  if (code == 451 || code == 452) return true;
  if (code != 552) return false;
  std::string lower = serverText;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* words : {"file size", "too large", "too big"})
    if (lower.find(words) != std::string::npos) return false;
  return true;
}

bool SaysResumeRefused(long code, const std::string& serverText) {
  if (code != 451 && code != 502 && code != 504 && code != 550) return false;
  std::string lower = serverText;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.find("append") != std::string::npos || lower.find("restart") != std::string::npos;
}

bool IsSendableFtpName(const std::string& name) {
  return name.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
}

std::string FtpFact(const std::string& facts, const std::string& fact) {
  size_t start = 0;
  while (start < facts.size()) {
    size_t end = facts.find(';', start);
    if (end == std::string::npos) end = facts.size();
    const size_t equals = facts.find('=', start);
    if (equals < end && equals - start == fact.size()) {
      bool same = true;
      for (size_t i = 0; i < fact.size() && same; ++i)
        same = std::tolower(static_cast<unsigned char>(facts[start + i])) ==
               std::tolower(static_cast<unsigned char>(fact[i]));
      if (same) return facts.substr(equals + 1, end - equals - 1);
    }
    start = end + 1;
  }
  return {};
}

struct FtpClient::Handle {
  CURL* easy = nullptr;
  CURLM* multi = nullptr;            // keeps the control connection between operations
  bool connected = false;            // the last operation ended with a live control connection
  std::vector<std::string> replies;  // reply lines of the operation under way
  ~Handle() {
    if (multi) curl_multi_cleanup(multi);
    if (easy) curl_easy_cleanup(easy);
  }
};

FtpClient::FtpClient() : handle_(std::make_unique<Handle>()) {}
FtpClient::~FtpClient() { Disconnect(); }

void FtpClient::SetAccount(const FtpAccount& account) {
  Disconnect();
  account_ = account;
}

void FtpClient::OnLine(bool sent, const char* data, std::size_t size) {
  std::string text(data, size);
  if (!sent) {
    text = pendingIn_ + text;
    pendingIn_.clear();
  }
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      if (!sent) {
        pendingIn_ = text.substr(start);
        return;
      }
    }
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    start = end == std::string::npos ? text.size() : end + 1;
    if (!sent) handle_->replies.push_back(line);
    // Whoever sends TYPE (libcurl or this client) sets the server's type; a
    // greeting means a new session, in the server's own type.
    if (sent && StartsNoCase(line, 0, "TYPE ") && line.size() > 5)
      serverType_ = static_cast<char>(std::toupper(static_cast<unsigned char>(line[5])));
    if (sent && (StartsNoCase(line, 0, "STOR ") || StartsNoCase(line, 0, "APPE "))) typeAtStore_ = serverType_;
    if (sent && (StartsNoCase(line, 0, "APPE ") || StartsNoCase(line, 0, "REST "))) resumeAsked_ = true;
    // The answer to the resume command itself: a preliminary (1xx) or REST's
    // 350 takes it; anything else refuses it before a byte went out.
    if (!sent && resumeAsked_ && IsFinalReplyLine(line)) {
      resumeAsked_ = false;
      resumeRefused_ = line[0] != '1' && line.rfind("350 ", 0) != 0;
    }
    if (!sent && line.rfind("220 ", 0) == 0) serverType_ = 0;
    if (sink_) sink_((sent ? "> " : "< ") + (sent ? MaskPasswordLine(line) : line));
  }
}

void FtpClient::ResetOptions() {
  InitCurlOnce();
  if (!handle_->easy) handle_->easy = curl_easy_init();
  CURL* h = handle_->easy;
  curl_easy_reset(h);
  handle_->replies.clear();
  pendingIn_.clear();
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_USERNAME, account_.user.c_str());
  curl_easy_setopt(h, CURLOPT_PASSWORD, account_.password.c_str());
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, timeout_);
  curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, timeout_);
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
  curl_easy_setopt(h, CURLOPT_TCP_KEEPALIVE, 1L);
  curl_easy_setopt(h, CURLOPT_VERBOSE, 1L);
  curl_easy_setopt(
      h, CURLOPT_DEBUGFUNCTION, +[](CURL*, curl_infotype type, char* data, size_t size, void* user) {
        if (type == CURLINFO_HEADER_OUT || type == CURLINFO_HEADER_IN)
          static_cast<FtpClient*>(user)->OnLine(type == CURLINFO_HEADER_OUT, data, size);
        return 0;
      });
  curl_easy_setopt(h, CURLOPT_DEBUGDATA, this);
  // Size questions answer with header lines on the body stream: not wanted.
  curl_easy_setopt(
      h, CURLOPT_WRITEFUNCTION, +[](char*, size_t size, size_t count, void*) { return size * count; });
  if (!account_.passive) curl_easy_setopt(h, CURLOPT_FTPPORT, "-");
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(h, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  if (!account_.caFile.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, account_.caFile.c_str());
  if (account_.security != FtpSecurity::kPlain)
    curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(account_.protectData ? CURLUSESSL_ALL : CURLUSESSL_CONTROL));
  if (account_.security == FtpSecurity::kExplicitTls)
    curl_easy_setopt(h, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
  if (account_.security == FtpSecurity::kExplicitSsl)
    curl_easy_setopt(h, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_SSL));
}

std::string FtpClient::Url(const std::string& folder, const std::string& name) const {
  const bool implicit = account_.security == FtpSecurity::kImplicitTls;
  const int port = account_.port > 0 ? account_.port : (implicit ? 990 : 21);
  std::string host = account_.host;
  if (host.find(':') != std::string::npos && host.front() != '[') host = "[" + host + "]";  // IPv6
  std::string url = std::string(implicit ? "ftps://" : "ftp://") + host + ":" + std::to_string(port) + "/";
  std::string path = folder + name;
  size_t start = 0;
  if (!path.empty() && path.front() == '/') {
    url += "%2F";
    start = 1;
  }
  while (start <= path.size()) {
    const size_t end = path.find('/', start);
    const std::string segment = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!segment.empty()) {
      char* escaped = curl_easy_escape(handle_->easy, segment.c_str(), static_cast<int>(segment.size()));
      url += escaped ? escaped : "";
      curl_free(escaped);
    }
    if (end == std::string::npos) break;
    url += "/";
    start = end + 1;
  }
  return url;
}

FtpReply FtpClient::Perform(const std::string& url) {
  CURL* h = handle_->easy;
  curl_easy_setopt(h, CURLOPT_URL, url.c_str());
  char message[CURL_ERROR_SIZE] = "";
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, message);
  if (!handle_->multi) handle_->multi = curl_multi_init();
  curl_multi_add_handle(handle_->multi, h);
  const CURLcode code = RunTransfer(handle_->multi);
  curl_socket_t socket = CURL_SOCKET_BAD;
  handle_->connected = curl_easy_getinfo(h, CURLINFO_ACTIVESOCKET, &socket) == CURLE_OK && socket != CURL_SOCKET_BAD;
  curl_multi_remove_handle(handle_->multi, h);
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, nullptr);
  FtpReply reply;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &reply.code);
  reply.failure = FailureOf(code, Connected());
  if (code != CURLE_OK) reply.error = message[0] ? message : curl_easy_strerror(code);
  reply.serverText = LastReplyText(handle_->replies);
  return reply;
}

bool FtpClient::Connected() const { return handle_->easy && handle_->connected; }

FtpReply FtpClient::Connect() {
  ResetOptions();
  curl_easy_setopt(handle_->easy, CURLOPT_NOBODY, 1L);
  FtpReply reply = Perform(Url("", ""));
  if (!reply.ok()) return reply;
  const char* entry = nullptr;
  curl_easy_getinfo(handle_->easy, CURLINFO_FTP_ENTRY_PATH, &entry);
  entryPath_ = entry ? entry : "/";
  features_.clear();
  offersMlst_ = false;
  if (Commands("", {"FEAT"}).ok()) {
    for (const std::string& line : handle_->replies)
      if (line.size() > 1 && line[0] == ' ') features_.push_back(TrimmedCopy(line));
    for (const std::string& feature : features_) {
      if (StartsNoCase(feature, 0, "UTF8")) Commands("", {"OPTS UTF8 ON"});
      if (StartsNoCase(feature, 0, "MLST")) offersMlst_ = true;
    }
  }
  return Connected() ? FtpReply{} : FtpReply{FtpFailure::kDisconnected, 0, "disconnected after the login"};
}

FtpReply FtpClient::EnterFolder(const std::string& folder, bool create) {
  if (!IsSendableFtpName(folder)) return {FtpFailure::kBadName, 0, "name holds a line break"};
  ResetOptions();
  curl_easy_setopt(handle_->easy, CURLOPT_NOBODY, 1L);
  if (create)
    curl_easy_setopt(handle_->easy, CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR_RETRY));
  return Perform(Url(folder, ""));
}

FtpReply FtpClient::Commands(const std::string& folder, const std::vector<std::string>& commands) {
  for (const std::string& command : commands)
    if (!IsSendableFtpName(command) || !IsSendableFtpName(folder))
      return {FtpFailure::kBadName, 0, "name holds a line break"};
  ResetOptions();
  SList list(commands);
  curl_easy_setopt(handle_->easy, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(handle_->easy, CURLOPT_POSTQUOTE, list.list);
  return Perform(Url(folder, ""));
}

FtpReply FtpClient::Size(const std::string& folder, const std::string& name, std::int64_t& size) {
  size = -1;
  if (!IsSendableFtpName(folder + name)) return {FtpFailure::kBadName, 0, "name holds a line break"};
  // Asked in binary mode, since servers refuse SIZE in ASCII mode or count
  // the bytes a download would give.
  ResetOptions();
  curl_easy_setopt(handle_->easy, CURLOPT_NOBODY, 1L);
  SList binary(serverType_ != 'I' ? std::vector<std::string>{"TYPE I"} : std::vector<std::string>{});
  curl_easy_setopt(handle_->easy, CURLOPT_QUOTE, binary.list);
  FtpReply reply = Perform(Url(folder, name));
  if (!reply.ok()) {
    if (reply.code == 550 || reply.failure == FtpFailure::kRefused) reply.failure = FtpFailure::kRefused;
    return reply;
  }
  curl_off_t length = -1;
  curl_easy_getinfo(handle_->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  if (length < 0) return {FtpFailure::kRefused, reply.code, "no size in the reply"};
  size = length;
  return reply;
}

FtpReply FtpClient::Facts(const std::string& folder, const std::string& name, std::string& facts) {
  facts.clear();
  if (!offersMlst_) return {FtpFailure::kRefused, 0, "the server offers no MLST"};
  FtpReply reply = Commands(folder, {"MLST " + name});
  if (reply.ok()) facts = FactsOf(handle_->replies);
  if (reply.ok() && facts.empty()) return {FtpFailure::kRefused, reply.code, "no facts in the reply"};
  return reply;
}

FtpReply FtpClient::Put(const FtpPut& put) {
  storedFacts_.clear();
  if (!IsSendableFtpName(put.folder + put.name)) return {FtpFailure::kBadName, 0, "name holds a line break"};
  const std::int64_t offset = put.ascii ? 0 : put.offset;
  UploadSource source;
  source.file = std::fopen(put.localFile.c_str(), "rb");
  if (!source.file) return {FtpFailure::kLocalFile, 0, "cannot open " + put.localFile};
  std::int64_t size = -1;
  if (std::fseek(source.file, 0, SEEK_END) == 0) size = ftello(source.file);
  if (size < 0 || fseeko(source.file, offset, SEEK_SET) != 0) {
    std::fclose(source.file);
    return {FtpFailure::kLocalFile, 0, "cannot read " + put.localFile};
  }
  source.offset = offset;
  source.ascii = put.ascii;
  source.progress = &put.progress;
  ResetOptions();
  CURL* h = handle_->easy;
  curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(h, CURLOPT_READFUNCTION, ReadSource);
  curl_easy_setopt(h, CURLOPT_READDATA, &source);
  // The network form's size is known once the file is read.
  curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(put.ascii ? -1 : size - offset));
  curl_easy_setopt(h, CURLOPT_APPEND, offset > 0 ? 1L : 0L);
  // libcurl's own text mode would turn each LF into CRLF once more (CRLF
  // lines going out as CR CR LF): the type is set here and libcurl sends
  // the bytes ReadSource gives.
  curl_easy_setopt(h, CURLOPT_TRANSFERTEXT, 0L);
  const char wantedType = put.ascii ? 'A' : 'I';
  const bool setType = serverType_ != wantedType;
  typeAtStore_ = 0;
  SList type(setType ? std::vector<std::string>{put.ascii ? "TYPE A" : "TYPE I"} : std::vector<std::string>{});
  curl_easy_setopt(h, CURLOPT_PREQUOTE, type.list);
  // A "226" does not prove the server holds every byte: some servers lose
  // the end of a TLS data connection and still confirm it. The size does,
  // asked on the same round: by MLST in either type, else by SIZE in binary
  // mode, which servers want for SIZE. A server that answers neither is
  // taken at its word.
  std::vector<std::string> check;
  if (!offersMlst_ && put.ascii) check.push_back("TYPE I");
  check.push_back((offersMlst_ ? "*MLST " : "*SIZE ") + put.name);
  SList sizeCheck(check);
  curl_easy_setopt(h, CURLOPT_POSTQUOTE, sizeCheck.list);
  curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(h, CURLOPT_XFERINFODATA, &source);
  if (put.createFolders)
    curl_easy_setopt(h, CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR_RETRY));
  resumeAsked_ = resumeRefused_ = false;
  FtpReply reply = Perform(Url(put.folder, put.name));
  std::fclose(source.file);
  if (source.readFailed) return {FtpFailure::kLocalFile, reply.code, "cannot read " + put.localFile};
  // A server that will not append says so with the same codes as one that
  // cannot write (451 above all): the command it answered tells them apart.
  if (!reply.ok() && offset > 0 && (resumeRefused_ || SaysResumeRefused(reply.code, reply.serverText)))
    reply.failure = FtpFailure::kResumeRefused;
  else if (!reply.ok() && SaysNotStored(reply.code, reply.serverText))
    reply.failure = FtpFailure::kNotStored;
  if (!reply.ok()) return reply;
  // libcurl sets binary mode itself on a connection it had to open anew.
  if (typeAtStore_ != wantedType)
    return {FtpFailure::kDisconnected, 0, std::string("the file went in TYPE ") + (typeAtStore_ ? typeAtStore_ : '?')};
  if (offersMlst_) storedFacts_ = FactsOf(handle_->replies);
  // An ASCII file may be stored as sent, with LF line ends, or as the local file was.
  const std::int64_t stored = offersMlst_ ? SizeFromFacts(handle_->replies) : SizeFromReply(reply.serverText);
  const bool whole =
      put.ascii ? stored == source.sent || stored == source.sent - source.lineEnds || stored == size : stored == size;
  if (stored >= 0 && !whole) {
    // Fewer bytes than the smallest form the file may take there: the server
    // lost the rest while writing, as on a full disk.
    const std::int64_t least = put.ascii ? std::min(size, source.sent - source.lineEnds) : size;
    const std::string held = "the server holds " + std::to_string(stored) + " of " +
                             std::to_string(put.ascii ? source.sent : size) + " bytes";
    return {stored < least ? FtpFailure::kNotStored : FtpFailure::kDisconnected, reply.code, held, held};
  }
  return put.afterwards.empty() ? FtpReply{} : Commands(put.folder, put.afterwards);
}

void FtpClient::Disconnect() {
  if (!handle_->easy) return;
  // Cleaning up the multi handle sends QUIT on a live connection, waiting as
  // long as the last handle added to it allows.
  curl_easy_setopt(handle_->easy, CURLOPT_SERVER_RESPONSE_TIMEOUT, kQuitTimeoutSeconds);
  if (handle_->multi) {
    curl_multi_add_handle(handle_->multi, handle_->easy);
    curl_multi_remove_handle(handle_->multi, handle_->easy);
    curl_multi_cleanup(handle_->multi);
    handle_->multi = nullptr;
  }
  curl_easy_cleanup(handle_->easy);
  handle_->easy = nullptr;
  handle_->connected = false;
  serverType_ = 0;
  entryPath_.clear();
}

}  // namespace vlm::net
