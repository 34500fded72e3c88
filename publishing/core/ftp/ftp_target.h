// The FTP account an upload sends to: the project's own (web.ini) or a
// mirror's block of "mirrors.ini", with the remote folder the site goes to.
#pragma once
#include <string>

#include "platform/net/ftp_client.h"

namespace vlm {

class TWebIni;

struct FtpTarget {
  net::FtpAccount account;
  std::string remoteFolder;  // "/" separators, ends with "/" when not empty
};

// A host may be written "ftp://host:2121", "host:2121" or "host"; the port
// then defaults to the scheme's (21, or 990 for implicit TLS).
void SplitFtpHost(const std::string& written, std::string& host, int& port);

// A remote folder as written in the settings: "/" separators, a final "/"
// when not empty.
std::string FtpRemoteFolder(const std::string& written);

// The SSL type of the settings (0 "FTP", 1 "FTPES TLS", 2 "FTPES SSL", 3 "FTPS").
net::FtpSecurity FtpSecurityOf(long sslType);

// An empty mirror block means the project's account.
FtpTarget ReadFtpTarget(const TWebIni& project, const std::string& mirrorBlock);

}  // namespace vlm
