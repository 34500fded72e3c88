/*
 * Polls for the active modal widget on a short timer, and hands the next scripted step to a
 * single-shot timer that runs it on that widget. The step queue, the pending flag and the list of
 * running dialogs together keep steps in order while event loops nest. Steps work on a dialog
 * through the free helpers, which look up buttons and edits by name. With the queue empty, polling
 * only counts how long a dialog stays open.
 */
#include "foundation/testing/gui/modal_responder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include "foundation/testing/gui/gui_app.h"

namespace vlm::testing {
namespace {

constexpr int kPollMs = 5;
// 3000 / 5 gives 600 ticks, about three seconds at the poll interval.
constexpr int kGiveUpTicks = 3000 / kPollMs;

SeenDialog Describe(QWidget* dialog) { return {dialog->objectName(), dialog->windowTitle(), DialogText(dialog)}; }

QString Caption(const QAbstractButton* button) { return QString(button->text()).remove('&'); }

}  // namespace

ModalResponder::ModalResponder() {
  // The application object has to exist before the timer starts.
  GuiApplication();
  timer_.setInterval(kPollMs);
  connect(&timer_, &QTimer::timeout, this, &ModalResponder::Poll);
  timer_.start();
}

ModalResponder::~ModalResponder() = default;

ModalResponder& ModalResponder::Then(Step step) {
  steps_.push_back(std::move(step));
  return *this;
}

ModalResponder& ModalResponder::Click(const QString& button) {
  return Then([button](QWidget* d) { ClickButton(d, button); });
}

ModalResponder& ModalResponder::Reject() {
  return Then([](QWidget* d) { d->close(); });
}

void ModalResponder::Poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || !modal->isVisible() || stepPending_) return;
  // A step that opens a nested dialog or waits is still on the stack while polls go on. Its own
  // dialog gets no further step until it returns, but a dialog opened above it is not in the list
  // and does.
  for (const QPointer<QWidget>& busy : running_)
    if (busy == modal) return;
  if (steps_.empty()) {
    // The first sighting of a dialog only notes it and restarts the count, so one dialog's waiting
    // time is not charged to the next.
    if (modal != idleDialog_) {
      idleDialog_ = modal;
      idleTicks_ = 0;
    } else if (++idleTicks_ >= kGiveUpTicks) {
      unanswered.push_back(Describe(modal));
      if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
      else
        modal->close();
    }
    return;
  }
  // The step runs from its own single-shot timer: a timer never fires again
  // while its own handler runs, and a step may open a nested dialog.
  Step step = std::move(steps_.front());
  steps_.pop_front();
  stepPending_ = true;
  // Guarded, because the dialog may be deleted before the single-shot timer fires.
  QPointer<QWidget> target = modal;
  QTimer::singleShot(0, this, [this, step = std::move(step), target]() mutable {
    // Cleared before the step runs; left set, it would make Poll return early and a nested dialog
    // would wait for its answer in vain.
    stepPending_ = false;
    // The dialog went away (or another opened over it) before the step ran:
    // keep the step for the dialog that is on top at the next poll.
    if (!target || !target->isVisible() || QApplication::activeModalWidget() != target) {
      steps_.push_front(std::move(step));
      return;
    }
    // Recorded before the step, which may change the dialog's text or close it.
    seen.push_back(Describe(target));
    running_.push_back(target);
    step(target);
    running_.pop_back();
  });
}

QString DialogText(QWidget* dialog) {
  if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
    return box->informativeText().isEmpty() ? box->text() : box->text() + "\n" + box->informativeText();
  }
  QStringList texts;
  for (QLabel* label : dialog->findChildren<QLabel*>())
    if (label->isVisible() && !label->text().isEmpty()) texts << label->text();
  return texts.join("\n");
}

QAbstractButton* FindButton(QWidget* dialog, const QString& nameOrCaption) {
  // An object name match anywhere in the dialog wins over a caption match, and it counts even for
  // a hidden button; captions are compared on visible buttons only.
  for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
    if (b->objectName() == nameOrCaption) return b;
  for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
    if (b->isVisible() && Caption(b) == nameOrCaption) return b;
  return nullptr;
}

void ClickButton(QWidget* dialog, const QString& nameOrCaption) {
  QAbstractButton* button = FindButton(dialog, nameOrCaption);
  if (!button) {
    // Leave the dialog open: the responder reports it as unanswered.
    qWarning("ModalResponder: no button \"%s\" in \"%s\"", qPrintable(nameOrCaption),
             qPrintable(dialog->windowTitle()));
    return;
  }
  button->click();
}

void SetEditText(QWidget* dialog, const QString& objectName, const QString& text) {
  if (auto* edit = dialog->findChild<QLineEdit*>(objectName)) {
    edit->setText(text);
  } else if (auto* combo = dialog->findChild<QComboBox*>(objectName)) {
    combo->setEditText(text);
  } else {
    qWarning("ModalResponder: no edit \"%s\"", qPrintable(objectName));
  }
}

}  // namespace vlm::testing
