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

#include "commands/gui/tables/table_properties_dialog.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/named_child.h"
#include "foundation/testing/program_home.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

using testing::Child;

TEST(TablePropertiesDialogGui, TheTableAndALayoutPresetFillTheControls) {
  testing::GuiApplication();
  testing::TempFolder program;
  // The TEMPLATES section lists the preset names, and each name has a section of its own. The part
  // before "##" holds tag parameters such as the height in morecss; the part after it holds the
  // table's own values under keys that begin with x.
  program.Write(
      "presets/table_layouts.ini",
      "[TEMPLATES]\r\nroomy\r\n[END]\r\n[roomy]\r\n&bordercss=&morecss=height:80px;&pc_on=TRUE"
      "##&xcolor=16777215&xborderstyle=2&xborderwidth=3&xbordercolor=0&xcellborderwidth=1"
      "&xcellborderstyle=3&xcellbordercolor=0&xcellborderlightcolor=0&xcellpadding=6&xcellspacing=0\r\n[END]\r\n");
  // Has to be in place before the dialog is made, so that the presets come from this folder.
  testing::ScopedProgramFolder home(program.path());
  richdoc::Table table(2, 2, std::make_shared<richdoc::StyleSheet>());
  // Negative means percent: -50 appears in the width box as "50%".
  table.bestWidth = -50;
  // A spacing other than zero, so that the zero read from the form below can't simply be the
  // table's own value.
  table.cellVSpacing = 5;

  Tfrm_tableProperties dialog({"light frame"}, true);
  // The box kinds count from zero, so bordertype=2 is "Type III". The caption is stored escaped
  // and shown as "Hi you".
  dialog.LoadTable("%customborder=TRUE&bordertype=2&caption=Hi%20you&captionalign=2&", table);
  const auto text = [&dialog](const char* edit) { return Child<QLineEdit>(&dialog, edit)->text(); };
  const auto chosen = [&dialog](const char* list) { return Child<QComboBox>(&dialog, list)->currentText(); };
  const auto number = [&dialog](const char* box) { return Child<QSpinBox>(&dialog, box)->value(); };
  EXPECT_EQ(chosen("cb_bordertype"), "Type III");
  EXPECT_EQ(Child<QComboBox>(&dialog, "cb_bordertype")->count(), 5);
  EXPECT_EQ(text("ed_caption"), "Hi you");
  EXPECT_EQ(chosen("cb_captionalign"), "center");
  EXPECT_EQ(text("ed_width"), "50%");
  // This dialog is never shown, so isVisible would be false for each control. isHidden tells
  // whether this one was hidden on purpose.
  EXPECT_TRUE(Child<QSpinBox>(&dialog, "ed_spacing")->isHidden()) << "HTML5 has no cell spacing";
  EXPECT_EQ(dialog.Form().spacing, 0);

  auto* presets = Child<QComboBox>(&dialog, "cb_presets");
  ASSERT_EQ(presets->itemText(1), "roomy");
  dialog.ChooseLayoutPreset(1);
  EXPECT_EQ(number("ed_padding"), 6);
  EXPECT_EQ(number("ed_cellborder"), 1);
  EXPECT_EQ(chosen("cb_cellborderstyle"), "dashed");
  EXPECT_EQ(text("ed_height"), "80px");
  EXPECT_EQ(chosen("cb_bordertype"), "None") << "the preset has no box";
  // Choosing a preset fills the controls once, and the list then returns to its first entry
  // instead of staying on the preset.
  EXPECT_EQ(presets->currentIndex(), 0);
}

