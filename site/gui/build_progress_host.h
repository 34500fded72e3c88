// Shows the progress of a build in the main window's page area: the shell's
// build services call Attach when a build opens its progress and Detach when
// it closes it.
#pragma once
#include <QPointer>

#include "site/gui/build_progress_window.h"

class QWidget;

namespace vlm {

class BuildProgress;

class BuildProgressHost {
 public:
  // `pageArea` receives the progress panel; `owner` is the progress window's
  // Qt parent. The host deletes the window on Detach; when the owner goes
  // first, Qt deletes it and the host only forgets it.
  BuildProgressHost(QWidget* pageArea, QWidget* owner);
  ~BuildProgressHost();

  void Attach(BuildProgress& progress);
  void Detach();
  BuildProgressWindow* Window() const { return window_.data(); }

 private:
  QPointer<QWidget> pageArea_;
  QPointer<QWidget> owner_;
  QPointer<BuildProgressWindow> window_;
};

}  // namespace vlm
