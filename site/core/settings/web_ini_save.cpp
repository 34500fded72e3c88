// Writing web.ini: "DUMMY=A", then every key of the key list in its order,
// one blank line between the groups.
#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/ports/clock.h"
#include "foundation/core/ports/message_sink.h"
#include "site/core/backup/backup.h"
#include "site/core/settings/stored_passwords.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

std::string TWebIni::BuildFileText() {
  // A full backup once due stays due until the backup run has made it:
  // recomputing it at the next save would find LASTBACKUP already at today
  // and drop it, and the project is saved many times before it is closed.
  if (!DO_FULLBACKUP) TBackup::IsBackupDue(FULLBACKUPDAYS, BACKUPDBONLY2, DO_FULLBACKUP, LASTBACKUP);
  std::string text = "DUMMY=A\r\n";
  int group = 1;
  for (const WebIniKey& key : WebIniKeys()) {
    if (key.Has(kReadOnly)) continue;
    if (key.group != group) {
      text += "\r\n";
      group = key.group;
    }
    std::string value;
    if (key.name == "SEARCH_CSS_BUTTON")
      value = SEARCH_CSS_BUTTON && WEBTEMPLATE_ART ? "TRUE" : "FALSE";
    else if (key.name == "CSS_USEFTTYPE3")
      value = "TRUE";
    else if (key.name == "RVE_DROP_ID")
      value = "0";
    else
      value = WebIniValueText(*this, key);
    if (key.Has(kEscaped)) value = EscapeNonWordChars(value, "%");
    if (key.Has(kPassword)) value = ProtectForSave(value, PasswordLegacy::kShifted);
    text.append(key.name).append("=").append(value).append("\r\n");
  }
  return text;
}

void TWebIni::SaveSettings() {
  const std::string text = BuildFileText();
  try {
    WriteFileAtomic(WebIniPath(), text);
  } catch (const FileError&) {
    // Another program (a virus scanner, a sync tool) may hold the file for a moment.
    SleepMs(5000);
    WriteFileAtomic(WebIniPath(), text);
  }
}

bool TWebIni::TrySaveSettings() {
  try {
    SaveSettings();
    return true;
  } catch (const FileError& e) {
    ShowMessage(std::string("The project settings could not be saved: ") + e.what(), kIconError);
    return false;
  }
}

}  // namespace vlm
