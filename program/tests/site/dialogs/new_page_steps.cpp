/*
 * Drives the New Page dialog for tests that run the whole program. The dialog holds up the code
 * that opens it, so its answer is prepared first: AddPageWithNewPage sets a timer going through
 * WhenNewPageOpens and then triggers the action. The timer finds the dialog and hands it to
 * AddInNewPage, which fills it in and presses Ok.
 */
#include "program/tests/site/dialogs/new_page_steps.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "foundation/testing/gui/named_child.h"
#include "program/tests/support/staged_program.h"
#include "shell/gui/window/main_window.h"
#include "site/core/settings/web_ini.h"
#include "site/core/tree/web_tree.h"
#include "site/gui/dialogs/new_page_dialog.h"

namespace vlm::testing {

void ChooseNewPage(QWidget& dialog, const QString& kind, const QString& name) {
  auto* kinds = Child<QComboBox>(&dialog, "cmb_pagetype");
  auto* menuName = Child<QLineEdit>(&dialog, "ed_menuName");
  if (!kinds || !menuName) return;
  const int item = kinds->findText(kind);
  ASSERT_GE(item, 0) << kind.toStdString() << " is not offered";
  kinds->setCurrentIndex(item);
  // Qt emits activated and textEdited for a user's own input, not for setCurrentIndex or setText,
  // so both signals are sent by hand here.
  emit kinds->activated(item);
  menuName->setText(name);
  emit menuName->textEdited(name);
}

bool PressNewPageOk(QWidget& dialog) {
  auto* ok = Child<QPushButton>(&dialog, "btn_Ok");
  if (!ok || !ok->isEnabled()) return false;
  ok->click();
  return true;
}

void AddInNewPage(QWidget& dialog, const QString& kind, const QString& name) {
  ChooseNewPage(dialog, kind, name);
  EXPECT_TRUE(PressNewPageOk(dialog)) << kind.toStdString() << ": " << dialog.windowTitle().toStdString();
}

void WhenNewPageOpens(QObject* owner, std::function<void(QWidget& dialog)> answer) {
  auto* waitForDialog = new QTimer(owner);
  QObject::connect(waitForDialog, &QTimer::timeout, [waitForDialog, answer = std::move(answer)] {
    auto* dialog = qobject_cast<Tfrm_web_newpage*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    // Stopped before the answer runs, since the answer may process events and would otherwise be
    // started again. deleteLater is used because this function object belongs to the timer's
    // connection and is still running.
    waitForDialog->stop();
    waitForDialog->deleteLater();
    answer(*dialog);
    if (dialog->isVisible()) dialog->reject();
  });
  waitForDialog->start(20);
}

void AddPageWithNewPage(MainWindow& window, const QString& kind, const QString& name) {
  ASSERT_NE(MainWebTree(), nullptr);
  MainWebTree()->SelectPageById(kSampleIndexPageId);
  QApplication::processEvents();
  WhenNewPageOpens(&window, [kind, name](QWidget& dialog) { AddInNewPage(dialog, kind, name); });
  QAction* addPage = window.findChild<QAction*>("action_file_add");
  ASSERT_NE(addPage, nullptr);
  addPage->trigger();
}

void AddDatabaseKindWithNewPage(MainWindow& window, const QString& kind, const QString& name) {
  WebIni()->MYSQL_ENABLED = true;
  AddPageWithNewPage(window, kind, name);
  // The trigger comes back after the dialog has closed, so the setting holds for as long as the
  // dialog needs it.
  WebIni()->MYSQL_ENABLED = false;
  QApplication::processEvents();
}

}  // namespace vlm::testing
