/*
 * Walks the window's focus chain once, focusing the first field found and falling back to the
 * first button.
 */
#include "foundation/gui/dialogs/first_field.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QWidget>

namespace vlm {
namespace {

bool TakesTab(const QWidget& window, const QWidget& area, const QWidget* widget) {
  // isVisibleTo asks whether the control would show once the window does, so the test also works
  // while the window is still hidden.
  return area.isAncestorOf(widget) && widget->isVisibleTo(&window) && widget->isEnabled() &&
         (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// A push or tool button acts at once; check boxes and radio buttons are choices.
bool ActsAtOnce(const QWidget* widget) {
  return qobject_cast<const QAbstractButton*>(widget) && !qobject_cast<const QCheckBox*>(widget) &&
         !qobject_cast<const QRadioButton*>(widget);
}

}  // namespace

bool FocusFirstField(QWidget& window, const QWidget& area) {
  QWidget* firstButton = nullptr;
  // The focus chain is a ring through the window itself, so coming back to the window means every
  // widget was looked at.
  for (QWidget* field = window.nextInFocusChain(); field != &window; field = field->nextInFocusChain()) {
    if (!TakesTab(window, area, field)) continue;
    if (!ActsAtOnce(field)) {
      field->setFocus(Qt::TabFocusReason);
      return true;
    }
    if (!firstButton) firstButton = field;
  }
  if (firstButton) firstButton->setFocus(Qt::TabFocusReason);
  return firstButton != nullptr;
}

}  // namespace vlm
