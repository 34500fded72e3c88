// Table Blocks Presets on a program folder with one template: its local
// styles are offered, a saved preset names template, style, kind, caption
// colour and font and brings its border images into the project, and
// choosing it again selects what it names and shows the box in the preview.
#include <gtest/gtest.h>

#include <QComboBox>

#include "commands/core/framed_boxes/box_preset_maker.h"
#include "commands/gui/tables/table_block_presets_dialog.h"
#include "properties/gui/panels/font_group.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/settings/presets.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/named_child.h"
#include "foundation/testing/program_home.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

using testing::Child;

TEST(TableBlockPresetsGui, AStyleBoxBecomesANamedPresetWithItsImages) {
  testing::GuiApplication();
  testing::TempFolder program;
  program.Write("webtemplates/templatesuser.ini", "blue|\r\n");
  program.Write("webtemplates/templatesxm_v5.ini", "list\r\nversion 5\r\nblue|v1|1|10400101|\r\n");
  program.Write("webtemplates/blue/v1/site.ini",
                "[NEWSITEMS_XM1]\r\n<div class=\"news_bg\" style=\"background:url(../images/t2m.gif)\"><div "
                "style=\"text-align:%captionalign%\">%NewsName%</div>%NewsBody%</div>\r\n[END]\r\n");
  program.Write("webtemplates/___shared/dialogs_chrome.ini",
                "[blockpreset.ini]\r\n<html><head></head><body><style>%CSS%</style>%TABLE%</body></html>\r\n[END]\r\n");
  program.Write("webtemplates/blue/v1/textstyles.css", "span.newsheader{font-weight:bold;color: #123456;}\r\n");
  for (const char* part : kBoxSliceSources)
    program.Write(std::string("webtemplates/blue/v1/images/t2") + part + ".gif", "GIF89a");
  program.Write("presets/blocks.ini", "[TEMPLATES]\r\n[END]\r\n");
  testing::ScopedProgramFolder home(program.path());
  testing::TempFolder project;
  testing::RecordingSink messages;

  Tfrm_framedtables dialog(project.path());
  dialog.Refill();
  auto* styles = Child<QComboBox>(&dialog, "cb_styles");
  auto* type = Child<QComboBox>(&dialog, "cb_type");
  ASSERT_EQ(Child<QComboBox>(&dialog, "cb_templates")->currentText(), "blue");
  EXPECT_EQ(styles->count(), 10) << "fewer than ten local styles: v1 to v10";
  EXPECT_EQ(styles->itemText(1), "v10");
  styles->setCurrentIndex(0);
  type->setCurrentIndex(1);
  // The caption font's families are the program's list, the box font chosen.
  QComboBox& families = *Child<props::TFontGroup>(&dialog, "group_font")->FontFamily;
  EXPECT_EQ(families.currentText(), "Tahoma, Verdana, Arial, sans-serif");
  families.setCurrentIndex(families.findText("Georgia,'Times New Roman',Times,serif"));
  const PresetDialogs saved = CurrentPresetDialogs();
  SetPresetDialogs({{}, [](const std::string&, const std::string&) { return std::string("blue news"); }});
  ASSERT_TRUE(dialog.SaveAsPreset());
  SetPresetDialogs(saved);
  const std::string text = LoadPreset("blocks.ini", "blue news", project.path());
  const TableBlockPreset preset = ReadTableBlockPreset(text);
  EXPECT_EQ(preset.templateName, "blue");
  EXPECT_EQ(preset.style, "v1");
  EXPECT_EQ(preset.type, 1);
  EXPECT_EQ(preset.captionColor, "#123456");
  EXPECT_FALSE(preset.xm3);
  EXPECT_NE(preset.fontStyle.find("11px/18px"), std::string::npos) << text;
  EXPECT_NE(preset.fontStyle.find("Georgia"), std::string::npos) << text;
  EXPECT_TRUE(IsFile(project / "framed_tables/blue news_1.gif"));
  EXPECT_TRUE(IsFile(project / "framed_tables/blue news_9.gif"));

  type->setCurrentIndex(0);
  ASSERT_EQ(Child<QComboBox>(&dialog, "cb_presets")->itemText(1), "blue news");
  dialog.ChoosePreset(1);
  EXPECT_EQ(type->currentIndex(), 1);
  EXPECT_EQ(styles->currentText(), "v1");
  // The preview shows the chosen box with the style's own pictures.
  const std::string preview = dialog.PreviewPage();
  EXPECT_NE(preview.find("class=\"news_bg\""), std::string::npos) << preview;
  EXPECT_NE(preview.find(">Blocks Caption<"), std::string::npos) << preview;
  EXPECT_NE(preview.find("blue/v1/images/t2m.gif"), std::string::npos) << preview;
  EXPECT_TRUE(IsFile(dialog.PreviewFile()));

  // A style that is not there makes no preset.
  styles->setCurrentIndex(styles->findText("v7"));
  EXPECT_FALSE(dialog.SaveAsPreset());
  EXPECT_TRUE(messages.Contains("Template could not be downloaded!"));
}

}  // namespace
}  // namespace vlm
