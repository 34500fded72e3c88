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
  std::string localFile;  // the page or script to store; "" for the shipped test page
  bool passive = true, pbsz = false;
  int sslType = 0;
};

struct FtpAccountCheckResult {
  std::string log;    // the protocol, the password masked
  std::string error;  // empty on success
};

FtpAccountCheckResult TestFtpAccount(const FtpAccountCheck& check);

// Deletes the file the test stored ("i.html", or "vlm_data/mysql.php" for the
// database test) from the server, so a script holding the database login
// does not stay there.
FtpAccountCheckResult RemoveTestFile(const FtpAccountCheck& check);

}  // namespace vlm
