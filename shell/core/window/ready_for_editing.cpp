#include "shell/core/window/ready_for_editing.h"

#include "site/core/ports/main_window_port.h"
#include "site/core/ports/publishing_windows.h"
#include "site/core/project/program_state.h"

namespace vlm {
namespace {

// Switches a bound project's page view to edit mode; true when it had to.
bool SwitchedToEditMode() {
  MainWindowPort& window = mainWindowPort();
  if (AppState() != kProjectBound || window.EditingMode() == 0) return false;
  window.SetEditingMode(0, true);
  return true;
}

}  // namespace

bool IsUploadFormClosed() {
  PublishingWindows& windows = publishingWindows();
  if (!windows.UploadWindowVisible()) return true;
  windows.BringUploadWindowToFront();
  return false;
}

bool IsReadyForEditing() { return IsUploadFormClosed() && !SwitchedToEditMode(); }

bool IsReadyForProjectCommand() {
  if (!IsUploadFormClosed()) return false;
  SwitchedToEditMode();
  return true;
}

}  // namespace vlm
