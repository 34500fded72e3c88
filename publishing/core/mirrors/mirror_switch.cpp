/*
 * Trades the main account's values with those in a mirror's block and then exchanges the files
 * kept for each. The new "mirrors.ini" is written before anything in memory changes, so a failed
 * write leaves the caller's values as they were. The history and server list move last, so that
 * each stays with the account it describes.
 */
#include "publishing/core/mirrors/mirror_switch.h"

#include <cstdio>

#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "generation/core/upload/upload_history.h"
#include "publishing/core/mirrors/mirrors_ini.h"
#include "site/core/settings/stored_passwords.h"

namespace vlm {
namespace {

// a → a2, b → a, a2 → b; a rename whose source is missing does nothing.
void SwapFiles(const std::string& folder, const std::string& mainName, const std::string& mirrorName) {
  const std::string main = folder + mainName, mirror = folder + mirrorName;
  // The last four characters are replaced, so "a.txt" is parked as "a2.txt"; the main name must
  // end in a four-character extension. Without parking, the second move would overwrite the main
  // file. If only one of the two files exists, it simply changes sides.
  const std::string parked = main.substr(0, main.size() - 4) + "2.txt";
  auto move = [](const std::string& from, const std::string& to) {
    if (IsFile(from)) std::rename(from.c_str(), to.c_str());
  };
  move(main, parked);
  move(mirror, main);
  move(parked, mirror);
}

// The block starts and ends with a line break so that its lines stand apart from the section
// headers around it.
std::string MainAccountBlock(const FtpAccountFields& main, const std::string& companyUrl) {
  return "\r\nFTPHOST=" + main.host + "\r\nFTPHOSTSUBDIR=" + main.remoteFolder +
         "\r\nFTPPASSIVE=" + BoolToText(main.passive) + "\r\nFTPUSERID=" + Trim(main.userId) +
         "\r\nFTPUSERPWD=" + ProtectedPassword(Trim(main.password)) + "\r\nSITEURL=" + companyUrl +
         "\r\nFTPSSL=" + std::to_string(main.sslType) + "\r\n";
}

}  // namespace

bool SwitchMirror(const std::string& projectFolder, std::string& mirrorsText, const std::string& name,
                  FtpAccountFields& main, std::string& companyUrl) {
  // The mirror's old values are copied out first, because the same section is overwritten below
  // and the main account is filled from this copy.
  const std::string old = MirrorBlock(mirrorsText, name);
  if (!IsValidMirrorName(name) || old.empty()) {
    ShowMessage("The mirror \"" + name + "\" cannot be switched: it has no valid block in " + kMirrorsFile,
                kIconWarning);
    return false;
  }
  std::string text = SetTextSection(mirrorsText, name, MainAccountBlock(main, companyUrl));
  try {
    SaveTextFile(projectFolder + kMirrorsFile, text);
  } catch (const FileError& e) {
    ShowMessage(e.what(), kIconError);
    return false;
  }
  mirrorsText = std::move(text);
  main.host = MirrorValue(old, "FTPHOST");
  main.sslType = ParseInt(MirrorValue(old, "FTPSSL"), 0);
  main.remoteFolder = MirrorValue(old, "FTPHOSTSUBDIR");
  main.userId = MirrorValue(old, "FTPUSERID");
  main.password = RevealPassword(MirrorValue(old, "FTPUSERPWD"), PasswordLegacy::kShifted);
  main.passive = ParseBoolExpr(MirrorValue(old, "FTPPASSIVE"));
  companyUrl = MirrorValue(old, "SITEURL");
  SwapFiles(projectFolder, kOnServerFile, name + kOnServerFile);
  SwapFiles(projectFolder, kUploadHistoryFile, name + kUploadHistoryFile);
  return true;
}

}  // namespace vlm
