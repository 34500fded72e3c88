/*
 * Climbs from the active window through nested pop-ups to the window they hang from; with no
 * active window the owner is null.
 */
#include "foundation/gui/dialogs/dialog_owner.h"

#include <QApplication>
#include <QWidget>

namespace vlm {

QWidget* DialogOwnerFor(QWidget* active) {
  QWidget* owner = active ? active->window() : nullptr;
  while (owner && owner->windowType() == Qt::Popup && owner->parentWidget()) owner = owner->parentWidget()->window();
  return owner;
}

QWidget* DialogOwner() { return DialogOwnerFor(QApplication::activeWindow()); }

}  // namespace vlm
