// The publishing windows as the main window's commands reach them: one
// upload window at a time and the project settings dialog.
#pragma once
#include <QPointer>

#include "publishing/gui/upload/upload_window.h"
#include "site/core/ports/publishing_windows.h"

class QWidget;

namespace vlm {

class PublishingUi : public PublishingWindows {
 public:
  // owner: the main window, the settings dialog's parent.
  explicit PublishingUi(QWidget* owner = nullptr) : owner_(owner) {}
  ~PublishingUi() override;

  void ShowUploadDialog(bool autoStart) override;
  bool UploadWindowVisible() const override;
  void BringUploadWindowToFront() override;
  bool CloseUploadWindow() override;
  int ShowProjectSettings(int panel) override;

  // The window while it exists (tests).
  UploadWindow* Window() const { return window_; }

 private:
  QWidget* owner_;
  QPointer<UploadWindow> window_;
};

}  // namespace vlm
