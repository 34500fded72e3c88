/*
 * Lists, adds and renames the files of one media folder, and supplies the filter text for choosing
 * them. Names are appended directly to the folder passed in, so it must end with "/", as the
 * result of OfflineMediaFolder does. Copying and renaming check names with IsSingleEntryName
 * before they touch a file.
 */
#include "specialpages/core/settings_panel/offline_media.h"

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/file_ops.h"

namespace vlm::sp_panel {

std::string OfflineMediaFolder(const std::string& projectFolder) { return projectFolder + "web/innovaeditor/assets/"; }

std::vector<std::string> ListOfflineMedia(const std::string& folder) {
  std::vector<std::string> names;
  for (const FolderEntry& entry : ListFolderEntries(folder))
    if (entry.isFile) names.push_back(entry.name);
  return names;
}

std::string OfflineMediaFilter(bool podcast) {
  // Each kind is a description and its patterns, both closed by "|".
  if (!podcast) return "Web Images(*.jpeg;*.jpg;*.gif;*.png)|*.jpeg;*.jpg;*.gif;*.png|";
  return "Windows Media files(*.asf;*.avi;*.wm;*.wma;*.wmd)|*.asf;*.avi;*.wm;*.wma;*.wmd|"
         "Real Media files(*.ram;*.ra;*.rm;*.rms;*.mnd;*.rmn;*.r1m;*.rom;*.mns;*.rp;*.rtx;*.rt;*.rmx)|"
         "*.ram;*.ra;*.rm;*.rms;*.mnd;*.rmn;*.r1m;*.rom;*.mns;*.rp;*.rtx;*.rt;*.rmx|"
         "Quicktime files(*.mov;*.qt)|*.mov;*.qt|"
         "Audio files(*.mp3;*.wav;*.au;*.aif)|*.mp3;*.wav;*.au;*.aif|"
         "Other Media Files(*.*)|*.*|";
}

std::vector<std::string> CopyIntoOfflineMedia(const std::string& folder, const std::vector<std::string>& files) {
  std::vector<std::string> failed;
  EnsureFolder(folder);
  for (const std::string& file : files) {
    const std::string name = FileNameOf(file);
    // A failure does not stop the remaining files. Where the path yields no name, the whole path
    // is reported instead.
    if (!IsSingleEntryName(name) || !CopyFileOver(file, folder + name)) failed.push_back(name.empty() ? file : name);
  }
  return failed;
}

std::string RenameOfflineMedia(const std::string& folder, const std::string& oldName, const std::string& newName) {
  // Has to come before the PathExists test, which would find the file itself and report its own
  // name as taken.
  if (newName == oldName) return {};
  // The old name is checked too, since it is also joined to the folder.
  if (!IsSingleEntryName(oldName) || !IsSingleEntryName(newName))
    return "\"" + newName + "\" is no file name: a media file stays in the media folder.";
  if (PathExists(folder + newName)) return "A file named \"" + newName + "\" is in the media folder already.";
  if (!MovePath(folder + oldName, folder + newName)) return "\"" + oldName + "\" could not be renamed.";
  return {};
}

}  // namespace vlm::sp_panel
