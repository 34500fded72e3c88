/*
 * Puts theme icons on the tool buttons below a widget, through the default action where there is
 * one, since the button mirrors its action.
 */
#include "shell/gui/window/action_icons.h"

#include <QWidget>

namespace vlm {

void ApplyThemeIcons(QWidget& root) {
  for (QToolButton* button : root.findChildren<QToolButton*>()) {
    if (QAction* action = button->defaultAction()) {
      ApplyThemeIcon(action);
    } else {
      ApplyThemeIcon(button);
    }
    if (!button->icon().isNull() && button->toolButtonStyle() == Qt::ToolButtonTextOnly)
      button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  }
}

}  // namespace vlm
