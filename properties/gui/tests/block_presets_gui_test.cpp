// Presets of the layout block dialogs chosen from their lists and saved:
// a div box keeps its columns and widths while the preset's automatic
// colours follow the page, and its pattern pictures are sliced again at the
// box's width under names of their own; tabs keep their kind, id and sizes,
// a vertical list keeps its id.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

#include "document/core/document.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/presets.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/named_child.h"
#include "foundation/testing/program_home.h"
#include "platform/testing/temp_folder.h"
#include "properties/core/blocks/div_block_params.h"
#include "properties/core/blocks/ul_block_params.h"
#include "properties/gui/blocks/div_properties_dialog.h"
#include "properties/gui/blocks/tabs_properties_dialog.h"
#include "properties/gui/blocks/ul_properties_dialog.h"
#include "properties/gui/panels/background_group.h"

namespace vlm::props {
namespace {

// Gives each test a program folder of its own with an empty presets folder, and a fixed answer to
// the question for a preset's name.
class BlockPresetsGui : public ::testing::Test {
 protected:
  void SetUp() override {
    // Qt needs its application object before the first widget is made.
    testing::GuiApplication();
    std::filesystem::create_directories(home.path() + "presets");
    // Saving a preset would ask for its name; the answer "Mine" is given here, and the tests load
    // the saved preset under that name.
    SetPresetDialogs({.managePresets = {},
                      .askPresetName = [](const std::string&, const std::string&) { return std::string("Mine"); }});
  }
  // The callbacks are set outside the fixture, so they are taken back before the next test.
  void TearDown() override { SetPresetDialogs({}); }

  // The file lists its preset names under [TEMPLATES] and then holds each text in a section of the
  // same name, both closed by [END].
  void WritePresets(const std::string& file, const std::string& name, const std::string& text) {
    SaveTextFile(home.path() + "presets/" + file,
                 "[TEMPLATES]\r\n" + name + "\r\n[END]\r\n[" + name + "]\r\n" + text + "\r\n[END]\r\n");
  }

  // Chooses a preset from the dialog's list, as a user picks it.
  static void Choose(QWidget& dialog, const char* name) {
    // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
    QComboBox* presets = testing::Child<QComboBox>(&dialog, "cmb_presets");
    ASSERT_NE(presets, nullptr);
    // findText gives -1 for a missing name, and entry 0 is not accepted as a preset either.
    const int index = presets->findText(name);
    ASSERT_GE(index, 1) << name;
    presets->setCurrentIndex(index);
    // Qt sends activated only for a user's choice, not for setCurrentIndex, so it is sent by hand.
    emit presets->activated(index);
  }

