// The Tooltip Styles dialog on the sample project: the style list with its
// links, adding and renaming with the name checks, the three pages of a
// style, deleting, and what OK and Cancel leave in hintstyles.ini.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabWidget>
#include <QCheckBox>
#include <QLineEdit>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/name_prompts.h"
#include "properties/core/preview_frame/preview_commands.h"
#include "properties/gui/panels/font_group.h"
#include "site/core/settings/web_ini.h"
#include "templates/gui/styles/tooltip_styles_dialog.h"
#include "templates/tests/template_store_sandbox.h"

namespace vlm {
namespace {

// Drives the dialog as a user would, through preview links and widget clicks, and compares its
// entries, its preview page and the saved ini file. The fixture first writes three styles, two
// defaults and one named mytip, into a sandbox project; the dialog then works on the settings from
// WebIni(). Commands go in through BeforeBrowse, and results are read back from Entries(), the
// preview file and, after OK or Cancel, hintstyles.ini. Steps within a test build on each other,
// so the style indexes used later depend on the adds and deletes before them.
constexpr const char* kHintStyles =
    "[hhint]\r\ntipcss=background:#ffffff;\r\ntiptitle=color:#112233;\r\nposition=auto\r\n"
    "[ihint]\r\nposition=auto\r\n"
    "[mytip]\r\ntipcss=width:200px;\r\narrows=1\r\nposition=top\r\n";

struct TooltipDialogFixture {
  TooltipDialogFixture() {
    // Qt needs its application object before the first widget is constructed, so this comes ahead
    // of everything else.
    testing::GuiApplication();
    project = box.OpenDemo();
    file = project + "hintstyles.ini";
    box.root.Write(box.Rel(file), kHintStyles);
    // The preview's skeleton as the program ships it.
    box.root.Write(box.Rel(box.SharedFolder() + "dialogs_chrome.ini"),
                   LoadBinaryFile(VLM_PROGRAM_DATA_DIR "webtemplates/___shared/dialogs_chrome.ini"));
  }
  bool Command(TooltipStylesDialog& dialog, const std::string& query) {
    return dialog.BeforeBrowse(props::PreviewCommandLink(query));
  }
  // Reads the file afresh on each call, so a string taken earlier is a snapshot that later
  // commands do not change.
  std::string Preview(const TooltipStylesDialog& dialog) const { return LoadTextFile(dialog.PreviewFile()); }

