/*
 * Checks against a temporary plugins folder what the Flash dialog's side panel lists for players,
 * for skins and for neither, and that the first entry is chosen from the start.
 */
#include "commands/gui/media/flash_open_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>

#include "foundation/testing/gui/gui_app.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

TEST(FlashOpenDialog, SidePanelListsPlayersWithPicturesOrSkins) {
  testing::GuiApplication();
  testing::TempFolder plugins;
  // Only audA.swf qualifies: audB.swf has no picture, and other.swf stays out although it has one.
  for (const char* file : {"audA.swf", "audA.jpg", "audB.swf", "other.swf", "other.jpg"}) plugins.Write(file, "");
  // The blanks around "silver" and the empty line must not reach the list, so this block yields
  // exactly two skins.
  plugins.Write("auda/skins.ini", "[x]\r\n<skins>\r\n  silver \r\n\r\nblack\r\n</skins>\r\n");
  // A player without its picture beside it is not offered.
  EXPECT_EQ(FlashPlayerNames(plugins.path()), std::vector<std::string>{"audA.swf"});

  TOpenFlash_Dialog players(nullptr, TOpenFlash_Dialog::kPlayers, plugins.path());
  EXPECT_EQ(players.lab_flash->text(), "Available players");
  EXPECT_EQ(players.listbox_selectFlash->count(), 1);
  EXPECT_EQ(players.Chosen, "audA.swf");
  EXPECT_TRUE(players.testOption(QFileDialog::DontUseNativeDialog));

  TOpenFlash_Dialog skins(nullptr, TOpenFlash_Dialog::kSkins, plugins.path());
  EXPECT_EQ(skins.lab_flash->text(), "Available skins");
  ASSERT_EQ(skins.listbox_selectFlash->count(), 2);
  EXPECT_EQ(skins.listbox_selectFlash->itemText(0), "silver");
  EXPECT_EQ(skins.Chosen, "silver");

  // The folder still holds a player and skins, yet in this mode nothing is listed or chosen.
  TOpenFlash_Dialog none(nullptr, TOpenFlash_Dialog::kNone, plugins.path());
  EXPECT_TRUE(none.lab_flash->text().isEmpty());
  EXPECT_TRUE(none.listbox_selectFlash->isHidden());
  EXPECT_EQ(none.Chosen, "");
}

}  // namespace
}  // namespace vlm
