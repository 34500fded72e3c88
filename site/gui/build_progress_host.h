// Shows the progress of a build in the main window's page area: the shell's
// build services call Attach when a build opens its progress and Detach when
// it closes it.
#pragma once
#include <QPointer>
#include <memory>

class QWidget;

namespace vlm {

class BuildProgress;
class BuildProgressWindow;

class BuildProgressHost {
 public:
  // `pageArea` receives the progress panel; `owner` owns the progress window.
  BuildProgressHost(QWidget* pageArea, QWidget* owner);
  ~BuildProgressHost();

  void Attach(BuildProgress& progress);
  void Detach();
  BuildProgressWindow* Window() const { return window_.get(); }

 private:
  QPointer<QWidget> pageArea_;
  QPointer<QWidget> owner_;
  std::unique_ptr<BuildProgressWindow> window_;
};

}  // namespace vlm
