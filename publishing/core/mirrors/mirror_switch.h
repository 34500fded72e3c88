// Exchanging the main FTP account with a mirror (the settings dialog's
// "Switch Mirror"): the mirror's block takes the main account, the main
// account takes the mirror's, and their histories and server lists swap.
#pragma once
#include <string>

namespace vlm {

// The main account as the settings dialog's fields hold it.
struct FtpAccountFields {
  std::string host, remoteFolder, userId, password;  // the password as entered
  bool passive = true;
  int sslType = 0;
};

// mirrorsText is the dialog's copy; it is changed and written to the
// project's "mirrors.ini" at once. The new mirror block holds the former
// main account without FTPINCLUDE (it takes part in uploads only when
// checked) and with its password protected. main and companyUrl take the
// mirror's values. False, with a message, for a name outside the mirror
// name form or without a block; nothing then changes.
bool SwitchMirror(const std::string& projectFolder, std::string& mirrorsText, const std::string& name,
                  FtpAccountFields& main, std::string& companyUrl);

}  // namespace vlm
