/*
 * Swaps the open project for another. OpenProject closes the current one, copies its folder if
 * asked, settles folder and name with the start dialog, then builds the TProject, makes it the
 * open one and lets the project binder load table and tree. Unless the close itself failed, the
 * previous project is gone by the time a failure code comes back; OpenProjectOrRevert tries to
 * bring it back. CloseProject goes the other way: windows, unbinding, freeing.
 */
#include "site/core/project/open/open_project.h"

#include <memory>
#include <vector>

#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/folders/folder_copy.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folder_lists.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/ports/cleanup_step.h"
#include "foundation/core/ports/progress.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/files/writing/text_file.h"
#include "site/core/backup/backup.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/project/open/open_result.h"
#include "site/core/settings/output_values.h"
#include "site/core/project/program_state.h"
#include "site/core/project/project.h"
#include "site/core/project/open/project_binder.h"
#include "site/core/ports/project_ports.h"
#include "site/core/project/project_values.h"
#include "site/core/project/manage/projects_folder.h"
#include "site/core/settings/vlm_ini.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

constexpr int kRecentProjectsKept = 10;

// The application settings of the run; a headless run without them keeps a
// scratch set that is never saved.
TVLMIni& AppSettings() {
  if (TVLMIni* settings = VlmIni()) return *settings;
  // One object for the whole run, so values such as LASTUSED carry over from one open to the next.
  static TVLMIni scratch("");
  return scratch;
}

// A target that cannot be created copies nothing; the open then finds no project.
void CopyProjectFolder(const std::string& source, const std::string& target) {
  std::vector<std::string> files;
  // The list only gives the bar its range; the copy below works from the folders.
  FindFilesRecursive(files, source, "*");
  try {
    EnsureFolder(target);
  } catch (const FileError&) {
    return;
  }
  Progress& bar = progress();
  bar.Open("Copying Project Files", static_cast<int>(files.size()));
  bar.SetPosition(1);
  CopyFolderWithProgress(bar, source, target, "*.*");
  bar.Close();
}

// Newest last; at most eleven entries, one per project.
void RememberRecentProject(TVLMIni& app, const std::string& reference) {
  std::string& recent = app.LASTUSED;
  // The trim runs before the duplicate check. With p1 to p11 listed, opening p12 drops p1 and
  // gives eleven again, while reopening p5 drops both p1 and the old p5 and leaves ten.
  if (CountSeparators(recent) > kRecentProjectsKept) recent = DeleteField(recent, 1);
  if (const int listed = FindField(recent, reference); listed > 0) recent = DeleteField(recent, listed);
  recent += reference + "|";
}

}  // namespace

void CloseProject() {
  TProject* project = Project();
  if (!project) return;
  // Its windows save into it while it is still the open project: as it is
  // freed, Project() already answers nullptr and a save would go nowhere.
  RunCleanupStep("Closing the project's windows", [] { mainWindowPort().CloseProjectWindows(); });
  // Unbinding waits for the table's backup copy and posts a pending edit through the project's
  // module, so it has to come before the project is freed.
  projectBinder().UnbindProject(*project);
  SetAppState(kNoProjectBound);
  FreeProject();
}

