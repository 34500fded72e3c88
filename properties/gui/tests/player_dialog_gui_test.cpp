// The player dialog offscreen: a player's list loaded with its skin and
// autoplay, written back in the list's order with the tracks' own numbers,
// an import that does not parse changing nothing, and the preview's work
// folder emptied on close without following a link out of it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <filesystem>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "platform/testing/temp_folder.h"
#include "properties/gui/media/player_dialog.h"

namespace vlm::props {
namespace {

// Takes one player through a whole session in a temporary project: its settings are saved to disk,
// loaded into the dialog, put in another order, edited, and read back from the file after OK. On
// the way a broken list is imported, and a link is placed in the work folder to see what closing
// removes. Checks on the dialog cover what the user sees, those after OK what is on disk.
TEST(PlayerDialog, KeepsOrderAndNumbersRefusesBadImportsAndCleansItsWorkFolder) {
  testing::GuiApplication();
  vlm::testing::TempFolder root;
  testing::RecordingSink messages;
  const std::string project = root.path() + "project/", program = root.path() + "program/";
  // Only html5_light.css has a block in this file. The other style sheet written below has none,
  // which is why the skin list ends up with one entry.
  root.Write("program/plugins/advplayer/skins.ini",
             "<html5_light.css>400|300|true|60|60|false|||page-player.js|</html5_light.css>\r\n");
  root.Write("program/plugins/advplayer/skins/html5_light.css", "ul{}");
  root.Write("program/plugins/advplayer/skins/stray.css", "ul{}");
  SavePlayerSettingsFile(
      project, 4,
      {{{0, "One", "Ann", "", "a.mp3", "", ""}, {1, "Two's", "", "", "b.mp3", "", ""}}, "html5_light.css", ""});
  // The title and the track are never closed, so the list cannot be parsed even though it has a
  // usable path.
  const std::string garbled = root.Write("garbled.xml", "<track><path>x.mp3</path><title>broken");

  Tfrm_advancedplayer dialog(nullptr, project, program);
  EXPECT_EQ(dialog.cmb_skin->count(), 1) << "a skin without its block is left out";
  EXPECT_TRUE(IsFile(program + "plugins/advplayer/skins/stray.css")) << "and left where it is";
  dialog.SetPlayer("music/", 0, 4, "skin=apdb_4.xml&autoplay=1");
  dialog.LoadEntries();
  dialog.show();
  EXPECT_TRUE(dialog.chb_autoplay->isChecked());
  ASSERT_EQ(dialog.lb_entries->count(), 2);
  EXPECT_EQ(dialog.ed_title->text(), "One");
  EXPECT_EQ(dialog.ed_artist->text(), "Ann");
  EXPECT_EQ(dialog.Skin(), "html5_light.css");

  testing::ModalResponder responder;
  // Set up before the click, because the import opens a modal chooser and the click does not
  // return until that has closed.
  responder.Then([&](QWidget* chooser) {
    chooser->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(garbled));
    QMetaObject::invokeMethod(chooser, "accept");
  });
  testing::ClickButton(&dialog, "btn_import");
  ASSERT_TRUE(responder.Done());
  EXPECT_EQ(dialog.lb_entries->count(), 2) << "nothing of a list that does not parse is added";
  EXPECT_TRUE(messages.Contains("could not be read"));

  // Moves the second track to the top; the edit that follows must land on the moved track.
  dialog.lb_entries->setCurrentRow(1);
  testing::ClickButton(&dialog, "btn_up");
  dialog.ed_title->setText("Two, first");
  // QLineEdit emits textEdited only for typing, not for setText, so the signal is sent by hand.
  emit dialog.ed_title->textEdited(dialog.ed_title->text());

  const std::string outside = root.path() + "outside/";
  root.Write("outside/keep.txt", "mine");
  root.Write("project/temp/work.html", "x");
  // The link needs the temp folder, which writing work.html has just created.
  std::filesystem::create_directory_symlink(outside, project + "temp/link");
  testing::ClickButton(&dialog, "btn_Ok");
  const PlayerSettings saved = LoadPlayerSettingsFile(project, 4);
  ASSERT_EQ(saved.tracks.size(), 2u);
  // The number belongs to the track, not to its place: the track saved second with number 1 is now
  // first and still has 1.
  EXPECT_EQ(saved.tracks[0].number, 1);
  EXPECT_EQ(saved.tracks[0].title, "Two, first");
  EXPECT_EQ(saved.tracks[1].number, 0);
  EXPECT_EQ(saved.tracks[1].title, "One");
  EXPECT_EQ(saved.skin, "html5_light.css");
  EXPECT_FALSE(IsFile(project + "temp/work.html"));
  // Emptying the work folder may remove the link but must not reach the files behind it.
  EXPECT_TRUE(IsFile(outside + "keep.txt"));
}

}  // namespace
}  // namespace vlm::props
