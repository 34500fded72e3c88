/*
 * Passes the build's calls on to the parts of the main window that do the work: the status bar,
 * the progress panel in the page area, the page view, and the publishing windows for an upload.
 * Nothing is stored here beyond the two references, so the window and the page view must outlive
 * this object.
 */
#include "shell/gui/binding/shell_build_services.h"

#include "shell/gui/pageview/shell_page_view.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/page_area_host.h"
#include "shell/gui/window/shell_status_bar.h"
#include "site/core/ports/publishing_windows.h"

namespace vlm {

void ShellBuildServices::ShowStatus(int panel, const std::string& text) { window_.ShowStatus(panel, text); }

void ShellBuildServices::SetMainProgress(int position) { window_.Status().SetProgress(position, false, false); }

// The second argument marks a step relative to the current position, where SetMainProgress passes
// an absolute one.
void ShellBuildServices::StepMainProgress(int step) { window_.Status().SetProgress(step, true, false); }

void ShellBuildServices::SetMainProgressMax(int maximum) { window_.Status().SetProgressMax(maximum); }

void ShellBuildServices::AttachProgressPanel(BuildProgress& progress) {
  window_.PageArea().Progress().Attach(progress);
}

void ShellBuildServices::DetachProgressPanel(BuildProgress&) { window_.PageArea().Progress().Detach(); }

void ShellBuildServices::ShowUploadDialog(bool autoStart) { publishingWindows().ShowUploadDialog(autoStart); }

void ShellBuildServices::ReloadBrowsePage() { pageView_.ReloadBrowsePage(); }

void ShellBuildServices::ShowCurrentBrowsePage() { pageView_.ShowCurrentBrowsePage(); }

void ShellBuildServices::UpdateEditorLayout() { pageView_.UpdateEditorLayout(); }

void ShellBuildServices::LoadBrowseModeSettings(const std::string& projectFolder, const std::string&) {
  pageView_.LoadBrowseModeSettings(projectFolder);
}

}  // namespace vlm