TEST(TablePropertiesDialogGui, RowPagesAndThePreviewBesideTheSettings) {
  testing::GuiApplication();
  testing::ScopedProgramFolder home(testing::BuiltProgramFolder());
  testing::TempFolder project;
  richdoc::Table table(2, 2, std::make_shared<richdoc::StyleSheet>());
  // Declared before the dialog because the render function writes to it by reference; this way it
  // outlives the dialog that holds the function.
  std::string exported;
  Tfrm_tableProperties dialog({}, false);
  TablePreviewSource source;
  source.projectFolder = project.path();
  source.pageFolder = "sub/";
  source.charsetName = "UTF-8";
  // Stands in for the real export: it keeps the last block it was given and passes a fixed table
  // through mark, which adds the class and id that the preview page is checked for.
  source.render = [&](const std::string& block, const std::function<std::string(std::string)>& mark) {
    exported = block;
    return BlockPreview{.ok = true, .html = mark("<table><tr><td>first cell</td></tr></table>")};
  };
  dialog.SetPreview(source);
  // The block between [1] and [/1] belongs to the header row, the first row page. pc_on=FALSE is
  // the stored state of the settings, closed in this case.
  dialog.LoadTable(
      "%&bordercss=&csscode=[1]&backgroundcss=background: #ff0000;&applyto=2&sortable=TRUE&[/1]"
      "&pc_on=FALSE&",
      table);
  const auto check = [&dialog](const char* name) { return Child<QCheckBox>(&dialog, name); };
  auto* rowBackground = Child<props::TBackgroundGroup>(&dialog, "row_background");
  auto* rows = Child<QTabBar>(&dialog, "tabs_rows");
  auto* pages = Child<QTabWidget>(&dialog, "pages");
  EXPECT_TRUE(check("chb_usecss")->isChecked());
  EXPECT_TRUE(check("chb_useheader")->isChecked());
  EXPECT_TRUE(check("chb_sortable")->isChecked());
  EXPECT_EQ(rowBackground->BgColor->text().toLower(), "ff0000");

  // The row pages share one set of controls, so a switch has to store the values of the page being
  // left before it loads those of the next. Tab 3 is the footer.
  rows->setCurrentIndex(3);
  EXPECT_FALSE(check("chb_usefooter")->isHidden());
  EXPECT_TRUE(check("chb_useheader")->isHidden());
  EXPECT_NE(rowBackground->BgColor->text().toLower(), "ff0000") << "the footer has no look yet";
  check("chb_usefooter")->setChecked(true);
  rowBackground->BgColor->setText("00ff00");
  rows->setCurrentIndex(0);
  EXPECT_EQ(rowBackground->BgColor->text().toLower(), "ff0000") << "switching keeps the header's values";
  check("chb_useheader")->setChecked(false);
  EXPECT_FALSE(check("chb_sortable")->isEnabled());
  EXPECT_FALSE(check("chb_sortable")->isChecked()) << "sorting needs the header row";
  const TablePropertiesForm form = dialog.Form();
  // With the header off, its block stays in the text but its applyto falls from 2 to 0, and
  // sortable turns FALSE with the cleared box.
  EXPECT_NE(form.rowStyles.find("&applyto=0&sortable=FALSE&[/1]"), std::string::npos) << form.rowStyles;
  EXPECT_NE(form.rowStyles.find("#00ff00"), std::string::npos) << form.rowStyles;
  // The footer is tab 3 counted from zero, so its block is number 4. Its applyto is 5 when
  // switched on.
  EXPECT_NE(form.rowStyles.find("&applyto=5&[/4]"), std::string::npos) << form.rowStyles;

  dialog.show();
  // Lets the events queued by show run before the preview page is looked for.
  QApplication::processEvents();
  EXPECT_TRUE(pages->isHidden()) << "the table was closed with its settings hidden";
  EXPECT_TRUE(std::filesystem::exists(project.path() + "web/sub/nfx.html"));
  EXPECT_NE(dialog.PreviewPage().find("<table class=\"edtable\" id=\"edtable\" ><tr><td>first cell"), std::string::npos)
      << dialog.PreviewPage();
  EXPECT_NE(exported.find("csscode="), std::string::npos) << "the preview exports the dialog's parameters";
  Child<QPushButton>(&dialog, "btn_settings")->click();
  EXPECT_FALSE(pages->isHidden());
  EXPECT_TRUE(dialog.Form().settingsShown);
  EXPECT_FALSE(dialog.BeforeBrowse("file:///x/realdata")) << "the preview's own link builds it anew";
  // False stops the browser from following an address, true lets it go on. The preview page itself
  // must pass, or nothing would be displayed.
  EXPECT_TRUE(dialog.BeforeBrowse(project.path() + "web/sub/nfx.html"));
  // The hook takes the place of choosing a picture by hand. It must be set before the click on the
  // image button below.
  dialog.SetBackgroundHooks([](props::TBackgroundGroup& panel) { panel.BgImage->setText("rowbg.png"); }, {});
  rowBackground->ImageButton->click();
  EXPECT_NE(exported.find("rowbg.png"), std::string::npos) << "a row's chosen picture shows at once";

  auto* border = Child<props::TBorderGroup>(&dialog, "group_border");
  border->BorderAll->setChecked(true);
  border->BorderSize->setText("2");
  border->BorderStyle->setCurrentText("dashed");
  border->BorderColor->setText("336699");
  // The four border controls become a single jQuery call on the marked table, with the colour
  // given its "#": size 2, dashed and 336699 make "2px dashed #336699".
  EXPECT_EQ(dialog.LiveUpdateScript(border), "$(\"#edtable\").css(\"border\",\"2px dashed #336699\");");
  dialog.reject();
  EXPECT_FALSE(std::filesystem::exists(project.path() + "web/sub/nfx.html")) << "closing removes the preview page";
}

}  // namespace
}  // namespace vlm
