// The preset store's window steps: the manager opened from a dialog's presets
// list, and the name question of "Save As Preset".
#include "foundation/gui/dialogs/manage_presets_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>

#include "foundation/core/settings/presets.h"
#include "foundation/gui/ports/gui_ports.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "foundation/testing/program_home.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

using testing::ClickButton;
using testing::ModalResponder;
using testing::SetEditText;

// The first block lists the preset names, one to a line, and each preset's text follows between
// its bracketed name and [END].
constexpr char kPresets[] =
    "[TEMPLATES]\r\nBlue\r\nGreen\r\nRed\r\n[END]\r\n[Blue]b[END]\r\n[Green]g[END]\r\n[Red]r[END]\r\n";

// Gives each test its own program folder with one preset file. ports is a pointer so that it can
// be built in SetUp, after the application exists, and programFolder stands below home because it
// takes its path.
class ManagePresetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::GuiApplication();
    // The empty file is there only to make the data folder exist.
    home.Write("data/.keep", "");
    home.Write("presets/div.ini", kPresets);
    ports = std::make_unique<GuiPorts>();
  }

  // A step that records the listed names and ticks the given ones.
  ModalResponder::Step Tick(QStringList names) {
    // The step only ticks and leaves the window open, so another step must follow to close it. The
    // names are copied because the step runs after Tick has returned.
    return [this, names](QWidget* dialog) {
      auto* list = dialog->findChild<QListWidget*>("chblb_presets");
      for (int i = 0; i < list->count(); ++i) {
        listed << list->item(i)->text();
        if (names.contains(list->item(i)->text())) list->item(i)->setCheckState(Qt::Checked);
      }
    };
  }

  testing::TempFolder home;
  testing::ScopedProgramFolder programFolder{home.path()};
  std::unique_ptr<GuiPorts> ports;  // installs the manager for the preset store
  QStringList listed;
};

TEST_F(ManagePresetsTest, OkDeletesTheTickedPresetsAndRewritesTheList) {
  ModalResponder responder;
  responder.Then(Tick({"Blue"})).Click("btn_Ok");
  EXPECT_EQ(LoadPreset("div.ini", "... MANAGE PRESETS", home.path()), "MANAGE:RESET");
  EXPECT_EQ(listed, QStringList({"Blue", "Green", "Red"}));
  EXPECT_EQ(responder.seen.at(0).title, "Manage User-Defined Presets");
  // Blue is gone from the list and its own block with it, while the other blocks keep their text.
  // The rewrite leaves an empty line after the list.
  EXPECT_EQ(home.Read("presets/div.ini"),
            "[TEMPLATES]\r\nGreen\r\nRed\r\n[END]\r\n\r\n[Green]g[END]\r\n[Red]r[END]\r\n");
}

TEST_F(ManagePresetsTest, CancelOrNothingTickedLeavesTheFileAlone) {
  {
    // Each responder lives in a block of its own, so the first is gone before the second is made.
    ModalResponder responder;
    responder.Then(Tick({"Blue", "Red"})).Click("btn_Cancel");
    EXPECT_EQ(LoadPreset("div.ini", "... Manage Presets", home.path()), "MANAGE:CANCEL");
  }
  EXPECT_EQ(home.Read("presets/div.ini"), kPresets);
  {
    ModalResponder responder;
    responder.Then(Tick({})).Click("btn_Ok");
    // OK answers MANAGE:RESET even with nothing ticked. A rewrite like the one after a deletion
    // would show up below as an extra empty line.
    EXPECT_EQ(LoadPreset("div.ini", "... Manage Presets", home.path()), "MANAGE:RESET");
  }
  EXPECT_EQ(home.Read("presets/div.ini"), kPresets);
}

// A preset file that cannot be read (here a folder) is reported before the
// window shows; nothing is thrown out of Qt's event handling.
TEST_F(ManagePresetsTest, AnUnreadableFileIsReportedBeforeTheWindowShows) {
  home.Write("presets/folder.ini/x", "");
  testing::RecordingSink messages;
  ModalResponder responder;
  // The caller gets the same answer as for a cancelled window, so the message is what tells the
  // two cases apart.
  EXPECT_EQ(LoadPreset("folder.ini", "... MANAGE PRESETS", home.path()), "MANAGE:CANCEL");
  EXPECT_TRUE(responder.seen.empty());
  EXPECT_TRUE(messages.Contains("folder.ini"));
}

TEST_F(ManagePresetsTest, SaveAsAsksForTheNameOfferingTheListedPresets) {
  QStringList offered;
  ModalResponder responder;
  responder.Then([&](QWidget* dialog) {
    auto* combo = dialog->findChild<QComboBox*>("cmb_presets");
    for (int i = 0; i < combo->count(); ++i) offered << combo->itemText(i);
    // The typed name is not among the offered ones, so this saves a new preset instead of
    // replacing one.
    SetEditText(dialog, "cmb_presets", "Dark Blue");
    ClickButton(dialog, "btn_Ok");
  });
  EXPECT_EQ(SavePresetAs("div.ini", "%c=1&", home.path()), "Dark Blue");
  EXPECT_EQ(offered, QStringList({"Blue", "Green", "Red"}));
  // The preset saved as "Dark Blue" is also found with an underscore in place of the space.
  EXPECT_EQ(LoadPreset("div.ini", "Dark_Blue", home.path()), "%c=1&");
}

}  // namespace
}  // namespace vlm