  // The order of these two counts: program is built from home's path, and being declared later it
  // is destroyed first, while the folder is still there.
  testing::TempFolder home;
  testing::ScopedProgramFolder program{home.path()};
};

TEST_F(BlockPresetsGui, ADivPresetKeepsTheBoxColumnsAndTakesThePagesColours) {
  // The preset differs from the box on purpose: two columns of 100 and 400 in a width of 500,
  // against three columns of 200 in 600. Its colours are the placeholders #auto1 and #auto2.
  WritePresets("div.ini", "auto_cols",
               "&div_width=500&div_height=&backgroundcss=background-color:#auto2;&mrq=TRUE&overflowx=visible&"
               "<c_1>&s1_div_width=100&backgroundcss=background-color:#auto1;&<end>"
               "<c_2>&s2_div_width=400&s2_overflowx=visible&<end>");
  richdoc::Table table(1, 3, std::make_shared<richdoc::StyleSheet>());
  table.bestWidth = 600;
  for (int c = 0; c < 3; ++c) table.cell(0, c).bestWidth = 200;
  Tfrm_divProperties dialog;
  // With a black page, #auto1 comes out as 000000 in the first column and #auto2 as 242424 in the
  // container.
  dialog.PageColour = clBlack;
  dialog.LoadBlock(table, "%type=div&overflowx=visible&paddingcss=padding:10px;&");
  Choose(dialog, "auto_cols");

  DivBlockParams result = dialog.Result();
  EXPECT_NE(result.Get("backgroundcss").find("242424"), std::string::npos) << result.Get("backgroundcss");
  EXPECT_EQ(result.Get("mrq"), "FALSE") << "the marquee stays without Shift";
  EXPECT_EQ(testing::Child<QLineEdit>(&dialog, "ed_width")->text(), "600");
  ASSERT_EQ(result.columns.size(), 3u);
  EXPECT_NE(result.columns[0].find("000000"), std::string::npos) << result.columns[0];
  // Columns count from 0 but their keys from 1, so column 0 is read as s1_div_width. The 200 is
  // the box's own width, not the preset's 100 or 400.
  for (int c = 0; c < 3; ++c)
    EXPECT_EQ(DivColumnValue(result.columns[static_cast<size_t>(c)], "s" + std::to_string(c + 1) + "_div_width"),
              "200");
  // The preset describes only two columns, yet the third has its value too, under its own s3_
  // prefix.
  EXPECT_EQ(DivColumnValue(result.columns[2], "s3_overflowx"), "visible");

  // The saved text must describe the box as it now is, with width 600 and three columns, not the
  // preset it was filled from.
  testing::Child<QPushButton>(&dialog, "btn_saveAsPreset")->click();
  const std::string saved = LoadPreset("div.ini", "Mine", "");
  EXPECT_NE(saved.find("&div_width=600&div_height=&"), std::string::npos) << saved;
  EXPECT_NE(saved.find("&col_count=3"), std::string::npos) << saved;

  // The tag panel's menu cleans the columns' and the container's looks.
  dialog.findChild<QAction*>("mi_cleancolumns")->trigger();
  // Both colours were found in the result above, so their absence after the two actions is the
  // work of the cleaning.
  dialog.findChild<QAction*>("mi_cleancontainer")->trigger();
  result = dialog.Result();
  EXPECT_EQ(result.columns[0].find("000000"), std::string::npos) << result.columns[0];
  EXPECT_EQ(result.Get("backgroundcss"), "");
}

TEST_F(BlockPresetsGui, ADivPresetsPatternPicturesAreSlicedAgainAtTheBoxWidth) {
  const std::string patterns = home.path() + "patterns/headings/";
  std::filesystem::create_directories(patterns);
  // The program folder now points to the temporary home, so the real pattern picture is copied
  // there for the dialog to slice.
  std::filesystem::copy_file(testing::BuiltProgramFolder() + "patterns/headings/tab_h30_f12_.png",
                             patterns + "tab_h30_f12_.png");
  // The picture names belong to the preset itself. Each div_p_ name must come back as div_7_, or
  // two boxes made from one preset would share their pictures.
  WritePresets("div.ini", "pictured",
               "&div_width=400&headimage=tab_h30_f12_.png&background=div_p_bg.png&head_ima=div_p_header.png&"
               "header_css=background: url(div_p_header.png) no-repeat;&<c_1><end>");
  richdoc::Table table(1, 1, std::make_shared<richdoc::StyleSheet>());
  table.bestWidth = 320;
  // Stands ready before the preset is chosen, because the preset's 400 against the box's 320
  // raises a question. It holds one answer, and the test checks that just one question was asked.
  testing::ScriptedPrompter prompter({mrNo});  // keep the box's width
  Tfrm_divProperties dialog;
  // A fixed number makes the new picture names predictable, such as div_7_header.png.
  dialog.NextDivId = [] { return 7; };
  dialog.SetPreview({.projectFolder = home.path() + "site/"});
  dialog.LoadBlock(table, "%type=div&");
  Choose(dialog, "pictured");

  ASSERT_EQ(prompter.asked.size(), 1u) << "the preset's width differs";
  EXPECT_EQ(testing::Child<QLineEdit>(&dialog, "ed_width")->text(), "320");
  EXPECT_EQ(testing::Child<TBackgroundGroup>(&dialog, "headerBackground")->BgImage->text(), "div_7_header.png")
      << "not the preset's own picture";
  // A picture that cannot be loaded has width 0, so a missing file fails the next check as well.
  const QImage header(QString::fromStdString(home.path() + "site/temp/temp.png"));
  EXPECT_EQ(header.width(), 320) << "sliced at the box's width";
  const DivBlockParams result = dialog.Result();
  EXPECT_EQ(result.Get("background"), "div_7_bg.png");
  EXPECT_EQ(result.Get("head_ima"), "div_7_header.png");
  EXPECT_EQ(result.Get("head_ima_w"), "320");
}

TEST_F(BlockPresetsGui, TabsPresetsKeepTheBlocksKindIdAndSizes) {
  // The preset names no content height and no id, so 275 and tabs7 in the result can come only
  // from the block. It does set tabspos to 1, against the block's 0.
  WritePresets("vtabs.ini", "Blue", "&tabwidth=160&tabheight=32&tabspos=1&mo_on=TRUE&<c_tab>background:#0000ff;<end>");
  richdoc::Table table(2, 2, std::make_shared<richdoc::StyleSheet>());
  table.bestWidth = 500;
  Tfrm_tabsProperties dialog;
  dialog.LoadBlock(table, "%type=vtab&contheight=275&id=tabs7&tabspos=0&");
  Choose(dialog, "Blue");
  const TabBlockParams result = dialog.Result(1);
  EXPECT_TRUE(result.vertical);
  EXPECT_EQ(result.contheight, "275");
  EXPECT_NE(result.tagParams.find("&id=tabs7"), std::string::npos) << result.tagParams;
  EXPECT_EQ(result.tabspos, 1);
  EXPECT_NE(result.tab.find("0000ff"), std::string::npos) << result.tab;

  testing::Child<QPushButton>(&dialog, "btn_saveAsPreset")->click();
  // A saved preset carries no id, so using it on another block cannot give two blocks the same
  // one.
  const std::string saved = LoadPreset("vtabs.ini", "Mine", "");
  EXPECT_TRUE(saved.starts_with("&tabwidth=")) << saved;
  EXPECT_EQ(saved.find("&id="), std::string::npos) << saved;
}

TEST_F(BlockPresetsGui, AListPresetKeepsTheListsId) {
  // Section 1 holds the look that the preset brings. It has no section 0, where the list keeps its
  // id, so list9 must survive from the loaded block.
  WritePresets("ul.ini", "Green", "&pc_on=TRUE&[1]&backgroundcss=background-color:#00ff00;&applyto=1&[/1]");
  richdoc::Table table(3, 1, std::make_shared<richdoc::StyleSheet>());
  Tfrm_UlProperties dialog;
  dialog.LoadBlock(table, "type=ul&[0]&id=list9&title=Menu&[/0]");
  Choose(dialog, "Green");
  const std::string result = dialog.Result();
  EXPECT_TRUE(result.starts_with("type=ul&")) << result;
  // Only section 0 is searched, so an id that had slipped into another section would not pass.
  EXPECT_EQ(UlSectionValue(GetUlSection(result, 0), "&id"), "list9") << result;
  EXPECT_NE(GetUlSection(result, 1).find("00ff00"), std::string::npos) << result;
}

}  // namespace
}  // namespace vlm::props
