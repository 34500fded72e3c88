/*
 * Turns the stored list of recent projects into menu entries and opens the one chosen. A reference
 * is split into folder and name, compared with the open project, and handed to the project switch
 * together with the way back.
 */
#include "shell/core/window/recent_projects.h"

#include "foundation/core/files/paths/paths.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/project/open/open_project.h"
#include "site/core/project/open/open_result.h"
#include "site/core/project/program_state.h"
#include "site/core/project/project.h"
#include "site/core/project/manage/projects_folder.h"
#include "site/core/settings/vlm_ini.h"

namespace vlm {

std::vector<RecentEntry> RecentEntries(const std::string& lastUsed) {
  std::vector<RecentEntry> entries;
  // With three separators n runs 2, 1: field 3, the open project, is skipped.
  for (int n = CountSeparators(lastUsed) - 1; n >= 1; --n) {
    const std::string field = GetField(lastUsed, n);
    entries.push_back({FileNameOf(field), field});
  }
  return entries;
}

ProjectLocation SplitProjectReference(const std::string& reference, const std::string& projectsFolder) {
  const std::string path = ToSlashPath(reference);
  const std::size_t slash = path.find_last_of('/');
  // "Shop" gives the projects folder and "Shop"; "C:/Sites/Shop" gives "C:/Sites/" and "Shop".
  if (slash == std::string::npos) return {projectsFolder, path};
  return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

int OpenRecentProject(const std::string& reference) {
  const ProjectLocation chosen = SplitProjectReference(reference, ProjectsFolder());
  const TVLMIni* app = VlmIni();
  const TProject* open = Project();
  const std::string openFolder = app && !app->DEFADMINDIR.empty() ? app->DEFADMINDIR : ProjectsFolder();
  // Copied before the switch, which needs the old name to reopen that project if the chosen one
  // fails.
  const std::string openName = open ? open->name : std::string();
  // Folder and name must both match, so a project of the same name in another folder is still
  // opened.
  if (open && chosen.name == openName && chosen.folder == openFolder) return kOpenOk;
  SetProjectStage(kStageSwitching);
  MainWindowPort& window = mainWindowPort();
  if (AppState() == kProjectBound && window.EditingMode() != 0) window.SetEditingMode(0, true);
  return OpenProjectOrRevert(chosen.folder, chosen.name, openFolder, openName);
}

}  // namespace vlm
