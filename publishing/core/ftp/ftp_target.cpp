/*
 * Turns the FTP settings, as people write them, into the account and remote folder used for a
 * connection. ReadFtpTarget picks the source, project or mirror block, and passes both through the
 * same small parsers, which the connection test can also call directly. Nothing here connects or
 * reports an error: unusable values fall back to defaults.
 */
#include "publishing/core/ftp/ftp_target.h"

#include <algorithm>

#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "publishing/core/mirrors/mirrors_ini.h"
#include "site/core/settings/stored_passwords.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
// "\www\site" becomes "/www/site/", so callers can append a file's folder directly. Blank text
// stays empty and gets no "/", which would turn it into the server's root.
std::string FtpRemoteFolder(const std::string& written) {
  std::string folder = Trim(written);
  std::replace(folder.begin(), folder.end(), '\\', '/');
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

// Numbers outside 1 to 3 also mean a plain connection.
net::FtpSecurity FtpSecurityOf(long sslType) {
  switch (sslType) {
    case 1: return net::FtpSecurity::kExplicitTls;
    case 2: return net::FtpSecurity::kExplicitSsl;
    case 3: return net::FtpSecurity::kImplicitTls;
    default: return net::FtpSecurity::kPlain;
  }
}

void SplitFtpHost(const std::string& written, std::string& host, int& port) {
  host = Trim(written);
  // Port 0 means none was written; text after the colon that is no number also gives 0.
  port = 0;
  if (const size_t scheme = host.find("://"); scheme != std::string::npos) host = host.substr(scheme + 3);
  // The same prefix written with backslashes, as in "ftp:\\host"; the colon and two backslashes
  // are the three characters skipped.
  if (const size_t drive = host.find(":\\\\"); drive != std::string::npos) host = host.substr(drive + 3);
  if (const size_t slash = host.find('/'); slash != std::string::npos) host.resize(slash);
  if (const size_t colon = host.find(':'); colon != std::string::npos) {
    port = static_cast<int>(ParseInt(host.substr(colon + 1), 0));
    host.resize(colon);
  }
}

FtpTarget ReadFtpTarget(const TWebIni& project, const std::string& mirrorBlock) {
  FtpTarget target;
  net::FtpAccount& account = target.account;
  const bool mirror = !mirrorBlock.empty();
  // Mirror values are all text, so numbers and switches are parsed below, while the project's
  // fields are already typed.
  const auto value = [&](const char* key) { return MirrorValue(mirrorBlock, key); };
  SplitFtpHost(mirror ? value("FTPHOST") : project.FTPHOST, account.host, account.port);
  target.remoteFolder = FtpRemoteFolder(mirror ? value("FTPHOSTSUBDIR") : project.FTPHOSTSUBDIR);
  account.user = Trim(mirror ? value("FTPUSERID") : project.FTPUSERID);
  account.password = RevealPassword(mirror ? value("FTPUSERPWD") : project.FTPUSERPWD, PasswordLegacy::kShifted);
  account.passive = mirror ? ParseBoolExpr(value("FTPPASSIVE")) : project.FTPPASSIVE;
  account.security = FtpSecurityOf(mirror ? ParseInt(value("FTPSSL"), 0) : project.FTPSSL);
  account.protectData = mirror ? ParseBoolExpr(value("FTPPBSZ")) : project.FTPPBSZ;
  account.caFile = Trim(mirror ? value("FTPCAFILE") : project.FTPCAFILE);
  return target;
}

}  // namespace vlm