int OpenProject(std::string folder, std::string name, bool ask, bool copy) {
  TVLMIni& app = AppSettings();
  MainWindowPort& window = mainWindowPort();
  window.ResetMaximisedEditor();
  // Taken now because CloseProject frees the project that holds the path. It stays empty when no
  // copy is wanted or nothing is open, and then no folder is copied.
  const std::string copySource = copy && Project() ? Project()->folder : std::string();
  // Nothing restores the cursor by itself: each return below switches it off, and a new early
  // return has to do the same.
  window.SetBusyCursor(true);
  window.SetLanguagePageTag(-1);
  folder = IncludeTrailingSlash(ToSlashPath(folder));
  try {
    app.DEFADMIN = name;
    // An empty DEFADMINDIR stands for the projects folder. The project "Shop" is therefore
    // remembered as "Shop" there, but as "D:/sites/Shop" when it lies in D:/sites/.
    app.DEFADMINDIR = SameTextAscii(folder, ProjectsFolder()) ? std::string() : folder;
    if (Project()) DeleteButtonTempFiles();
    CloseProject();
  } catch (const std::exception&) {
    window.SetBusyCursor(false);
    return kOpenCloseFailed;
  }
  if (!copySource.empty()) CopyProjectFolder(copySource, folder + name + "/");
  window.ShowFirstToolbarPage();

  // Only set under ask. Without it a missing folder brings up no dialog and ends as kOpenNotFound
  // further down.
  bool notFound = false;
  if (ask && name != "NIL999" && !IsFolder(folder + name)) notFound = true;
  if (ask && name.empty()) notFound = true;
  if (name == "NIL999" || notFound || (ask && app.SELECT_PROJECT_ONSTART)) {
    const std::string answer = startDialog().Run(ProjectsFolder(), folder, name, notFound);
    if (answer == "NILCLOSE") {
      window.SetBusyCursor(false);
      return kOpenCancelled;
    }
    if (answer == "NIL999") {
      window.SetBusyCursor(false);
      if (newProjectCommand().RunNewProject()) return kOpenNewProject;
      SaveTextFile(ProgramBackupFolder() + "backup.txt", "OK");
      return kOpenCancelled;
    }
    name = answer;
    folder = ProjectsFolder();
    app.DEFADMINDIR.clear();
    // An answer with a path is split at its last slash: "D:/sites/Shop" gives the folder
    // "D:/sites/" and the name "Shop". A bare "Shop" keeps the projects folder set above.
    if (const std::size_t slash = answer.find_last_of('/'); slash != std::string::npos) {
      folder = answer.substr(0, slash + 1);
      name = answer.substr(slash + 1);
      app.DEFADMINDIR = folder;
    }
  }

  int result = kOpenNotFound;
  std::unique_ptr<TProject> project;
  if (IsFolder(folder + name + "/")) {
    try {
      project = std::make_unique<TProject>(folder + name + "/", name);
      // The constructor can refuse without throwing. Any code but kOpenOk drops the object below,
      // before it has become the open project.
      result = project->stateCode;
    } catch (const std::exception&) {
      result = kOpenAttachFailed;
    }
  }
  if (result != kOpenOk) {
    project.reset();
    window.SetBusyCursor(false);
    return result;
  }

  // Has to precede the binding: the page backup port that the binder installs finds its project
  // through Project().
  SetProject(std::move(project));
  TProject& open = *Project();
  projectBinder().BindProject(open);
  // Binding reports an unreadable table through the state code. The project is already the open
  // one here, so it must be unbound and freed by CloseProject.
  if (open.stateCode == kOpenTableUnreadable) {
    DeleteButtonTempFiles();
    CloseProject();
    window.SetBusyCursor(false);
    return kOpenTableUnreadable;
  }
  ApplyBidiMode(open.settings->GetBidiModeByIndex(1));
  TBackup::PrepareBackupFolder(app.DEFADMINDIR, open.settings->BACKUPDIR, folder, name, ProgramFolder());
  window.SetCaption(std::string(kApplicationTitle) + "  [" + app.DEFADMINDIR + name + "] ");
  app.DEFADMIN = name;
  // Reached only after a successful open, so a project that failed to open does not enter the
  // list.
  RememberRecentProject(app, app.DEFADMINDIR + name);
  window.SetBusyCursor(false);
  SetStyleSelectors(projectValues(), projectOutputValues().templateClassPrefix);
  window.RefreshRecentProjects();
  return kOpenOk;
}

int OpenProjectOrRevert(const std::string& folder, const std::string& name, const std::string& currentFolder,
                        const std::string& currentName) {
  int result = kOpenOk;
  // Compared as exact text, so a folder spelled with other capitals counts as another project and
  // is opened again.
  if (name != currentName || folder != currentFolder) {
    result = OpenProject(folder, name, false, false);
    if (result != kOpenOk) {
      SetAppState(kNoProjectBound);
      // The code of this second open is dropped: the caller learns why the first one failed, and
      // must allow for no project being open afterwards.
      OpenProject(currentFolder, currentName, false, false);
    }
  }
  SetProjectStage(kStageNormal);
  return result;
}

}  // namespace vlm
