/*
 * Compares a file on the server with a local one using only what the server can tell about it.
 * Both checks take the strongest evidence available: a digest command, then the identity of the
 * stored copy, then the modification time. They part at the last step: ServerHoldsFile refuses
 * when no time is given, while PartialCopyIsWhole accepts. The mark is only read here, and nothing
 * is kept between calls.
 */
#include "publishing/core/ftp/remote_copy_check.h"

#include <sys/stat.h>

#include <cctype>
#include <ctime>

#include "foundation/core/files/identity/file_digest.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/encoding/md5_hex.h"
#include "foundation/core/text/shaping/text_case.h"

namespace vlm {
namespace {

// hexDigits sets both the length of the run looked for in the reply and the local digest: 64 means
// SHA-256 and any other value MD5. A further command with another length needs its own branch in
// LocalDigest.
struct DigestCommand {
  const char* command;
  size_t hexDigits;
};
// The strongest first.
constexpr DigestCommand kDigestCommands[] = {{"XSHA256", 64}, {"XMD5", 32}};

// The outer loop runs over the commands, so XSHA256 wins even when the server lists XMD5 first. A
// feature is compared up to its first space, which leaves out its parameters. The pointer refers
// to the constant table and stays valid.
const DigestCommand* OfferedDigest(const net::FtpClient& ftp) {
  for (const DigestCommand& digest : kDigestCommands)
    for (const std::string& feature : ftp.features())
      if (UpperAscii(feature.substr(0, feature.find(' '))) == digest.command) return &digest;
  return nullptr;
}

// The first run of exactly `digits` hexadecimal digits in a reply, lower-cased.
std::string HexIn(const std::string& reply, size_t digits) {
  size_t at = 4;  // after the reply code
  while (at < reply.size()) {
    size_t end = at;
    while (end < reply.size() && std::isxdigit(static_cast<unsigned char>(reply[end]))) ++end;
    // The run must have the exact length, so 32 digits inside a 64-digit run do not match. Lower
    // case is needed because SameDigest compares plain text.
    if (end - at == digits) return LowerAscii(reply.substr(at, digits));
    at = end + 1;
  }
  return {};
}

std::string LocalDigest(const DigestCommand& digest, const std::string& localFile) {
  try {
    return digest.hexDigits == 64 ? FileSha256Hex(localFile) : MD5Hex(LoadBinaryFile(localFile));
  } catch (const FileError&) {
    // An unreadable local file gives an empty digest, which cannot equal the non-empty remote one,
    // so the check fails instead of throwing.
    return {};
  }
}

// Whether the server's file has the digest of the local one.
bool SameDigest(net::FtpClient& ftp, const DigestCommand& digest, const std::string& folder, const std::string& name,
                const std::string& localFile) {
  const net::FtpReply reply = ftp.Commands(folder, {std::string(digest.command) + " " + name});
  const std::string remote = reply.ok() ? HexIn(reply.serverText, digest.hexDigits) : std::string();
  // The local file is read and hashed only when the server gave a digest.
  return !remote.empty() && remote == LocalDigest(digest, localFile);
}

// A file's last write as MDTM gives times: "YYYYMMDDhhmmss", UTC.
std::string UtcStamp(const std::string& localFile) {
  struct stat info {};
  if (::stat(localFile.c_str(), &info) != 0) return {};
  std::tm utc{};
  gmtime_r(&info.st_mtime, &utc);
  char stamp[32];
  // Fixed-width fields from year to second make text order the same as time order, which
  // PartialCopyIsWhole relies on.
  std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", &utc);
  return stamp;
}

}  // namespace

std::string RemoteFileTime(net::FtpClient& ftp, const std::string& folder, const std::string& name) {
  const net::FtpReply reply = ftp.Commands(folder, {"MDTM " + name});
  // Only a reply that begins with "213 " carries a time; the four characters are cut and the rest
  // is returned unchanged, with any fraction of a second.
  if (!reply.ok() || reply.serverText.rfind("213 ", 0) != 0) return kNoRemoteTime;
  return reply.serverText.substr(4);
}

bool OffersFileDigest(const net::FtpClient& ftp) { return OfferedDigest(ftp) != nullptr; }

// The result is compared as whole text with mark.storedCopy, so a change to its form would stop
// marks already written from matching.
std::string CopyIdentity(const std::string& facts) {
  const std::string time = net::FtpFact(facts, "modify");
  if (time.empty()) return {};
  const std::string unique = net::FtpFact(facts, "unique");
  return "modify=" + time + (unique.empty() ? "" : ";unique=" + unique);
}

bool ServerHoldsFile(net::FtpClient& ftp, const std::string& folder, const std::string& name,
                     const std::string& localFile, std::int64_t localSize, const FileInProgressMark& mark) {
  // One facts request answers both size and identity. A mismatch is final: the time is not tried
  // afterwards.
  if (!OfferedDigest(ftp) && !mark.storedCopy.empty()) {
    std::string facts;
    return ftp.Facts(folder, name, facts).ok() && net::FtpFact(facts, "size") == std::to_string(localSize) &&
           CopyIdentity(facts) == mark.storedCopy;
  }
  std::int64_t size = -1;
  if (!ftp.Size(folder, name, size).ok() || size != localSize) return false;
  if (const DigestCommand* digest = OfferedDigest(ftp)) return SameDigest(ftp, *digest, folder, name, localFile);
  if (mark.serverTime.empty()) return false;  // a mark written before times were kept
  const std::string now = RemoteFileTime(ftp, folder, name);
  // If the file did not exist when the crashed run began, mark.serverTime is "none" and any time
  // the server now gives passes. An unchanged time means the old file is still in place.
  return now != kNoRemoteTime && now != mark.serverTime;
}

// The size is not compared here: the caller must have matched it already.
bool PartialCopyIsWhole(net::FtpClient& ftp, const std::string& folder, const std::string& partial,
                        const std::string& localFile, const FileInProgressMark& mark) {
  if (const DigestCommand* digest = OfferedDigest(ftp)) return SameDigest(ftp, *digest, folder, partial, localFile);
  if (!mark.storedCopy.empty()) {
    std::string facts;
    return ftp.Facts(folder, partial, facts).ok() && CopyIdentity(facts) == mark.storedCopy;
  }
  const std::string written = RemoteFileTime(ftp, folder, partial);
  // With no time to go by, the size the caller matched decides.
  if (written == kNoRemoteTime) return true;
  // Written before the local file last changed: an older version's copy.
  const std::string changed = UtcStamp(localFile);
  // The server's time is cut to the 14 digits of the local stamp, so a fraction is ignored and the
  // same second counts as whole. A local file whose time cannot be read gives false.
  return !changed.empty() && written.substr(0, changed.size()) >= changed;
}

}  // namespace vlm
