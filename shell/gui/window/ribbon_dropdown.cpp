/*
 * Builds ribbon drop-down menus and hangs them on group buttons. Each menu is filled on creation
 * and again on every aboutToShow, so the fill function must clear old entries itself.
 */
#include "shell/gui/window/ribbon_dropdown.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "shell/gui/window/ribbon_bar.h"

namespace vlm {

QMenu* RefillingMenu(QWidget* owner, const char* name, std::function<void(QMenu&)> fill) {
  auto* menu = new QMenu(owner);
  menu->setObjectName(name);
  fill(*menu);
  QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, fill = std::move(fill)] { fill(*menu); });
  return menu;
}

// Only buttons already in the group are switched.
void SetRibbonDropDown(RibbonGroup& group, QAction& action, QMenu* menu) {
  action.setMenu(menu);
  for (QToolButton* button : group.findChildren<QToolButton*>())
    if (button->defaultAction() == &action) button->setPopupMode(QToolButton::MenuButtonPopup);
}

}  // namespace vlm
