/*
 * Works out when a full backup is due, how a project's backup folder is named and which zips it
 * holds. ProjectBackupFolder joins project and parent into a field list for GetBackupFolderName,
 * so both ways of asking give the same name.
 */
#include "site/core/backup/backup.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/text/dates/datetime.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/files/folders/folder_lists.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_search.h"
#include "site/core/project/manage/projects_folder.h"

namespace vlm {

void TBackup::IsBackupDue(int intervalDays, bool enabled, bool& due, int& lastBackup) {
  int today = static_cast<int>(std::floor(Today()));
  // A last backup dated in the future would hold back the next one. With today 100 and interval 7
  // it becomes 91, and 91 + 7 = 98 lies before 100, so an enabled backup is due at once.
  if (lastBackup > today) lastBackup = today - intervalDays - 2;
  // The comparison is strict: with interval 7 a backup of day 93 is not yet due on day 100, but is
  // on 101.
  due = enabled && lastBackup + intervalDays < today;
  if (due) lastBackup = today;
}

std::string TBackup::ListBackupZips(const std::string& folder) {
  if (folder.empty()) return {};
  std::vector<std::string> names;
  for (std::string& name : SplitTextLines(ListFiles(IncludeTrailingSlash(folder) + "_*.zip", false, "")))
    if (FindAsciiNoCase(name, "php_") == std::string::npos) names.push_back(std::move(name));
  // Newest first: the names carry their date and time, and the order the file
  // system lists them in is arbitrary.
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return CompareTextAscii(a, b) > 0; });
  return JoinTextLines(names);
}

std::string TBackup::GetBackupFolderName(const std::string& entry) {
  std::string name = GetField(entry, 1);
  std::string parent = GetField(entry, 2);
  if (parent.empty() || IncludeTrailingSlash(ToSlashPath(parent)) == ProjectsFolder()) return name;
  // Joined as given, without adding a slash: "D:\work\" and "shop" become "D__work_shop".
  std::string qualified = parent + name;
  std::replace_if(
      qualified.begin(), qualified.end(), [](char c) { return c == '/' || c == '\\' || c == ':'; }, '_');
  return qualified;
}

std::string ProgramBackupFolder() { return ProgramFolder() + "backup/"; }

std::string ProjectBackupFolder(const std::string& root, const std::string& projectName,
                                const std::string& parentFolder) {
  return IncludeTrailingSlash(root) + TBackup::GetBackupFolderName(projectName + "|" + parentFolder + "|") + "/";
}

}  // namespace vlm
