// "Mobile Pages Style" of first-generation mobile pages on an open project:
// the twelve colour boxes round-trip through a saved preset, a typed colour
// counts only when whole, and Ok stores the list and writes mobile.css.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "commands/gui/mobile/mobile_colors_dialog.h"
#include "commands/gui/mobile/mobile_pages_style.h"
#include "foundation/core/settings/presets.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "properties/gui/presets/preset_bar.h"
#include "site/core/project/open/open_project.h"
#include "site/core/settings/web_ini.h"
#include "site/testing/project_sandbox.h"

namespace vlm {
namespace {

// Twelve hex values, each closed by a bar, the last one too. All differ, so a swapped or dropped
// box shows in a comparison.
constexpr const char* kMine = "102030|405060|708090|A0B0C0|D0E0F0|112233|445566|778899|AABBCC|DDEEFF|123456|654321|";
// Differs from kMine in each field, so a preset that left one box unfilled would be noticed. Its
// boxes are all alike, which lets the typing test compare one box with another.
constexpr const char* kOther = "000000|000000|000000|000000|000000|000000|000000|000000|000000|000000|000000|000000|";

class MobileColours : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::GuiApplication();
    box.MakeProject("demo");
    // The first generation's style sheet names five of the colours.
    box.root.Write("app/webtemplates/___shared/site.ini",
                   "[MOBILE_PAGE_STYLE]\r\nborder:%COLOR3%;page:%COLOR7%;title:%COLOR8%;top:%COLOR9%-%COLOR10%;\r\n"
                   "[END]\r\n");
    ASSERT_EQ(OpenProject(box.Projects(), "demo", false, false), 127);
    WebIni()->MOBILE_V20 = false;
    saved_ = CurrentPresetDialogs();
    // Answers the request for a preset name, so the save click needs no user. The hooks outlive
    // the test, so TearDown puts the old ones back.
    SetPresetDialogs({{}, [](const std::string&, const std::string&) { return std::string("harbour"); }});
  }
  void TearDown() override {
    SetPresetDialogs(saved_);
    CloseProject();
  }
  // Whether mobile.css holds kMine's five colours.
  bool StyleSheetHoldsMine() const {
    // Colour numbers count from one: COLOR3 is the third field of kMine, 708090, and COLOR9 and
    // COLOR10 are AABBCC and DDEEFF.
    return box.root.Read("app/data/demo/web/documents/mobile.css")
               .find("border:708090;page:445566;title:778899;top:AABBCC-DDEEFF;") != std::string::npos;
  }

  testing::ProjectSandbox box;
  PresetDialogs saved_;
};

TEST_F(MobileColours, TheTwelveColoursRoundTripThroughAPreset) {
  Tfrm_mobilecolors dialog(*WebIni());
  dialog.SetColors(kMine);
  EXPECT_EQ(dialog.GetColors(false), kMine);
  EXPECT_TRUE(StyleSheetHoldsMine()) << "written while missing";
  dialog.presets->btn_saveAsPreset->click();

  dialog.SetColors(kOther);
  QComboBox* list = dialog.presets->cmb_presets;
  const int harbour = list->findText("harbour");
  // findText gives -1 for a missing name, and entry 0 is not a saved preset, so the index must be
  // above zero.
  ASSERT_GT(harbour, 0);
  list->setCurrentIndex(harbour);
  // Qt sends activated only for a user's choice, not for setCurrentIndex, so the test sends it
  // itself.
  emit list->activated(harbour);
  EXPECT_EQ(dialog.GetColors(false), kMine);
  EXPECT_TRUE(StyleSheetHoldsMine()) << "kept: written only when missing";
}

TEST_F(MobileColours, ATypedColourCountsOnlyWhenWhole) {
  Tfrm_mobilecolors dialog(*WebIni());
  dialog.SetColors(kOther);
  dialog.show();
  // The boxes count from zero and GetField from one: box 7 is field 8 below.
  QLineEdit* title = dialog.colourBoxes[7];
  title->setFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  // With the old six digits selected, the first key replaces them instead of adding to a full box.
  title->selectAll();
  QTest::keyClicks(title, "12345");
  EXPECT_EQ(ColorEditColor(title), ColorEditColor(dialog.colourBoxes[0])) << "five characters keep the colour";
  QTest::keyClicks(title, "6");
  EXPECT_EQ(GetField(dialog.GetColors(false), 8), "123456");
  EXPECT_NE(ColorEditColor(title), ColorEditColor(dialog.colourBoxes[0]));
}

TEST_F(MobileColours, OkStoresTheListAndWritesTheStyleSheet) {
  testing::ModalResponder responder;
  // Queued before ShowMobilePagesStyle, which runs the dialog and returns only after it closes. A
  // failed ASSERT leaves just this step, not the test.
  responder.Then([](QWidget* shown) {
    auto* dialog = qobject_cast<Tfrm_mobilecolors*>(shown);
    ASSERT_NE(dialog, nullptr) << "a version 1 project gets the colour dialog";
    dialog->SetColors(kMine);
    dialog->btn_Ok->click();
  });
  ShowMobilePagesStyle(nullptr);
  EXPECT_TRUE(responder.Done());
  EXPECT_EQ(WebIni()->MOBILE_COLORS, kMine);
  EXPECT_TRUE(StyleSheetHoldsMine());
}

}  // namespace
}  // namespace vlm
