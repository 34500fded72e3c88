// Flash properties: the movie's background is a colour box (Select Color,
// six hex digits or "none" typed), kept in the tag as the colour's number,
// and no colour at all for a transparent movie, which hides the row.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "foundation/testing/gui/gui_app.h"
#include "properties/gui/media/flash_movie_dialog.h"

namespace vlm::props {
namespace {

TEST(FlashPropertiesGui, BackgroundIsAColourBox) {
  testing::GuiApplication();
  TFlashMovieDialog dialog(nullptr);
  FlashMovieValues values;
  values.bgcolor = "255";  // red, as the tag keeps colours
  dialog.Load(values);
  EXPECT_EQ(dialog.ed_flashbgcolor->text(), "FF0000");
  EXPECT_EQ(dialog.Values().bgcolor, "255");

  dialog.ed_flashbgcolor->clear();
  QTest::keyClicks(dialog.ed_flashbgcolor, "00ff00");
  EXPECT_EQ(dialog.Values().bgcolor, std::to_string(0x00FF00));
  dialog.ed_flashbgcolor->clear();
  QTest::keyClicks(dialog.ed_flashbgcolor, "none");
  EXPECT_EQ(dialog.Values().bgcolor, "");

  values.bgcolor.clear();
  dialog.Load(values);
  EXPECT_EQ(dialog.ed_flashbgcolor->text(), "none");
  values.bgcolor = "255";
  values.wmode = 2;
  dialog.show();
  dialog.Load(values);
  QLabel* label = nullptr;
  for (QLabel* each : dialog.panelMain->findChildren<QLabel*>())
    if (each->text() == "Background (only if supported by swf)") label = each;
  ASSERT_NE(label, nullptr);
  const auto backgroundShown = [&] {
    return label->isVisible() && dialog.ed_flashbgcolor->isVisible() && dialog.btn_flashbgcolor->isVisible();
  };
  EXPECT_FALSE(label->isVisible() || dialog.ed_flashbgcolor->isVisible() || dialog.btn_flashbgcolor->isVisible())
      << "a transparent movie shows no background";
  EXPECT_EQ(dialog.Values().bgcolor, "");
  dialog.chb_wmode->setCurrentIndex(1);
  EXPECT_TRUE(backgroundShown());
  EXPECT_EQ(dialog.Values().bgcolor, "255");
  dialog.chb_wmode->setCurrentIndex(2);
  EXPECT_FALSE(backgroundShown());
}

TEST(FlashPropertiesGui, ParametersTakeNoLineBreak) {
  testing::GuiApplication();
  TFlashMovieDialog dialog(nullptr);
  FlashMovieValues values;
  values.params = "a=1";
  dialog.Load(values);
  dialog.show();
  dialog.ed_FlashParams->moveCursor(QTextCursor::End);
  QTest::keyClick(dialog.ed_FlashParams, Qt::Key_Return);
  QTest::keyClick(dialog.ed_FlashParams, Qt::Key_Enter);
  QTest::keyClicks(dialog.ed_FlashParams, "&b=2");
  EXPECT_EQ(dialog.ed_FlashParams->toPlainText(), "a=1&b=2");
  EXPECT_TRUE(dialog.isVisible()) << "Enter neither breaks the line nor closes the dialog";
}

}  // namespace
}  // namespace vlm::props
