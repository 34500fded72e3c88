/*
 * Builds a hidden strip with a message and a button that applies the waiting menu updates and
 * hides the strip again.
 */
#include "shell/gui/ribbon/pending_menu_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "shell/core/ribbon/pending_menu_updates.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

PendingMenuPanel::PendingMenuPanel(QWidget& pageArea) : QFrame(&pageArea) {
  setObjectName("panel_menuupdates");
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  // The id selector keeps this rule from applying to the label and the button inside.
  setStyleSheet("#panel_menuupdates { background: #FFF4CE; }");
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(new QLabel("Menu changes are waiting to be applied to the pages.", this));
  auto* apply = new QPushButton("Apply Menu Updates", this);
  apply->setObjectName("btn_applymenuupdates");
  layout->addWidget(apply);
  connect(apply, &QPushButton::clicked, this, [this] {
    if (TWebIni* settings = WebIni()) ApplyPendingMenuUpdates(*settings);
    hide();
  });
  hide();
}

void PendingMenuPanel::ShowPending() {
  // The panel sizes and places itself, and raise() puts it above its sibling widgets.
  adjustSize();
  move(8, 8);
  show();
  raise();
}

PendingMenuPanel& PendingMenuPanelOf(QWidget& pageArea) {
  // Found by the object name the constructor sets, so a second call returns the first panel.
  if (auto* panel = pageArea.findChild<PendingMenuPanel*>("panel_menuupdates")) return *panel;
  return *new PendingMenuPanel(pageArea);
}

}  // namespace vlm
