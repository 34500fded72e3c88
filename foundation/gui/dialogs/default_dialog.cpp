#include "foundation/gui/dialogs/default_dialog.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "foundation/gui/dialogs/window_placement.h"

namespace vlm {

TfrmDefaultDialog::TfrmDefaultDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName("frmDefaultDialog");
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);

  panelMain = new QFrame(this);
  panelMain->setObjectName("panelMain");
  panelMain->setContentsMargins(2, 2, 2, 2);

  PanelButtons = new QWidget(this);
  PanelButtons->setObjectName("PanelButtons");
  PanelButtons->setFixedWidth(64);

  btn_Ok = new QPushButton("Ok", PanelButtons);
  btn_Ok->setObjectName("btn_Ok");
  btn_Ok->setGeometry(3, 5, 58, 24);
  btn_Ok->setDefault(true);

  btn_Cancel = new QPushButton("Cancel", PanelButtons);
  btn_Cancel->setObjectName("btn_Cancel");
  btn_Cancel->setGeometry(3, 30, 58, 24);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(panelMain, 1);
  layout->addWidget(PanelButtons);

  resize(403, 265);
}

void TfrmDefaultDialog::setSizeable(bool sizeable) {
  sizeable_ = sizeable;
  if (sizeable) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
}

void TfrmDefaultDialog::FormShow() { RestoreFormPlacement(this, 0, sizeable_); }

void TfrmDefaultDialog::FormClose() { StoreFormPlacement(this, ""); }

void TfrmDefaultDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  closeStored_ = false;
  setWindowState(windowState() & ~Qt::WindowMaximized);
  FormShow();
  if (position_ == Position::ScreenCenter) CentreOnScreen();
  if (!sizeable_) setFixedSize(size());
}

void TfrmDefaultDialog::CentreOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect outer = frameGeometry();
  outer.moveCenter(screen->availableGeometry().center());
  move(outer.topLeft());
}

void TfrmDefaultDialog::done(int result) {
  // accept(), reject() and the close box all end here; closeEvent alone
  // would miss accept() and done().
  if (!closeStored_ && isVisible()) {
    closeStored_ = true;
    FormClose();
  }
  QDialog::done(result);
}

void TfrmDefaultDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    if (btn_Cancel->isVisible() && btn_Cancel->isEnabled()) btn_Cancel->click();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace vlm
