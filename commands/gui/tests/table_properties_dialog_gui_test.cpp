// The Table Properties dialog: a table's tag and own properties fill the
// controls (its box kind and caption, the spacing hidden for HTML5), and a
// layout preset fills them from its text and its table keys; the row layout
// pages keep each row's values while the user switches between them; the
// preview shows the table beside the settings, which Settings hides and shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <filesystem>

#include "commands/core/tables/table_preview.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/border_group.h"
#include "properties/gui/panels/panel_stack.h"

#include "commands/gui/tables/table_properties_dialog.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/program_home.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

TEST(TablePropertiesDialogGui, TheTableAndALayoutPresetFillTheControls) {
  testing::GuiApplication();
  testing::TempFolder program;
  program.Write(
      "presets/table_layouts.ini",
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

TEST(TablePropertiesDialogGui, RowPagesAndThePreviewBesideTheSettings) {
  testing::GuiApplication();
  testing::ScopedProgramFolder home(testing::BuiltProgramFolder());
  testing::TempFolder project;
  richdoc::Table table(2, 2, std::make_shared<richdoc::StyleSheet>());
  std::string exported;
  Tfrm_tableProperties dialog({}, false);
  TablePreviewSource source;
  source.projectFolder = project.path();
  source.pageFolder = "sub/";
  source.charsetName = "UTF-8";
  source.render = [&](const std::string& block, const std::function<std::string(std::string)>& mark) {
    exported = block;
    return BlockPreview{.ok = true, .html = mark("<table><tr><td>first cell</td></tr></table>")};
  };
  dialog.SetPreview(source);
  dialog.LoadTable(
      "%&bordercss=&csscode=[1]&backgroundcss=background: #ff0000;&applyto=2&sortable=TRUE&[/1]"
      "&pc_on=FALSE&",
      table);
  EXPECT_TRUE(dialog.chb_usecss->isChecked());
  EXPECT_TRUE(dialog.chb_useheader->isChecked());
  EXPECT_TRUE(dialog.chb_sortable->isChecked());
  EXPECT_EQ(dialog.row_background->BgColor->text().toLower(), "ff0000");

  dialog.tabs_rows->setCurrentIndex(3);
  EXPECT_FALSE(dialog.chb_usefooter->isHidden());
  EXPECT_TRUE(dialog.chb_useheader->isHidden());
  EXPECT_NE(dialog.row_background->BgColor->text().toLower(), "ff0000") << "the footer has no look yet";
  dialog.chb_usefooter->setChecked(true);
  dialog.row_background->BgColor->setText("00ff00");
  dialog.tabs_rows->setCurrentIndex(0);
  EXPECT_EQ(dialog.row_background->BgColor->text().toLower(), "ff0000") << "switching keeps the header's values";
  dialog.chb_useheader->setChecked(false);
  EXPECT_FALSE(dialog.chb_sortable->isEnabled());
  EXPECT_FALSE(dialog.chb_sortable->isChecked()) << "sorting needs the header row";
  const TablePropertiesForm form = dialog.Form();
  EXPECT_NE(form.rowStyles.find("&applyto=0&sortable=FALSE&[/1]"), std::string::npos) << form.rowStyles;
  EXPECT_NE(form.rowStyles.find("#00ff00"), std::string::npos) << form.rowStyles;
  EXPECT_NE(form.rowStyles.find("&applyto=5&[/4]"), std::string::npos) << form.rowStyles;

  dialog.show();
  QApplication::processEvents();
  EXPECT_TRUE(dialog.pages->isHidden()) << "the table was closed with its settings hidden";
  EXPECT_TRUE(std::filesystem::exists(project.path() + "web/sub/nfx.html"));
  EXPECT_NE(dialog.PreviewPage().find("<table class=\"edtable\" id=\"edtable\" ><tr><td>first cell"), std::string::npos)
      << dialog.PreviewPage();
  EXPECT_NE(exported.find("csscode="), std::string::npos) << "the preview exports the dialog's parameters";
  dialog.btn_settings->click();
  EXPECT_FALSE(dialog.pages->isHidden());
  EXPECT_TRUE(dialog.Form().settingsShown);
  EXPECT_FALSE(dialog.BeforeBrowse("file:///x/realdata")) << "the preview's own link builds it anew";
  EXPECT_TRUE(dialog.BeforeBrowse(project.path() + "web/sub/nfx.html"));
  dialog.rowPanels->SetBackgroundHooks([](props::TBackgroundGroup& panel) { panel.BgImage->setText("rowbg.png"); }, {});
  dialog.row_background->ImageButton->click();
  EXPECT_NE(exported.find("rowbg.png"), std::string::npos) << "a row's chosen picture shows at once";

  dialog.group_border->BorderAll->setChecked(true);
  dialog.group_border->BorderSize->setText("2");
  dialog.group_border->BorderStyle->setCurrentText("dashed");
  dialog.group_border->BorderColor->setText("336699");
  EXPECT_EQ(dialog.LiveUpdateScript(dialog.group_border), "$(\"#edtable\").css(\"border\",\"2px dashed #336699\");");
  dialog.reject();
  EXPECT_FALSE(std::filesystem::exists(project.path() + "web/sub/nfx.html")) << "closing removes the preview page";
}

}  // namespace
}  // namespace vlm
