/*
 * Saves the open project in place or as a copy in another folder. A copy is first checked by
 * SaveAsRefusal, and only when that gives no reason against it does OpenProject receive the
 * target. Problems found here are shown to the user as messages, and callers get just a result
 * value.
 */
#include "shell/core/commands/project_commands.h"

#include <algorithm>
#include <filesystem>

#include "foundation/core/files/paths/paths.h"
#include "foundation/core/ports/message_sink.h"
#include "site/core/project/open/open_project.h"
#include "site/core/project/open/open_result.h"
#include "site/core/project/project.h"
#include "site/core/project/manage/project_list.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

// Works for a folder that does not exist yet: the existing part of the path is resolved and the
// rest only tidied. The trailing slash goes first, as it would leave an empty last part.
std::filesystem::path Normal(const std::string& path) {
  return std::filesystem::weakly_canonical(std::filesystem::absolute(ExcludeTrailingSlash(ToSlashPath(path))));
}

}  // namespace

// The page table is written before the settings, so if it throws, the settings are not saved
// either.
bool QuickSaveProject() {
  TProject* project = Project();
  if (!project) return false;
  try {
    dm().SavePageTable();
    project->settings->SaveSettings();
    return true;
  } catch (const std::exception& e) {
    ShowMessage(std::string("The project could not be saved: ") + e.what(), kIconError);
    return false;
  }
}

// An empty text means the target is acceptable.
std::string SaveAsRefusal(const std::string& openProjectFolder, const std::string& target) {
  std::error_code error;
  const std::filesystem::path source = Normal(openProjectFolder);
  const std::filesystem::path copy = Normal(target);
  if (copy.filename().empty()) return "Choose a folder name for the copy of the project.";
  // Compares whole path parts: for /p/site, both /p/site and /p/site/copy are refused because the
  // source runs out first, while /p/site2 differs in its last part and passes.
  if (std::mismatch(source.begin(), source.end(), copy.begin(), copy.end()).first == source.end())
    return "The copy cannot be placed inside the project itself.";
  // An empty folder is the one the folder dialog made for the copy.
  if (std::filesystem::exists(copy, error) && !std::filesystem::is_empty(copy, error))
    return "The folder " + copy.string() + " exists already.";
  return {};
}

// Returns 0 without a project or after a refusal, otherwise the result of OpenProject. The project
// list gains the copy only on kOpenOk.
int SaveProjectAs(const std::string& target) {
  TProject* project = Project();
  if (!project) return 0;
  if (const std::string refusal = SaveAsRefusal(project->folder, target); !refusal.empty()) {
    ShowMessage(refusal, kIconWarning);
    return 0;
  }
  const std::string path = ExcludeTrailingSlash(ToSlashPath(target));
  const int result = OpenProject(FileFolderOf(path), FileNameOf(path), false, true);
  if (result == kOpenOk) AddToProjectList(path);
  return result;
}

}  // namespace vlm
