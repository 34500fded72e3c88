// The bookmark name edit: a typed blank becomes "_", quotes and "&" cannot
// be typed, and the buttons end the dialog with their results.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "foundation/testing/gui/gui_app.h"
#include "properties/gui/prompts/bookmark_dialog.h"

namespace vlm::props {
namespace {

TEST(BookmarkDialogGui, TypedNamesBecomeOneWordAndTheButtonsGiveTheirResults) {
  testing::GuiApplication();
  Tfrm_Bookmark dialog;
  QTest::keyClicks(dialog.edit_txtName_uni, "my mark");
  EXPECT_EQ(dialog.edit_txtName_uni->text(), "my_mark");
  dialog.edit_txtName_uni->clear();
  QTest::keyClicks(dialog.edit_txtName_uni, "a'b\"c&d");
  EXPECT_EQ(dialog.edit_txtName_uni->text(), "abcd");

  for (const auto& [button, result] : {std::pair{dialog.btnOk, Tfrm_Bookmark::kOk},
                                       {dialog.btnCancel, Tfrm_Bookmark::kCancel},
                                       {dialog.btnDelete, Tfrm_Bookmark::kDelete}}) {
    QTimer::singleShot(0, button, &QPushButton::click);
    EXPECT_EQ(dialog.exec(), result) << button->text().toStdString();
  }
}

}  // namespace
}  // namespace vlm::props
