/*
 * Shows the state of a BuildProgress and turns user input into cancel requests on it. The progress
 * object calls onChanged, which runs Refresh, and Refresh pulls the caption, texts and picture
 * path anew. The window keeps plain pointers to widgets inside a panel that may live in another
 * window, so panel_ is tested before they are used. The progress object is held by reference and
 * must outlive the window.
 */
#include "site/gui/build_progress_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "site/core/build/build_progress.h"

namespace vlm {

BuildProgressWindow::BuildProgressWindow(BuildProgress& progress, QWidget* parent)
    : QWidget(parent, Qt::Window), progress_(progress) {
  setObjectName("frmWebProgress");
  setWindowTitle("Progress");
  panel_ = new QFrame(this);
  panel_->setObjectName("panel_progres");
  image_ = new QLabel(panel_);
  image_->setObjectName("image_show");
  image_->setFixedSize(160, 120);
  image_->setAlignment(Qt::AlignCenter);
  stageLabel_ = new QLabel(panel_);
  stageLabel_->setObjectName("lab_fullbuild_progress1");
  itemLabel_ = new QLabel(panel_);
  itemLabel_->setObjectName("lab_fullbuild_progress2");
  auto* buttons = new QWidget(panel_);
  buttons->setObjectName("Panel1");
  cancel_ = new QPushButton("Cancel", buttons);
  cancel_->setObjectName("btn_cancelupload");
  auto* buttonRow = new QHBoxLayout(buttons);
  buttonRow->addStretch();
  buttonRow->addWidget(cancel_);
  auto* panelLayout = new QVBoxLayout(panel_);
  panelLayout->addWidget(image_, 0, Qt::AlignHCenter);
  panelLayout->addWidget(stageLabel_);
  panelLayout->addWidget(itemLabel_);
  panelLayout->addStretch();
  panelLayout->addWidget(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(panel_);

  connect(cancel_, &QPushButton::clicked, this, [this] { progress_.Cancel(); });
  // Escape is seen wherever the focus is inside the panel, also in the main window.
  panel_->installEventFilter(this);
  // Keys go first to the widget with the focus, so the button needs the filter itself; once the
  // panel sits in another window, its keys no longer travel up to this one.
  cancel_->installEventFilter(this);
  installEventFilter(this);
  progress_.onChanged = [this] { Refresh(); };
  Refresh();
}

BuildProgressWindow::~BuildProgressWindow() {
  // The callback captures this window, so it is cleared first; a later change would otherwise call
  // into a destroyed object.
  progress_.onChanged = nullptr;
  // As a child again, the panel is deleted with this window instead of staying in the host.
  TakePanelBack();
}

void BuildProgressWindow::MovePanelTo(QWidget* host) {
  if (!host || !panel_) return;
  panel_->setParent(host);
  if (host->layout()) host->layout()->addWidget(panel_);
  // setParent hides a widget, so the panel has to be shown again.
  panel_->show();
}

void BuildProgressWindow::TakePanelBack() {
  if (!panel_ || panel_->parent() == this) return;
  panel_->setParent(this);
  layout()->addWidget(panel_);
}

void BuildProgressWindow::closeEvent(QCloseEvent* event) {
  progress_.Cancel();
  QWidget::closeEvent(event);
}

bool BuildProgressWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    progress_.CancelOnEscape();
    // Swallows the key, so no parent widget handles the same Escape again.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void BuildProgressWindow::Refresh() {
  // The labels are children of the panel: if a host deleted it, their pointers dangle.
  if (!panel_) return;
  setWindowTitle(progress_.Caption().empty() ? QString("Progress") : QString::fromStdString(progress_.Caption()));
  stageLabel_->setText(QString::fromStdString(progress_.StageText()));
  itemLabel_->setText(QString::fromStdString(progress_.ItemText()));
  const QString image = QString::fromStdString(progress_.ImagePath());
  // Loads and scales a picture only when its path changes, not on each progress step.
  if (image != shownImage_) {
    shownImage_ = image;
    QPixmap picture(image);
    image_->setPixmap(picture.isNull() ? QPixmap()
                                       : picture.scaled(image_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }
  // Paints at once instead of waiting for the event loop, which a busy operation may not reach
  // soon.
  itemLabel_->repaint();
}

}  // namespace vlm
