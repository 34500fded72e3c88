// Flash properties: the movie's background is a colour box (Select Color,
// six hex digits or "none" typed), kept in the tag as the colour's number,
// and no colour at all for a transparent movie.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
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
  dialog.Load(values);
  EXPECT_FALSE(dialog.btn_flashbgcolor->isEnabled()) << "a transparent movie shows no background";
  EXPECT_EQ(dialog.Values().bgcolor, "");
}

}  // namespace
}  // namespace vlm::props
