/*
 * Rewrites the folder members of a settings object in place, each made absolute inside its own
 * anchor folder. Two tables pair a key name with a member and an anchor choice; the two public
 * functions walk them and pass each value to Anchored. The values must have been read already, as
 * TVLMIni::LoadSettings does before its call.
 */
#include "site/core/settings/settings_folders.h"

#include "foundation/core/files/paths/program_folder.h"
#include "site/core/backup/backup.h"
#include "foundation/core/files/folders/stored_folder.h"
#include "foundation/core/ports/message_sink.h"
#include "site/core/settings/vlm_ini.h"
#include "site/core/settings/web_ini_keys.h"

namespace vlm {
namespace {

// One table row: key serves only the warning's text, while member selects the string to rewrite,
// so one template fits both settings structs.
template <class Values>
struct FolderSetting {
  const char* key;
  std::string Values::*member;
  bool inBackupFolder;  // else in the project folder (web.ini) or the program data folder (vlm.ini)
};

constexpr FolderSetting<WebIniValues> kProjectFolders[] = {
    {"BACKUPDIR", &WebIniValues::BACKUPDIR, true},
    {"UPLOADTODIR_DIR", &WebIniValues::UPLOADTODIR_DIR, false},
    {"FLASHDIR", &WebIniValues::FLASHDIR, false},
    {"LAST_IMAGESFOLDER", &WebIniValues::LAST_IMAGESFOLDER, false},
    {"LAST_SINGLEIMAGESFOLDER", &WebIniValues::LAST_SINGLEIMAGESFOLDER, false},
    {"LASTAUDIODIR", &WebIniValues::LASTAUDIODIR, false},
    {"WEBTEMPLATE_ART_LASTPATH", &WebIniValues::WEBTEMPLATE_ART_LASTPATH, false},
};

constexpr FolderSetting<VlmIniValues> kAppFolders[] = {
    {"DEFAULT_BACKUP_DIR", &VlmIniValues::DEFAULT_BACKUP_DIR, true},
    {"PROJECTS_PATH", &VlmIniValues::PROJECTS_PATH, false},
    {"DEFADMINDIR", &VlmIniValues::DEFADMINDIR, false},
};

// The value made absolute inside its anchor; a refused value is told and
// becomes empty, which every listed setting reads as its default.
std::string Anchored(const char* key, const std::string& value, const std::string& anchor, const std::string& file) {
  const StoredFolder stored = AnchorStoredFolder(value, anchor);
  // The value passed in is quoted, not the result, so the user can recognize the entry; the load
  // itself goes on.
  if (!stored.refusal.empty())
    ShowMessage(std::string(key) + " in " + file + ": the folder '" + value + "' " + stored.refusal +
                    "; the default folder is used.",
                kIconWarning);
  return stored.folder;
}

}  // namespace

void AnchorProjectFolders(WebIniValues& values, const std::string& projectFolder, const std::string& iniFile) {
  for (const auto& setting : kProjectFolders) {
    std::string& value = values.*setting.member;
    // The anchor is chosen per row, and the value is replaced even when it was accepted, since a
    // relative folder comes back absolute.
    value = Anchored(setting.key, value, setting.inBackupFolder ? ProgramBackupFolder() : projectFolder, iniFile);
  }
}

void AnchorAppFolders(VlmIniValues& values, const std::string& iniFile) {
  for (const auto& setting : kAppFolders) {
    std::string& value = values.*setting.member;
    value = Anchored(setting.key, value, setting.inBackupFolder ? ProgramBackupFolder() : ProgramFolder() + "data/",
                     iniFile);
  }
}

}  // namespace vlm
