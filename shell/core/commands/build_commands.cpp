/*
 * Runs the main window's build commands from a fixed table that pairs each command with its action
 * texts and build flags. RunBuildCommand sends the two full builds through FullBuild, which ends
 * in the module's PrepareProject, and hands the others to BuildSite with the flags of their row.
 * The project, the program state and the page counter are shared by the whole program, so callers
 * pass in only the command and a host that shows status and progress. The counter is reset before
 * a full build because the closing status text reads it afterwards.
 */
#include "shell/core/commands/build_commands.h"

#include <chrono>
#include <cstdio>
#include <iterator>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/ports/clock.h"
#include "foundation/core/ports/message_sink.h"
#include "site/core/build/browser_preview.h"
#include "site/core/build/build_statistics.h"
#include "site/core/operations/web_module.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/ports/publishing_windows.h"
#include "site/core/project/program_state.h"
#include "site/core/project/project.h"
#include "site/core/project/project_values.h"
#include "site/core/settings/web_ini.h"
#include "shell/core/ribbon/ribbon_services.h"

namespace vlm {
namespace {

// Build has to stay the first row, since BuildCommandRow falls back to it. Publish and Upload
// differ in their flags only by autoStart.
constexpr BuildCommandInfo kRows[] = {
    {BuildCommand::kBuild, "actBuild", "Build", "F8", {}, true},
    {BuildCommand::kFullBuild, "actFullBuild", "Full Build", "Ctrl+F8", {.optimize = true, .mobile = true}, true},
    {BuildCommand::kFullBuildWithGraphics,
     "actFullBuildGraphics",
     "Full Build + Rebuild Graphics",
     "",
     {.optimize = true, .mobile = true},
     true},
    {BuildCommand::kOfflinePreview, "actOfflinePreview", "Offline Preview", "F10", {.preview = true}, true},
    {BuildCommand::kPublish, "actPublish", "Publish", "F7", {.upload = true, .optimize = true}, false},
    {BuildCommand::kUpload, "actUpload", "Upload", "F9", {.upload = true, .optimize = true, .autoStart = true}, true},
};

// Null unless a project exists and the program state says it is bound. The project keeps ownership
// of the module, so the pointer must not outlive it.
TWeb_Module* BoundModule() {
  TProject* project = Project();
  return AppState() == kProjectBound && project ? project->webModule.get() : nullptr;
}

// A failed write becomes a warning here and goes no further, so the caller still returns the
// result of the build itself.
void WriteOfflineUtils(const std::string& projectFolder) {
  try {
    WritePreviewUtilsStandIn(projectFolder + "web/");
  } catch (const std::exception& e) {
    ShowMessage(std::string("The offline preview could not write utils.php: ") + e.what(), kIconWarning);
  }
}

bool FullBuild(bool rebuildGraphics, BuildCommandHost& host) {
  host.ShowStatus(4, "");
  const auto started = appClock().Now();
  ResetPagesProcessed();
  bool built = false;
  TProject* project = Project();
  if (project) {
    DeleteFiles(project->folder + "web/documents/hdiv.css");
    project->settings->POLL_USEDIDS.clear();
  }
  TWeb_Module* module = BoundModule();
  // A module that is already building is not started a second time; the result then stays false.
  if (module && !module->Building()) {
    host.CloseTemplateEditors();
    // A zero limit is raised to 2 before the build, and the project values are switched along with
    // the setting so that both agree. Any other limit is kept.
    if (project->settings->LIMITSTYLES == 0) {
      project->settings->LIMITSTYLES = 2;
      projectValues().limitStyles = true;
    }
    built = module->PrepareProject({.rebuildGraphics = rebuildGraphics});
    mainWindowPort().SetPageEditedCaption("");
  }
  host.SetProgressMax(1000);
  host.SetProgress(1);
  const double seconds = std::chrono::duration<double>(appClock().Now() - started).count();
  host.ShowStatus(4, BuildTimeText(seconds, PagesProcessed()));
  return built;
}

}  // namespace

void BuildCommandHost::CloseTemplateEditors() {
  ribbonServices().CloseTemplateEditor();
  ribbonServices().CloseEditableImages();
}

// The rows are static, so the pointer stays valid for the life of the program.
const BuildCommandInfo* BuildCommandRows(std::size_t& count) {
  count = std::size(kRows);
  return kRows;
}

// A command without a row gets the first one, so the reference is always valid.
const BuildCommandInfo& BuildCommandRow(BuildCommand command) {
  for (const BuildCommandInfo& row : kRows)
    if (row.command == command) return row;
  return kRows[0];
}

// Adding a half before cutting off the fraction rounds to the nearest second: 59.6 becomes 60 and
// prints as 01:00. Minutes do not roll over into hours, so 3600 seconds print as 60:00.
std::string BuildTimeText(double elapsedSeconds, int pagesProcessed) {
  const long total = static_cast<long>(elapsedSeconds + 0.5);
  char time[32];
  std::snprintf(time, sizeof time, "%02ld:%02ld", total / 60, total % 60);
  return std::string("Last Build Time : ") + time + " sec  Pages Processed : " + std::to_string(pagesProcessed) + " ";
}

bool RunBuildCommand(BuildCommand command, BuildCommandHost& host) {
  const BuildCommandInfo& row = BuildCommandRow(command);
  // The full builds branch off before the module check below because FullBuild makes its own and
  // updates the status panel even when nothing was built.
  if (command == BuildCommand::kFullBuild || command == BuildCommand::kFullBuildWithGraphics)
    return FullBuild(command == BuildCommand::kFullBuildWithGraphics, host);
  TWeb_Module* module = BoundModule();
  if (!module) return false;
  // This comes before the editors are closed and the build starts, so raising the window changes
  // nothing else.
  if (command == BuildCommand::kPublish && publishingWindows().UploadWindowVisible()) {
    publishingWindows().BringUploadWindowToFront();
    return false;
  }
  if (row.closesEditors) host.CloseTemplateEditors();
  if (command == BuildCommand::kUpload) module->PostPageTable();
  const bool built = module->BuildSite(row.flags);
  if (command == BuildCommand::kBuild) host.ShowStatus(3, "");
  // The file is written after the build and whatever its result. BoundModule returned a module
  // above, which it does only when there is a project.
  if (command == BuildCommand::kOfflinePreview) WriteOfflineUtils(Project()->folder);
  return built;
}

}  // namespace vlm