  testing::TemplateStoreSandbox box;
  std::string project, file;
};

TEST(TooltipStylesDialog, AddRenameEditDeleteAndOk) {
  TooltipDialogFixture f;
  TooltipStylesDialog dialog(*WebIni());
  dialog.show();
  const std::string list = f.Preview(dialog);
  EXPECT_TRUE(Contains(list, "Default Tooltip")) << list;
  EXPECT_TRUE(Contains(list, "?id=0") && Contains(list, "?id=1"));
  EXPECT_FALSE(Contains(list, "?delete=0") || Contains(list, "?delete=1")) << "the defaults cannot be deleted";
  EXPECT_TRUE(Contains(list, "?delete=2&amp;name=mytip"));
  // The stored text is turned into script options: width:200px; becomes width:200, arrows=1
  // becomes arrows:true and position=top becomes dir:"top".
  EXPECT_TRUE(Contains(list, "cluetip({className:\"mytip\",width:200,arrows:true,dir:\"top\"})"));

  testing::RecordingSink sink;
  // One answer for each of the three commands below. The empty name and MYTIP, equal to mytip but
  // for case, are refused with a message; "new tip" is accepted and loses its space, so three
  // entries grow to four.
  testing::ScriptedNamePrompter names({{""}, {"MYTIP"}, {"new tip"}});
  for (int i = 0; i < 3; ++i) f.Command(dialog, "?addstyle");
  ASSERT_EQ(sink.messages.size(), 2u);
  EXPECT_EQ(sink.messages[0].text, "Tooltip Style name is missing!");
  EXPECT_EQ(sink.messages[1].text, "Tooltip Style with same name already exists!");
  ASSERT_EQ(dialog.Entries().size(), 4u);
  EXPECT_EQ(dialog.Entries()[3].name, "newtip");
  EXPECT_EQ(dialog.Entries()[3].tiptitle, "color:#112233;") << "a new style copies the first default";

  // A renamed style must not take another's name: it is its section and class.
  f.Command(dialog, "?id=3");
  dialog.ed_style_name->setText("mytip");
  dialog.btn_refreshMenuSettings->click();
  EXPECT_EQ(sink.messages.back().text, "Tooltip Style with same name already exists!");
  EXPECT_EQ(dialog.Entries()[3].name, "newtip");
  dialog.ed_style_name->setText("wide");
  dialog.btn_refreshMenuSettings->click();
  EXPECT_EQ(dialog.Entries()[3].name, "wide");

  // The box's width is stored when the page turns to the text area, which
  // shows the font and not the options.
  dialog.ed_tipWidth->setText("300");
  dialog.cmb_isMaxWidth->setChecked(true);
  // Turning the page is what stores the box fields, so width and check box are set before it. With
  // the box checked, 300 is written as max-width and not as width.
  dialog.pc_css->setCurrentIndex(2);
  EXPECT_TRUE(Contains(dialog.Entries()[3].tipcss, "max-width:300px;")) << dialog.Entries()[3].tipcss;
  EXPECT_TRUE(dialog.group_font->isVisibleTo(&dialog));
  EXPECT_FALSE(dialog.group_options->isVisibleTo(&dialog));
  // The text page is open now, so this value belongs to tiptext; opening style 0 on the next line
  // leaves the page.
  dialog.ed_tipWidth->setText("auto");
  f.Command(dialog, "?id=0");
  EXPECT_EQ(dialog.Page(), 0) << "another style opens on its box";
  EXPECT_FALSE(dialog.ed_style_name->isEnabled()) << "a default style keeps its name";
  EXPECT_FALSE(Contains(dialog.Entries()[3].tiptext, "width")) << "an auto width writes nothing";

  // Has to exist before the delete command, which asks for confirmation and here gets a yes.
  testing::ScriptedPrompter yes({mrYes});
  // The preview writes this link with &amp; because it is HTML; the command itself takes a plain
  // &.
  f.Command(dialog, "?delete=2&name=mytip");
  ASSERT_EQ(yes.asked.size(), 1u);
  EXPECT_EQ(yes.asked[0].text, "Delete Tooltip style mytip?");
  EXPECT_FALSE(dialog.Editing()) << "deleting leaves editing";

  dialog.findChild<QPushButton*>("btn_Ok")->click();
  const std::string saved = LoadTextFile(f.file);
  EXPECT_TRUE(Contains(saved, "[hhint]") && Contains(saved, "[ihint]") && Contains(saved, "[wide]")) << saved;
  EXPECT_FALSE(Contains(saved, "[mytip]"));
  EXPECT_TRUE(Contains(saved, "max-width:300px;"));
}

TEST(TooltipStylesDialog, CancelLeavesTheFileAndAMissingFileGivesTheDefaults) {
  TooltipDialogFixture f;
  {
    TooltipStylesDialog dialog(*WebIni());
    dialog.show();
    testing::ScriptedNamePrompter names({{"another"}});
    f.Command(dialog, "?addstyle");
    // The inner block ends the first dialog before the file is removed and a second dialog is
    // opened on the same settings.
    dialog.findChild<QPushButton*>("btn_Cancel")->click();
  }
  EXPECT_EQ(LoadBinaryFile(f.file), kHintStyles) << "Cancel leaves the file byte for byte";

  // The file must be gone before the dialog is constructed, so that it starts from its two
  // built-in styles.
  std::remove(f.file.c_str());
  TooltipStylesDialog dialog(*WebIni());
  dialog.show();
  ASSERT_EQ(dialog.Entries().size(), 2u);
  EXPECT_EQ(dialog.Entries()[0].name + dialog.Entries()[1].name, "hhintihint");
  EXPECT_TRUE(Contains(f.Preview(dialog), "Default Image Tooltip"));
}

}  // namespace
}  // namespace vlm
