// "List styles" on an open project, offscreen: each level tab keeps its own
// box and item CSS, the list box's left margin is the level's left indent, a
// bullet picture makes the level a picture level, a deleted custom style
// stays hidden under its number, and OK writes lists.ini whose site CSS
// carries all of it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include "commands/core/lists/list_style_css.h"
#include "commands/core/lists/list_style_levels.h"
#include "commands/gui/lists/list_styles_dialog.h"
#include "content/core/styles/style_numbering.h"
#include "foundation/core/colours/colours.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/name_prompts.h"
#include "platform/browser/browser_profile.h"
#include "properties/core/preview_frame/preview_commands.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/box_sides_group.h"
#include "site/core/ports/project_ports.h"
#include "site/core/project/open/open_project.h"
#include "site/core/settings/web_ini.h"
#include "site/testing/project_sandbox.h"

namespace vlm {
namespace {

// Answers the request for a picture with a fixed file for as long as it lives. The port is
// declared after the file name, so it is destroyed first and the name outlives it.
class OneBulletChooser : public PictureChooser {
 public:
  explicit OneBulletChooser(std::string file) : file_(std::move(file)) {}
  std::string SelectPictureFile(const std::string&) override { return file_; }

 private:
  std::string file_;
  ScopedPort<PictureChooser> installed_{setPictureChooser, *this};
};

// Opens a new project and adds two custom list styles to its lists.ini. The tests rely on the
// numbers: five styles come before them, so "Check" is 5, "Stars" is 6 and there are seven in all.
class ListStylesDialogGui : public ::testing::Test {
 protected:
  void SetUp() override {
    browser::PrepareBrowserEngine();
    testing::GuiApplication();
    box.MakeProject("demo");
    ASSERT_EQ(OpenProject(box.Projects(), "demo", false, false), 127);
    richdoc::StyleSheet sheet;
    // Loaded before the additions, so that saving keeps the styles the file already gives.
    LoadListStyles(Lists(), sheet);
    AddListStyle(sheet, "Check");
    AddListStyle(sheet, "Stars");
    SaveListStyles(Lists(), sheet);
  }
  // Runs before the members are destroyed, so the project is closed while its sandbox folder still
  // exists.
  void TearDown() override { CloseProject(); }
  // Valid only while the project is open, between SetUp and TearDown, since it asks the project's
  // settings.
  std::string Project() const { return WebIni()->ProjectFolder(); }
  std::string Lists() const { return Project() + "lists.ini"; }

