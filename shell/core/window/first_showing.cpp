#include "shell/core/window/first_showing.h"

#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "site/core/backup/backup.h"
#include "site/core/ports/build_services.h"
#include "site/core/operations/web_module.h"
#include "site/core/project/open/open_project.h"
#include "site/core/project/open/open_result.h"
#include "site/core/project/program_state.h"
#include "site/core/project/project.h"
#include "site/core/project/manage/projects_folder.h"
#include "site/core/settings/vlm_ini.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

bool Opened(int result) { return result == kOpenOk || result == kOpenNewProject; }

// A project made from the start dialog is built once, so its pages exist.
void BuildNewProject() {
  TProject* project = Project();
  if (!project || !project->webModule) return;
  buildServices().LoadBrowseModeSettings(project->folder, project->settings->projectTemplateFolder);
  project->webModule->BuildSite({});
}

}  // namespace

FirstShowingOutcome OpenFirstProject(FirstShowingHost& host) {
  host.SplashProgress(1);
  const TVLMIni* app = VlmIni();
  const std::string folder = app && !app->DEFADMINDIR.empty() ? app->DEFADMINDIR : ProjectsFolder();
  const std::string name = app ? app->DEFADMIN : std::string("NIL999");
  const int result = OpenProject(folder, name, true, false);
  if (result == kOpenNewProject) BuildNewProject();
  if (Opened(result)) {
    host.SplashProgress(2);
    SetProjectStage(kStageNormal);
    return FirstShowingOutcome::kProjectOpen;
  }
  if (result == kOpenCancelled) return FirstShowingOutcome::kCloseProgram;

  SetProjectStage(kStageClosing);
  ShowOpenError(result);
  // Every failure gets the second chance, also a table no backup could
  // repair: a window without a project and without a way to pick one is no use.
  ShowMessage("Select another Project or create new!", kIconInformation);
  if (Opened(OpenProject(ProjectsFolder(), "NIL999", true, false))) return FirstShowingOutcome::kProjectOpen;
  try {
    EnsureFolder(ProgramBackupFolder());
    SaveTextFile(ProgramBackupFolder() + "backup.txt", "");
  } catch (const std::exception&) {
    // The empty run list only spares the next start a backup; closing goes on.
  }
  return FirstShowingOutcome::kCloseProgram;
}

}  // namespace vlm
