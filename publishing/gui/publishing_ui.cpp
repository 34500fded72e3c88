/*
 * Keeps at most one upload window and runs the project settings dialog. ShowUploadDialog asks for
 * an FTP host if the target needs one, marks the module busy, then creates or reuses the window
 * and fills it. The QPointer turns null when the window is deleted, which the other methods test
 * for.
 */
#include "publishing/gui/publishing_ui.h"

#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "publishing/gui/settings/project_settings_dialog.h"
#include "publishing/gui/upload/upload_window.h"
#include "site/core/operations/web_module.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

PublishingUi::~PublishingUi() { delete window_.data(); }

void PublishingUi::ShowUploadDialog(bool autoStart) {
  if (!WebIni()) return;
  if (!WebIni()->UPLOADTODIR && Trim(WebIni()->FTPHOST).empty()) {
    ShowProjectSettings(1);
    // The dialog's result is not used; what counts is the host now in the settings, fetched again
    // because the dialog ran in between.
    if (!WebIni() || Trim(WebIni()->FTPHOST).empty()) {
      ShowMessage("Select ftp account before uploading!", kIconInformation);
      return;
    }
  }
  // No build starts while the window fills or, with autoStart, uploads; the
  // module's state before (a build that opens the window) comes back after.
  struct BusyWhileFilling {
    TModule* module = Project() ? Project()->module : nullptr;
    std::uint8_t before = module ? module->busyState : static_cast<std::uint8_t>(TModule::kIdle);
    BusyWhileFilling() {
      if (module) module->busyState = TModule::kUploadDialog;
    }
    // Runs on every way out of the function, including an exception from Fill.
    ~BusyWhileFilling() {
      if (module) module->busyState = before;
    }
  } busy;
  if (!window_) window_ = new UploadWindow;
  window_->Fill(autoStart);
}

bool PublishingUi::UploadWindowVisible() const { return window_ && window_->isVisible(); }

void PublishingUi::BringUploadWindowToFront() {
  if (!window_) return;
  window_->raise();
  window_->activateWindow();
}

bool PublishingUi::CloseUploadWindow() {
  if (!window_) return true;
  window_->close();
  // The window may refuse to close and stay visible, which gives false; it may also be deleted by
  // closing, hence the null test.
  return !window_ || !window_->isVisible();
}

int PublishingUi::ShowProjectSettings(int panel) {
  if (!WebIni()) return 2;
  ProjectSettingsDialog dialog(owner_);
  dialog.ShowPanel(panel);
  // Cancelling gives 2, the same answer as having no project.
  return dialog.exec() == QDialog::Accepted ? 1 : 2;
}

}  // namespace vlm
