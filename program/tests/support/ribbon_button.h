// The main window's tool button that shows an action, found by the action's
// object name, so that a test presses what a user presses.
#pragma once
#include <QAction>
#include <QString>
#include <QToolButton>
#include <QWidget>

namespace vlm::testing {

inline QToolButton* RibbonButton(QWidget& window, const QString& action) {
  const auto* shown = window.findChild<QAction*>(action);
  if (!shown) return nullptr;
  for (QToolButton* candidate : window.findChildren<QToolButton*>())
    if (candidate->defaultAction() == shown) return candidate;
  return nullptr;
}

}  // namespace vlm::testing
