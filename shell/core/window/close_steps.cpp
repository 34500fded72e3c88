/*
 * Takes the program from the close request to its end. RunCloseSteps may refuse; once it succeeds,
 * the window placement is only in the settings object, and RunExitSteps writes it out with
 * SaveSettings.
 */
#include "shell/core/window/close_steps.h"

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/process_starter.h"
#include "site/core/backup/backup.h"
#include "site/core/operations/web_module.h"
#include "site/core/ports/publishing_windows.h"
#include "site/core/project/open/open_project.h"
#include "site/core/project/program_state.h"
#include "site/core/project/project.h"
#include "vlm_version.h"

namespace vlm {

bool RunCloseSteps(CloseHost& host) {
  // An upload in progress would be cut off mid-file: the close waits for it.
  if (!publishingWindows().CloseUploadWindow()) return false;
  host.RemovePopupWatch();
  TProject* project = Project();
  // Must come before the stage change and CloseProject, which would take the project away from a
  // running build.
  if (project && project->webModule && project->webModule->Building()) return false;
  SetProjectStage(kStageClosing);
  CloseProject();
  if (TVLMIni* app = VlmIni()) app->MAINPOS = FormatMainPos(host.CurrentPlacement());
  return true;
}

void RunExitSteps(bool shiftHeld) {
  TVLMIni* app = VlmIni();
  // "NIL999" stands for no last project, so there is nothing to back up.
  if (app && app->DEFADMIN != "NIL999" && !shiftHeld && app->DOBACKUP) {
    try {
      TBackup::BackupProject(ProgramFolder(), app->DEFADMIN, app->DEFADMINDIR);
    } catch (const std::exception& e) {
      // A failed backup is only reported, so the settings below are still saved.
      ShowMessage(std::string("The project backup could not be made: ") + e.what(), kIconWarning);
    }
  }
  if (app) {
    try {
      app->SaveSettings();
    } catch (const std::exception& e) {
      ShowMessage(std::string("The program settings could not be saved: ") + e.what(), kIconError);
    }
  }
  const std::string folder = ProgramFolder();
  if (!IsFile(folder + "vlupdate.ini")) return;
  const std::string unpacker = CompanionProgram("vltools");
  // Started last, after the settings are saved; "VlUpdate" is the fallback when the "vltools"
  // program file is not there.
  processStarter().StartDetached(IsFile(unpacker) ? unpacker : CompanionProgram("VlUpdate"), {});
}

void StartUpdateDownloader() { processStarter().StartDetached(CompanionProgram("VlmUtils"), {build::kFileVersion}); }

}  // namespace vlm
