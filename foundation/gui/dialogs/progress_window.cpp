/*
 * Shows a job's progress and collects the user's wish to stop it. A job opens the window, moves
 * the bar by steps or to a position, polls the stop flag and closes the window. The flag only
 * records the request: nothing here ends the job.
 */
#include "foundation/gui/dialogs/progress_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/prompter.h"

namespace vlm {

TdlgProg::TdlgProg(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("dlgProg");
  setFixedSize(784, 29);
  setFont(QFont("Tahoma", 8));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  layout->addWidget(Panel1);

  NewProgress = new QProgressBar(Panel1);
  NewProgress->setObjectName("NewProgress");
  NewProgress->setGeometry(6, 7, 771, 16);
  NewProgress->setTextVisible(false);
  NewProgress->setRange(0, 100);
  NewProgress->setValue(0);
}

void TdlgProg::Start(const QString& caption, int maximum) {
  setWindowTitle(caption);
  // The minimum is 0, so a maximum of 0 makes Qt show a busy bar without a position.
  NewProgress->setMaximum(maximum);
  NewProgress->setValue(0);
}

void TdlgProg::StepBy(int count) {
  const int next = NewProgress->value() + count;
  // An overlong step is dropped, not cut short: at 8 of 10, a step of 5 leaves the bar at 8.
  if (next <= NewProgress->maximum()) NewProgress->setValue(next);
}

void TdlgProg::Open(const std::string& caption, int maximum) {
  Start(QString::fromStdString(caption), maximum);
  show();
}

void TdlgProg::SetPosition(int position) {
  // The bar ignores values outside its range; a job's bar stops at the ends instead.
  NewProgress->setValue(std::clamp(position, NewProgress->minimum(), NewProgress->maximum()));
}

void TdlgProg::showEvent(QShowEvent* event) {
  // Cleared on showing, not on hiding, so a job can still read the request after the window has
  // gone.
  cancelled_ = false;
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  QWidget::showEvent(event);
}

void TdlgProg::closeEvent(QCloseEvent* event) {
  cancelled_ = true;
  event->accept();  // hides the window
}

void TdlgProg::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) {
    QWidget::keyPressEvent(event);
    return;
  }
  if (AskYesNo("Stop?", kIconQuestion)) cancelled_ = true;
}

}  // namespace vlm
