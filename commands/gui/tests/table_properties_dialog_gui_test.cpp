// The Table Properties dialog: a table's tag and own properties fill the
// controls (its box kind and caption, the spacing hidden for HTML5), and a
// layout preset fills them from its text and its table keys.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include "commands/gui/tables/table_properties_dialog.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/program_home.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

TEST(TablePropertiesDialogGui, TheTableAndALayoutPresetFillTheControls) {
  testing::GuiApplication();
  testing::TempFolder program;
  program.Write("presets/table_layouts.ini",
                "[TEMPLATES]\r\nroomy\r\n[END]\r\n[roomy]\r\n&bordercss=&morecss=height:80px;&pc_on=TRUE"
                "##&xcolor=16777215&xborderstyle=2&xborderwidth=3&xbordercolor=0&xcellborderwidth=1"
                "&xcellborderstyle=3&xcellbordercolor=0&xcellborderlightcolor=0&xcellpadding=6&xcellspacing=0\r\n[END]\r\n");
  testing::ScopedProgramFolder home(program.path());
  richdoc::Table table(2, 2, std::make_shared<richdoc::StyleSheet>());
  table.bestWidth = -50;
  table.cellVSpacing = 5;

  Tfrm_tableProperties dialog({"light frame"}, true);
  dialog.LoadTable("%customborder=TRUE&bordertype=2&caption=Hi%20you&captionalign=2&", table);
  EXPECT_EQ(dialog.cb_bordertype->currentText(), "Type III");
  EXPECT_EQ(dialog.cb_bordertype->count(), 5);
  EXPECT_EQ(dialog.ed_caption->text(), "Hi you");
  EXPECT_EQ(dialog.cb_captionalign->currentText(), "center");
  EXPECT_EQ(dialog.ed_width->text(), "50%");
  EXPECT_TRUE(dialog.ed_spacing->isHidden()) << "HTML5 has no cell spacing";
  EXPECT_EQ(dialog.Form().spacing, 0);

  ASSERT_EQ(dialog.cb_presets->itemText(1), "roomy");
  dialog.ChooseLayoutPreset(1);
  EXPECT_EQ(dialog.ed_padding->value(), 6);
  EXPECT_EQ(dialog.ed_cellborder->value(), 1);
  EXPECT_EQ(dialog.cb_cellborderstyle->currentText(), "dashed");
  EXPECT_EQ(dialog.ed_height->text(), "80px");
  EXPECT_EQ(dialog.cb_bordertype->currentText(), "None") << "the preset has no box";
  EXPECT_EQ(dialog.cb_presets->currentIndex(), 0);
}

}  // namespace
}  // namespace vlm
