// "ToolTips (Hints)" opened on a call: its fields show the call, Save gives
// the edited call, clear asks to remove it and Cancel keeps it.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>

#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "platform/testing/temp_folder.h"
#include "properties/core/links/tooltip_call.h"
#include "properties/gui/links/tooltip_dialog.h"

namespace vlm {
namespace {

TEST(TooltipDialogGui, EditsClearsAndCancels) {
  testing::GuiApplication();
  testing::TempFolder project;
  const props::TooltipPlace place{.projectFolder = project.path(), .pageFolder = "en/"};
  std::string call = BuildTooltipCall({.text = "a'b", .title = "x:y", .width = 250}, 0);
  {
    testing::ModalResponder responder;
    responder.Then([](QWidget* dialog) {
      EXPECT_EQ(dialog->windowTitle(), "ToolTips (Hints)");
      EXPECT_EQ(dialog->findChild<QLineEdit*>("ed_tooltiptitle")->text(), "x:y");
      EXPECT_EQ(dialog->findChild<QSpinBox*>("se_tooltipwidth")->value(), 250);
      auto* memo = dialog->findChild<QPlainTextEdit*>("memo_tooltip");
      EXPECT_EQ(memo->toPlainText(), "a'b");
      memo->moveCursor(QTextCursor::End);
      QTest::keyClicks(memo, "\\c");  // the backslash is not taken
    });
    responder.Click("btn_save");
    EXPECT_EQ(props::EditTooltip(nullptr, place, call), props::TooltipAnswer::kSave);
    EXPECT_TRUE(responder.Done());
  }
  EXPECT_EQ(ReadTooltipCall(call, 0).text, "a'bc");
  EXPECT_EQ(ReadTooltipCall(call, 0).title, "x:y");

  const std::string kept = call;
  {
    testing::ModalResponder responder;
    responder.Click("btn_cancel");
    EXPECT_EQ(props::EditTooltip(nullptr, place, call), props::TooltipAnswer::kCancel);
  }
  EXPECT_EQ(call, kept);
  std::string fresh;
  {
    testing::ModalResponder responder;
    responder.Then([](QWidget* dialog) {
      EXPECT_EQ(dialog->findChild<QLineEdit*>("ed_tooltiptitle")->text(), "Write title here");
    });
    responder.Click("btn_clear");
    EXPECT_EQ(props::EditTooltip(nullptr, place, fresh), props::TooltipAnswer::kClear);
  }
}

}  // namespace
}  // namespace vlm
