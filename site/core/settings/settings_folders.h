// The settings that name folders on this computer, and the folder each is
// taken inside when it is relative. Read values pass through here once, when
// a settings file loads, so no later reader can resolve them against the
// working folder. (SESSION_SAVE_PATH and PHP_DATASAVE_PATH name folders on
// the web server and are not listed.)
//
//   web.ini   BACKUPDIR                      program backup folder
//             UPLOADTODIR_DIR                project folder
//             FLASHDIR, LAST_IMAGESFOLDER,   project folder (where file
//             LAST_SINGLEIMAGESFOLDER,        choosers start)
//             LASTAUDIODIR, WEBTEMPLATE_ART_LASTPATH
//   vlm.ini   DEFAULT_BACKUP_DIR             program backup folder
//             PROJECTS_PATH, DEFADMINDIR     program data folder
//
// A refused value is reported and replaced by the setting's default.
#pragma once
#include <string>

namespace vlm {

struct WebIniValues;
struct VlmIniValues;

void AnchorProjectFolders(WebIniValues& values, const std::string& projectFolder, const std::string& iniFile);
void AnchorAppFolders(VlmIniValues& values, const std::string& iniFile);

}  // namespace vlm
