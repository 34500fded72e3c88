/*
 * Keeps at most one progress window, whose panel sits in the page area while attached.
 */
#include "site/gui/build_progress_host.h"

#include <QWidget>

namespace vlm {

BuildProgressHost::BuildProgressHost(QWidget* pageArea, QWidget* owner) : pageArea_(pageArea), owner_(owner) {}

BuildProgressHost::~BuildProgressHost() { Detach(); }

void BuildProgressHost::Attach(BuildProgress& progress) {
  Detach();
  window_ = new BuildProgressWindow(progress, owner_.data());
  window_->MovePanelTo(pageArea_.data());
}

void BuildProgressHost::Detach() {
  // The QPointer turns null once the window is deleted, so repeated calls do nothing.
  if (!window_) return;
  window_->TakePanelBack();
  delete window_.data();
}

}  // namespace vlm
