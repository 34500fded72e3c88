#include "foundation/gui/dialogs/default_dialog.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "foundation/gui/dialogs/first_field.h"
#include "foundation/gui/dialogs/screen_fit.h"
#include "foundation/gui/dialogs/widget_place.h"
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

  // The button column is as wide as its captions need at the present font,
  // never narrower than designed.
  PanelButtons = Named(new QWidget(this), "PanelButtons");
  btn_Ok = Named(new QPushButton("Ok", PanelButtons), "btn_Ok");
  btn_Ok->setDefault(true);
  btn_Cancel = Named(new QPushButton("Cancel", PanelButtons), "btn_Cancel");
  auto* buttons = new QVBoxLayout(PanelButtons);
  buttons->setContentsMargins(3, 5, 3, 5);
  buttons->setSpacing(1);
  // The designed width as a floor inside the column: a fixed minimum on the
  // column itself would hide what a caption set later (Download) needs.
  buttons->addSpacerItem(new QSpacerItem(64 - 6, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
  buttons->addWidget(btn_Ok);
  buttons->addWidget(btn_Cancel);
  buttons->addStretch(1);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(panelMain, 1);
  layout->addWidget(PanelButtons);

  // The designed size, grown when the content needs more.
  resize(QSize(403, 265).expandedTo(minimumSizeHint()));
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
  KeepOnScreen(*this, *panelMain);
  if (position_ == Position::ScreenCenter) CentreOnScreen();
  // A stored size smaller than the controls need would squeeze them for good.
  if (!sizeable_) setFixedSize(size().expandedTo(minimumSizeHint()));
  FocusFirstField();
}

void TfrmDefaultDialog::FocusFirstField() {
  // Ok and Cancel come first in the tab order, made before any field: keys
  // typed as the dialog opens would go to Ok. A field a descendant focused stays.
  if (focusWidget() && !PanelButtons->isAncestorOf(focusWidget())) return;
  vlm::FocusFirstField(*this, *panelMain);
}

void TfrmDefaultDialog::CentreOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  CentreOver(*this, screen->availableGeometry());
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
