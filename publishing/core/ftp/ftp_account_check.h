// The settings dialog's connection test: logs in with the fields as entered,
// walks (and where allowed creates) the remote folder and stores a small
// file there, without an upload session.
#pragma once
#include <string>

namespace vlm {

struct FtpAccountCheck {
  bool databaseTest = false;  // stores "mysql.php" in "vlm_data/" instead of "i.html"
  std::string firstFolder;    // a first folder the test may create
  std::string host, remoteFolder, user, password, caFile;
  bool passive = true, pbsz = false;
  int sslType = 0;
};

struct FtpAccountCheckResult {
  std::string log;    // the protocol, the password masked
  std::string error;  // empty on success
};

FtpAccountCheckResult TestFtpAccount(const FtpAccountCheck& check);

}  // namespace vlm
