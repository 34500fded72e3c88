#include "site/gui/build_progress_host.h"

#include <QWidget>

#include "site/gui/build_progress_window.h"

namespace vlm {

BuildProgressHost::BuildProgressHost(QWidget* pageArea, QWidget* owner) : pageArea_(pageArea), owner_(owner) {}

BuildProgressHost::~BuildProgressHost() { Detach(); }

void BuildProgressHost::Attach(BuildProgress& progress) {
  Detach();
  window_ = std::make_unique<BuildProgressWindow>(progress, owner_.data());
  window_->MovePanelTo(pageArea_.data());
}

void BuildProgressHost::Detach() {
  if (!window_) return;
  window_->TakePanelBack();
  window_.reset();
}

}  // namespace vlm
