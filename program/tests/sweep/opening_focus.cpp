#include "program/tests/sweep/opening_focus.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>
#include <map>

namespace vlm::testing {
namespace {

// A control that takes typed text.
bool TakesText(const QWidget* widget) {
  if (const auto* line = qobject_cast<const QLineEdit*>(widget)) return !line->isReadOnly();
  if (const auto* text = qobject_cast<const QTextEdit*>(widget)) return !text->isReadOnly();
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) return !plain->isReadOnly();
  if (const auto* combo = qobject_cast<const QComboBox*>(widget)) return combo->isEditable();
  return qobject_cast<const QAbstractSpinBox*>(widget) != nullptr;
}

// The dialogs that open with the keys on something else than a field, each
// with its reason.
const char* FocusElsewhereOnPurpose(const QWidget& dialog) {
  static const std::map<QString, const char*> exceptions = {};
  const auto found = exceptions.find(dialog.metaObject()->className());
  return found == exceptions.end() ? nullptr : found->second;
}

}  // namespace

QString OpeningFocusFault(QWidget& dialog) {
  if (FocusElsewhereOnPurpose(dialog)) return {};
  bool hasField = false;
  for (const QWidget* child : dialog.findChildren<QWidget*>())
    hasField = hasField || (TakesText(child) && child->isVisibleTo(&dialog) && child->isEnabled());
  if (!hasField) return {};
  // The widget the window gives the keys to, also before the window system
  // has made the dialog the active window.
  const QWidget* keys = dialog.focusWidget();
  // A list, a check box or a choice is a field too: a deliberate first step.
  const bool onButton = qobject_cast<const QPushButton*>(keys) || qobject_cast<const QToolButton*>(keys);
  if (keys && keys != &dialog && !onButton) return {};
  const QString where =
      !keys ? QString("nowhere")
            : QString("%1 %2").arg(QString(keys->metaObject()->className()),
                                   keys->objectName().isEmpty() ? QString() : "'" + keys->objectName() + "'");
  return QString("%1 '%2': the keys go to %3 as it opens, not to a field")
      .arg(QString(dialog.metaObject()->className()), dialog.windowTitle(), where.trimmed());
}

}  // namespace vlm::testing
