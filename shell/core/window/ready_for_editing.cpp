#include "shell/core/window/ready_for_editing.h"

#include "site/core/ports/main_window_port.h"
#include "site/core/ports/publishing_windows.h"
#include "site/core/project/program_state.h"

namespace vlm {

bool IsUploadFormClosed() {
  PublishingWindows& windows = publishingWindows();
  if (!windows.UploadWindowVisible()) return true;
  windows.BringUploadWindowToFront();
  return false;
}

bool IsReadyForEditing() {
  if (!IsUploadFormClosed()) return false;
  MainWindowPort& window = mainWindowPort();
  if (AppState() == kProjectBound && window.EditingMode() != 0) {
    window.SetEditingMode(0, true);
    return false;
  }
  return true;
}

}  // namespace vlm