  testing::ProjectSandbox box;
  testing::RecordingSink messages;
  // Declared after the sink it installs, so it is destroyed before the sink is.
  ScopedPort<MessageSink> messagesSlot{setMessageSink, messages};
};

TEST_F(ListStylesDialogGui, LevelsKeepTheirCssBulletAndIndentAndADeletedStyleStaysHidden) {
  // A 12 x 12 GIF.
  const std::string bullet = box.root.Write("pictures/tick.gif", std::string("GIF89a\x0c\x00\x0c\x00\x80\x00\x00", 13));
  ListStylesDialog dialog(*WebIni());
  dialog.show();
  // The dialog acts on the preview's links itself and returns false so that the browser does not
  // follow them. This one opens style 5, "Check", for editing.
  EXPECT_FALSE(dialog.BeforeBrowse(props::PreviewCommandLink("?id=5")));
  ASSERT_TRUE(dialog.Editing());
  ASSERT_TRUE(dialog.panel_right->isVisible());

  // Level 2 gets an item ground; level 1 shows its own, empty, panels again.
  dialog.pc_levels->setCurrentIndex(1);
  // Set while the second tab is current, so it belongs to level index 1 and must come out as the
  // .li_5_1 rule below. Going back to the first tab must store it there and load level 0's own
  // values.
  SetColorEdit(dialog.group_libg->BgColor, HtmlToColor("ccddee"), true);
  dialog.pc_levels->setCurrentIndex(0);
  EXPECT_EQ(dialog.Level(), 0);
  EXPECT_NE(dialog.group_libg->BgColor->text(), "ccddee");

  // Setting the text from code does not count as leaving the field, so editExit is emitted by
  // hand; that is what carries the 25 over to the indent box.
  dialog.group_ulmargin->marginL()->setText("25px");
  emit dialog.group_ulmargin->editExit(dialog.group_ulmargin);
  EXPECT_EQ(dialog.se_leftindent[0]->value(), 25);

  OneBulletChooser chooser(bullet);
  // The chosen picture is copied into the project under the style and level numbers, li_5_0 for
  // style 5 and level 0, and the level's type and position follow.
  dialog.btn_bullet[0]->click();
  EXPECT_TRUE(IsFile(Project() + "web/extimages/li_5_0.gif"));
  EXPECT_EQ(dialog.cmb_type[0]->currentText(), "Picture");
  EXPECT_EQ(dialog.cmb_position[0]->currentText(), "Outside");

  testing::ScriptedPrompter yes({mrYes});
  EXPECT_FALSE(dialog.BeforeBrowse(props::PreviewCommandLink("?delete=6&name=Stars")));
  ASSERT_EQ(yes.asked.size(), 1u);
  EXPECT_EQ(yes.asked[0].text,
            "Delete List Stars?\r\nAll text formatted with this list style will use default style instead!");
  EXPECT_FALSE(dialog.Editing()) << "deleting ends the editing";
  // OK writes lists.ini; the checks below read the file again and do not look at the dialog's own
  // copy.
  dialog.btn_Ok->click();

  richdoc::StyleSheet stored;
  LoadListStyles(Lists(), stored);
  // Still seven: the deleted style keeps its place as a hidden one, so the numbers of the other
  // styles, which the CSS class names contain, do not shift.
  ASSERT_EQ(stored.listStyles.size(), 7u);
  EXPECT_TRUE(IsHiddenListStyle(stored.listStyles[6]));
  const richdoc::ListStyle& check = stored.listStyles[5];
  EXPECT_EQ(check.levels[0].listType, 1);
  EXPECT_EQ(check.levels[0].leftIndent, 25);
  EXPECT_TRUE(ListLevelOutside(check, 0));
  // The colour given to level 1 has not leaked into level 0, and the picture is not stored as item
  // CSS; the rule for it appears only in the site CSS.
  EXPECT_TRUE(ReadLevelCss(check, 0).item.empty());
  const std::string css = ProjectListStylesCss(Project());
  EXPECT_NE(css.find(".li_5_0{list-style-position:outside;list-style-type:none;padding: 0 0 4px 16px;"
                     "background:url(../extimages/li_5_0.gif) no-repeat 0 0;}"),
            std::string::npos)
      << css;
  EXPECT_NE(css.find(".li_5_1{background: #ccddee;}"), std::string::npos) << css;
  // The hidden style gets no box rules, though it still holds number 6.
  EXPECT_EQ(css.find(".ul_6_"), std::string::npos);
  EXPECT_TRUE(WebIni()->CSS_USELIST);
}

TEST_F(ListStylesDialogGui, NewStyleNamesAreCheckedAndCancelWritesNothing) {
  // The whole text of the file, to compare with after Cancel.
  const std::string before = LoadTextFile(Lists());
  ListStylesDialog dialog(*WebIni());
  dialog.show();
  // Three ways to fail: an empty name, one that differs from "Check" only in case, and one with
  // characters that are not allowed. Each must give one message and leave the seven styles as they
  // are.
  for (const auto& [answer, message] :
       {std::pair{"", "List name is missing!"}, std::pair{"check", "List with same name already exists!"},
        std::pair{"a<b>", "A list name is one word of letters, digits, _ or -!"}}) {
    testing::ScriptedNamePrompter names({testing::NameAnswer(answer)});
    // Emptied in each round, so the count of one below belongs to this answer alone.
    messages.messages.clear();
    EXPECT_FALSE(dialog.BeforeBrowse(props::PreviewCommandLink("?addstyle")));
    ASSERT_EQ(messages.messages.size(), 1u) << answer;
    EXPECT_EQ(messages.messages[0].text, message);
    EXPECT_EQ(dialog.Working().listStyles.size(), 7u) << answer;
  }
  testing::ScriptedNamePrompter names({testing::NameAnswer("Ticks")});
  EXPECT_FALSE(dialog.BeforeBrowse(props::PreviewCommandLink("?addstyle")));
  // A valid name reaches the dialog's working copy at once, making eight, but Cancel must leave
  // the file exactly as it was.
  EXPECT_EQ(dialog.Working().listStyles.size(), 8u);
  dialog.btn_Cancel->click();
  EXPECT_EQ(LoadTextFile(Lists()), before);
}

}  // namespace
}  // namespace vlm
