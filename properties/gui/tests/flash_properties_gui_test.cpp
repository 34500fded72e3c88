// Flash properties: the movie's background is a colour box (Select Color,
// six hex digits or "none" typed), kept in the tag as the colour's number,
// and no colour at all for a transparent movie, which hides the row. A list
// player shows its own Loop, Autoplay and the list's place instead.
#include <gtest/gtest.h>

#include <QCheckBox>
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
  // The number keeps red in its lowest byte, the reverse of the digits on screen. So 255, which is
  // 0x0000FF, is shown as FF0000.
  values.bgcolor = "255";  // red, as the tag keeps colours
  dialog.Load(values);
  EXPECT_EQ(dialog.ed_flashbgcolor->text(), "FF0000");
  EXPECT_EQ(dialog.Values().bgcolor, "255");

  dialog.ed_flashbgcolor->clear();
  QTest::keyClicks(dialog.ed_flashbgcolor, "00ff00");
  // Green is the middle byte in both orders, so the typed digits and the stored number agree here.
  EXPECT_EQ(dialog.Values().bgcolor, std::to_string(0x00FF00));
  dialog.ed_flashbgcolor->clear();
  QTest::keyClicks(dialog.ed_flashbgcolor, "none");
  EXPECT_EQ(dialog.Values().bgcolor, "");

  values.bgcolor.clear();
  dialog.Load(values);
  EXPECT_EQ(dialog.ed_flashbgcolor->text(), "none");
  values.bgcolor = "255";
  values.wmode = 2;
  // The dialog is shown before the load because isVisible is false for anything inside a hidden
  // window, and the checks below would then pass for the wrong reason.
  dialog.show();
  dialog.Load(values);
  QLabel* label = nullptr;
  // The label is found by its caption among the panel's children, and the assertion after the loop
  // guards the calls made through the pointer.
  for (QLabel* each : dialog.panelMain->findChildren<QLabel*>())
    if (each->text() == "Background (only if supported by swf)") label = each;
  ASSERT_NE(label, nullptr);
  const auto backgroundShown = [&] {
    return label->isVisible() && dialog.ed_flashbgcolor->isVisible() && dialog.btn_flashbgcolor->isVisible();
  };
  // All three parts are asked separately here. The helper above is false as soon as one of them is
  // hidden, which would not show that the whole row is gone.
  EXPECT_FALSE(label->isVisible() || dialog.ed_flashbgcolor->isVisible() || dialog.btn_flashbgcolor->isVisible())
      << "a transparent movie shows no background";
  EXPECT_EQ(dialog.Values().bgcolor, "");
  // The colour was only held back while the movie was transparent. Leaving that mode shows the row
  // again, and 255 is written as before.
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
  // The typing has to start behind the loaded text for the result to read as one line.
  dialog.ed_FlashParams->moveCursor(QTextCursor::End);
  QTest::keyClick(dialog.ed_FlashParams, Qt::Key_Return);
  // Qt gives the keypad's Enter its own key code, so both keys have to be refused.
  QTest::keyClick(dialog.ed_FlashParams, Qt::Key_Enter);
  QTest::keyClicks(dialog.ed_FlashParams, "&b=2");
  EXPECT_EQ(dialog.ed_FlashParams->toPlainText(), "a=1&b=2");
  EXPECT_TRUE(dialog.isVisible()) << "Enter neither breaks the line nor closes the dialog";
}

TEST(FlashPropertiesGui, ListPlayerControlsFollowTheParametersAndTheSkin) {
  testing::GuiApplication();
  TFlashMovieDialog dialog(nullptr);
  // The player's parameters are packed into one value of the tag, with "=" written as %3D and "&"
  // as %26. Reading the tag unpacks them, and autoplay=0 becomes a parameter of its own.
  FlashMovieValues values = ReadFlashMovieTag(
      "%FLASH&type=FLASH&src=player.swf&width=400&height=300&plistpos=left&plistsize=180&"
      "params=skin%3Dapdb_1.xml%26list%3Dapdb_1.xml%26autoplay%3D0&%");
  dialog.Load(values);
  EXPECT_FALSE(dialog.Values().player) << "until shown, a movie's list keys are not written";

  // The skin's name decides which player is meant and so which places the list may take: five
  // here, three for the skin used further down.
  dialog.ShowPlayer("html5_light.css");
  EXPECT_TRUE(dialog.chb_flash_loop->isHidden());
  EXPECT_TRUE(dialog.chb_player_loop->isChecked()) << "no \"&repeat=0\"";
  EXPECT_FALSE(dialog.chb_player_autoplay->isChecked()) << "\"&autoplay=0\" is off";
  EXPECT_EQ(dialog.ed_Flash_jw_listPosition->count(), 5);
  EXPECT_EQ(dialog.ed_Flash_jw_listPosition->currentText(), "left");
  // The two clicks turn looping off and autoplay on. Each rewrites its own key in the parameters:
  // repeat=0 is added, autoplay=1 takes the place of the old autoplay=0, and the skin and list
  // stay as they were.
  dialog.chb_player_loop->click();
  dialog.chb_player_autoplay->click();
  const std::string params = dialog.ed_FlashParams->toPlainText().toStdString();
  EXPECT_EQ(params, "skin=apdb_1.xml&list=apdb_1.xml&repeat=0&autoplay=1");

  // The newer outside player's skin has no left place: the list goes right.
  dialog.ShowPlayer("jwplayer6_blue");
  EXPECT_EQ(dialog.ed_Flash_jw_listPosition->count(), 3);
  // Only the place that the new skin lacks is replaced. The list keeps its size of 180, and the
  // two boxes still agree with the parameters changed by the clicks.
  const FlashMovieValues chosen = dialog.Values();
  EXPECT_TRUE(chosen.player);
  EXPECT_EQ(chosen.listPosition, "right");
  EXPECT_EQ(chosen.listSize, "180");
  EXPECT_FALSE(dialog.chb_player_loop->isChecked());
  EXPECT_TRUE(dialog.chb_player_autoplay->isChecked());
}

}  // namespace
}  // namespace vlm::props
