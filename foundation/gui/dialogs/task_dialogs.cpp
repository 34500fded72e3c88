/*
 * Shows message boxes and translates between the program's button flags, icon codes and results
 * and those of QMessageBox. ShowTaskDialog does the work; the short functions below it fix the
 * button set. One table serves both directions, from flags to buttons before the box runs and from
 * the pressed button to a result afterwards.
 */
#include "foundation/gui/dialogs/dialog_owner.h"
#include "foundation/gui/dialogs/task_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/prompter.h"

namespace vlm {
namespace {

struct ButtonRow {
  int flag;
  QMessageBox::StandardButton button;
  int result;
};

// A flag without a row here is ignored. The order of rows does not set the order on screen, which
// Qt takes from the platform.
constexpr ButtonRow kButtons[] = {
    {kButtonOk, QMessageBox::Ok, mrOk},          {kButtonYes, QMessageBox::Yes, mrYes},
    {kButtonNo, QMessageBox::No, mrNo},          {kButtonCancel, QMessageBox::Cancel, mrCancel},
    {kButtonRetry, QMessageBox::Retry, mrRetry}, {kButtonClose, QMessageBox::Close, mrClose},
};

QMessageBox::Icon IconFor(int code) {
  switch (code) {
    case kIconInformation: return QMessageBox::Information;
    case kIconWarning: return QMessageBox::Warning;
    case kIconError: return QMessageBox::Critical;
    case kIconQuestion: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
  }
}

}  // namespace

// The cast gives null both when no application object exists and when it is not a widget
// application.
bool CanShowDialogs() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

int ShowTaskDialog(QWidget* owner, const QString& windowTitle, const QString& mainInstruction, const QString& text,
                   int buttons, int icon) {
  if (!CanShowDialogs()) return mrNone;
  QMessageBox box(owner ? owner : DialogOwner());
  box.setWindowTitle(windowTitle.isEmpty() ? QGuiApplication::applicationDisplayName() : windowTitle);
  box.setIcon(IconFor(icon));
  // Keeps Qt from guessing the format, so a message containing "<b>" shows those characters as
  // they are.
  box.setTextFormat(Qt::PlainText);
  if (mainInstruction.isEmpty()) {
    box.setText(text);
  } else {
    box.setText(mainInstruction);
    box.setInformativeText(text);
  }
  QMessageBox::StandardButtons shown;
  for (const ButtonRow& row : kButtons)
    if (buttons & row.flag) shown |= row.button;
  // If no flag matched, the box still gets an OK button and can be answered.
  box.setStandardButtons(shown ? shown : QMessageBox::Ok);
  box.exec();

  // A dialog dismissed without a button (no escape button) counts as refused.
  const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
  for (const ButtonRow& row : kButtons)
    if (row.button == pressed) return row.result;
  return mrCancel;
}

// With a single button Qt treats it as the escape button, so closing the box also gives mrOk.
int TaskMessage(QWidget* owner, const QString& text, int icon) {
  return ShowTaskDialog(owner, {}, {}, text, kButtonOk, icon);
}
// Test for mrYes rather than against mrNo, since mrNone comes back when no dialog can be shown.
int TaskAskYesNo(QWidget* owner, const QString& text, int icon) {
  return ShowTaskDialog(owner, {}, {}, text, kButtonYes | kButtonNo, icon);
}
int TaskAskRetryCancel(QWidget* owner, const QString& text, int icon) {
  return ShowTaskDialog(owner, {}, {}, text, kButtonCancel | kButtonRetry, icon);
}
// Closing the box counts as Cancel, not Close, because Qt makes Cancel the escape button.
int TaskAskRetryCancelClose(QWidget* owner, const QString& text, int icon) {
  return ShowTaskDialog(owner, {}, {}, text, kButtonCancel | kButtonRetry | kButtonClose, icon);
}

}  // namespace vlm
