// Layout blocks in the running program on the sample: the block buttons'
// pickers put a two-column box, three tabs and a three-row list at the
// caret and open their properties; Div Properties sets the box's background
// and retractable effect, Tabs Properties (by a double click) the active
// tab's colour, Vertical List Properties the list's width, and the build
// writes them into the page (tidy -e clean, no preview file left in web/).
// A slide bar and an accordion go in from their buttons, their dialogs set
// the visible slides and slide buttons, and the headers' colour and
// autostart, and the build writes them. Cancel in each dialog leaves the
// page as it was. A frameless template's menu field goes into a box of its
// own, its page header in as the bare macro.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTabBar>
#include <filesystem>

#include "editor/core/text/plain_text.h"
#include "foundation/core/colours/colours.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/testing/gui/named_child.h"
#include "platform/testing/site_browser.h"
#include "properties/gui/blocks/accordion_properties_dialog.h"
#include "properties/gui/blocks/div_properties_dialog.h"
#include "properties/gui/blocks/scroller_properties_dialog.h"
#include "properties/gui/blocks/tabs_properties_dialog.h"
#include "properties/gui/blocks/ul_properties_dialog.h"
#include "properties/gui/panels/background_group.h"
#include "shell/core/page_editor/editor_command_port.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "program/tests/properties/blocks/block_steps.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

using testing::Child;
using testing::InsertBlock;
using testing::TypeIntoCell;

// Types a colour into the background panel of that name.
void SetBackgroundColour(QWidget& dialog, const char* panel, const char* colour) {
  // Colours are given as six hex digits without '#'; the built page shows the sign added, as in
  // "background: #ffcc00;".
  Child<props::TBackgroundGroup>(&dialog, panel)->BgColor->setText(colour);
}

// One page collects the three blocks and is built once at the end. Each Cancel round enters a
// value other than the accepted one (000000 against ffcc00, 100 against 300), because repeating
// the accepted value would hide a change that slipped through.
TEST(BlocksGui, ADivBoxIsInsertedEditedAndBuilt) {
  testing::RunOnSampleIndex([](testing::SampleRun& run) {
    editor::EditorCore& core = run.host.Editor();
    const std::optional<editor::Position> box =
        InsertBlock<props::Tfrm_divProperties>(run, "abtn_div", 2, 1, [](props::Tfrm_divProperties& dialog) {
          SetBackgroundColour(dialog, "backgroundGroup", "ffcc00");
          // click() toggles the box and emits clicked as a user's press does, so the retr=TRUE
          // expected below relies on the effect being off in a new box.
          Child<QCheckBox>(&dialog, "chb_retr")->click();
        });
    ASSERT_TRUE(box);
    EXPECT_EQ(core.document().item(box->item).table->colCount(), 2);
    // A missing tag becomes an empty string, so the searches below fail with a message instead of
    // the test reading an empty optional.
    const std::string tag = core.ItemTag(*box).value_or("");
    EXPECT_NE(tag.find("retr=TRUE"), std::string::npos) << tag;
    EXPECT_NE(tag.find("ffcc00"), std::string::npos) << tag;
    EXPECT_NE(tag.find("<c_2>"), std::string::npos) << tag;
    TypeIntoCell(core, *box, 0, 0, "Box text");
    // Typing has left the caret inside the box, which is the block the menu entry is meant to act
    // on.
    testing::ExpectCancelKeepsPage<props::Tfrm_divProperties>(
        run, testing::FromPageMenu(run.host, "Div Properties"),
        [](props::Tfrm_divProperties& dialog) { SetBackgroundColour(dialog, "backgroundGroup", "000000"); });

    // Three tabs; a double click on an empty tab opens their properties again.
    ASSERT_TRUE(core.SetCaret({{}, 0, 0}));
    // With the caret back at the page's first item the tabs land outside the box. An insert there
    // can shift the items after it, so the box's stored position is not used again.
    const std::optional<editor::Position> tabs = InsertBlock<props::Tfrm_tabsProperties>(run, "abtn_htabs", 3, 1);
    ASSERT_TRUE(tabs);
    EXPECT_EQ(core.document().item(tabs->item).table->colCount(), 3);
    // Indexes count from 0: this is the third cell of the second row, which the block has although
    // it was asked for as 3 x 1. The signal emitted below names no cell, so the caret has to stand
    // in the block beforehand.
    ASSERT_TRUE(core.SetCaret({{{tabs->item, 1, 2}}, 0, 0}));
    const auto doubleClick = [&run] { emit run.host.View().doubleClicked(editor::kCodeTable); };
    bool tabsAnswered = false;
    // The answer is set up before the double click because the dialog is modal: control comes back
    // from the signal only once the dialog has closed.
    testing::AnswerNextDialog<props::Tfrm_tabsProperties>(
        [](props::Tfrm_tabsProperties& dialog) { SetBackgroundColour(dialog, "activeBackground", "cc3300"); },
        tabsAnswered);
    doubleClick();
    ASSERT_TRUE(tabsAnswered);
    const std::string tabsTag = core.ItemTag(*tabs).value_or("");
    // Only the active tab's section is searched, so the colour landing in another section of the
    // tag would not pass.
    EXPECT_NE(ExtractBetween(tabsTag, "<c_acttab>", "<end>").find("cc3300"), std::string::npos) << tabsTag;
    testing::ExpectCancelKeepsPage<props::Tfrm_tabsProperties>(
        run, doubleClick,
        [](props::Tfrm_tabsProperties& dialog) { SetBackgroundColour(dialog, "activeBackground", "000000"); });

    // A three-row list 300 pixels wide.
    ASSERT_TRUE(core.SetCaret({{}, 0, 0}));
    const std::optional<editor::Position> list = InsertBlock<props::Tfrm_UlProperties>(
        run, "abtn_vlist", 1, 3,
        [](props::Tfrm_UlProperties& dialog) { Child<QLineEdit>(&dialog, "ed_width")->setText("300"); });
    ASSERT_TRUE(list);
    EXPECT_EQ(core.document().item(list->item).table->rowCount(), 3);
    // The width has to arrive in two places, the table's own bestWidth and the tag's div_width.
    // The closing "&" in the search keeps 300 from matching a longer number such as 3000.
    EXPECT_EQ(core.document().item(list->item).table->bestWidth, 300);
    EXPECT_NE(core.ItemTag(*list).value_or("").find("div_width=300&"), std::string::npos);
    TypeIntoCell(core, *list, 0, 0, "List row");
    testing::ExpectCancelKeepsPage<props::Tfrm_UlProperties>(
        run, testing::FromPageMenu(run.host, "Vertical List Properties"),
        [](props::Tfrm_UlProperties& dialog) { Child<QLineEdit>(&dialog, "ed_width")->setText("100"); });

    const std::string html = run.BuildIndex();
    const size_t text = html.find("Box text");
    ASSERT_NE(text, std::string::npos) << html;
    // Searching backwards from the typed text finds the nearest box opening before it, so boxHtml
    // runs from the box's own start tag up to its text and the style checks cannot be met by
    // another block.
    const size_t start = html.rfind("<div id=\"div_", text);
    // On failure, the page around the text is shown. The offset is unsigned, so it is clamped:
    // text at 5000 prints from 2000, text at 1000 prints from 0 instead of wrapping round.
    ASSERT_NE(start, std::string::npos) << html.substr(text > 3000 ? text - 3000 : 0, 3600);
    const std::string boxHtml = html.substr(start, text - start);
    EXPECT_NE(boxHtml.find("background: #ffcc00;"), std::string::npos) << boxHtml;
    EXPECT_NE(boxHtml.find("class=\"div_"), std::string::npos) << boxHtml;
    // The script and the tab colour are looked for in the whole page, since boxHtml stops at the
    // box's text.
    EXPECT_NE(html.find(".rtable("), std::string::npos) << "the retractable box's script";
    EXPECT_NE(html.find("cc3300"), std::string::npos) << "the active tab's colour";
    EXPECT_NE(html.find("List row"), std::string::npos);
    EXPECT_EQ(testing::AnswerTidyErrors(html), "");
    EXPECT_FALSE(std::filesystem::exists(run.Web() + "nfx.html"));
  });
}

TEST(BlocksGui, SlidingBlocksAreInsertedEditedAndBuilt) {
  testing::RunOnSampleIndex(
      [](testing::SampleRun& run) {
        editor::EditorCore& core = run.host.Editor();

        // Three slides, two of them visible, with the bar of slide buttons.
        ASSERT_TRUE(core.SetCaret({{}, 0, 0}));
        const std::optional<editor::Position> bar = InsertBlock<props::Tfrm_scrollerProperties>(
            run, "abtn_slidebar", 3, 1, [](props::Tfrm_scrollerProperties& dialog) {
              Child<QSpinBox>(&dialog, "sp_visible")->setValue(2);
              Child<QCheckBox>(&dialog, "chb_navbar")->setChecked(true);
              Child<QSpinBox>(&dialog, "sp_opacity")->setValue(50);
            });
        ASSERT_TRUE(bar);
        const std::string tag = core.ItemTag(*bar).value_or("");
        EXPECT_NE(tag.find("visiblecount=2&"), std::string::npos) << tag;
        EXPECT_NE(tag.find("navbar=TRUE&"), std::string::npos) << tag;
        // The spin box takes a percentage, and 50 is written to the tag as the fraction .50.
        EXPECT_NE(tag.find("opacity:.50;"), std::string::npos) << tag;
        EXPECT_NE(tag.find("&id=sl"), std::string::npos) << "a new bar gets its own id: " << tag;
        // The slide width is read from the tag, not fixed here. The block is sized by the two
        // visible slides, not by all three: a slide_width of 200 would give 2 * 200 + 80 = 480.
        // std::stoi throws if the tag has no number there.
        const int slideWidth = std::stoi(ExtractBetween(tag, "slide_width=", "&"));
        EXPECT_EQ(core.document().item(bar->item).table->bestWidth, 2 * slideWidth + 80) << tag;
        TypeIntoCell(core, *bar, 1, 0, "Slide text");
        // Two controls of different kinds are changed, so a leak through either the spin box or
        // the background panel shows up in the page text.
        testing::ExpectCancelKeepsPage<props::Tfrm_scrollerProperties>(
            run, testing::FromPageMenu(run.host, "Slidebar properties"), [](props::Tfrm_scrollerProperties& dialog) {
              Child<QSpinBox>(&dialog, "sp_visible")->setValue(5);
              SetBackgroundColour(dialog, "contBackground", "000000");
            });

        // Two tabs: the headers turn blue and the accordion starts by itself.
        ASSERT_TRUE(core.SetCaret({{}, 0, 0}));
        // Each accordion tab takes two columns, its title and then its slide, so two tabs need
        // four: titles in columns 0 and 2, slides in 1 and 3.
        const std::optional<editor::Position> accordionAt =
            InsertBlock<props::Tfrm_HUlProperties>(run, "abtn_accordion", 4, 1, [](props::Tfrm_HUlProperties& dialog) {
              Child<QCheckBox>(&dialog, "chb_autostart")->setChecked(true);
              // The list counts from 0 and the tag from 1, so index 1 is stored as initialSlide=2.
              Child<QComboBox>(&dialog, "cb_initialslide")->setCurrentIndex(1);
              // The section has to be chosen before the colour is typed, as the colour belongs to
              // the section being shown. Section 1 is the one stored between [1] and [/1], which
              // is where the colour is looked for below.
              Child<QTabBar>(&dialog, "sections")->setCurrentIndex(1);
              SetBackgroundColour(dialog, "backgroundGroup", "0000ff");
            });
        ASSERT_TRUE(accordionAt);
        const std::string accordionTag = core.ItemTag(*accordionAt).value_or("");
        EXPECT_NE(accordionTag.find("autostart=TRUE"), std::string::npos) << accordionTag;
        EXPECT_NE(accordionTag.find("initialSlide=2&"), std::string::npos) << accordionTag;
        EXPECT_NE(ExtractBetween(accordionTag, "[1]", "[/1]").find("0000ff"), std::string::npos) << accordionTag;
        EXPECT_NE(ExtractBetween(accordionTag, "[0]", "[/0]").find("&id=acc_"), std::string::npos)
            << "the block keeps the id it was made with: " << accordionTag;
        // This refers into the live document, so it is read only until the next edit, the typing
        // of the slide's text.
        const richdoc::Table& accordion = *core.document().item(accordionAt->item).table;
        // Column 2 is the second tab's title, so the colour has to reach the headers beyond the
        // first one.
        EXPECT_EQ(accordion.cell(1, 2).color, HtmlToColor("0000ff")) << "the headers show their colour";
        // The title columns got a title picture that a double click edits; the slides did not.
        for (int c = 0; c < 4; ++c) {
          // Columns are checked both ways: 0 and 2 must hold a title picture, 1 and 3 must not. A
          // picture counts only if its tag carries fimageini=, so an ordinary picture in a slide
          // would not be taken for a title.
          const richdoc::Document& cell = *accordion.cell(1, c).document;
          bool titlePicture = false;
          for (int i = 0; i < cell.count(); ++i)
            titlePicture = titlePicture || (cell.item(i).kind == richdoc::ItemKind::Picture &&
                                            cell.item(i).tag.find("fimageini=") != std::string::npos);
          EXPECT_EQ(titlePicture, c % 2 == 0) << "column " << c;
        }
        EXPECT_EQ(WebIni()->NETFONTIMAGE.find("DBL-CLICK TO EDIT"), std::string::npos)
            << "the project's own settings stay";
        TypeIntoCell(core, *accordionAt, 1, 1, "Accordion slide");
        // The section is switched after the width is typed, so Cancel must also discard whatever
        // moving between sections has already taken over from the controls.
        testing::ExpectCancelKeepsPage<props::Tfrm_HUlProperties>(
            run, testing::FromPageMenu(run.host, "Accordion properties"), [](props::Tfrm_HUlProperties& dialog) {
              Child<QLineEdit>(&dialog, "ed_width")->setText("10");
              Child<QTabBar>(&dialog, "sections")->setCurrentIndex(3);
            });

        const std::string html = run.BuildIndex();
        EXPECT_NE(html.find("Slide text"), std::string::npos);
        EXPECT_TRUE(std::filesystem::exists(run.Web() + "extimages/nav.gif")) << "the slide bar's arrows";
        EXPECT_NE(html.find(".scrollbar({max:2"), std::string::npos) << "the slide bar's start-up script";
        EXPECT_NE(html.find("_tc_navbar{"), std::string::npos) << "the slide buttons' style";
        EXPECT_NE(html.find("Accordion slide"), std::string::npos);
        // The autostart box, stored as TRUE in the tag, becomes the number 1 in the script's
        // options.
        EXPECT_NE(html.find(".easyAccordion({autoStart:1})"), std::string::npos) << "the accordion's start-up script";
        EXPECT_NE(html.find("<dt class=\"active\">"), std::string::npos) << "the second tab opens first";
        EXPECT_EQ(testing::AnswerTidyErrors(html), "");
        EXPECT_FALSE(std::filesystem::exists(run.Web() + "nfx.html"));
      },
      {.files = testing::SampleFiles::ShippedData});  // the slide bar's arrow picture
}

// Two kinds of field are compared: one that brings its own box and properties dialog, and one that
// goes in as plain text at the caret.
TEST(BlocksGui, FramelessTemplateFieldsGoInAtTheCaret) {
  testing::RunOnSampleIndex([](testing::SampleRun& run) {
    // Both settings are in force before the context menu is requested, since the test then expects
    // the field's entry to be enabled.
    WebIni()->TEMPLATEZERO = true;
    WebIni()->WEBDEFTEMPLATE_TYPE = 1;
    editor::EditorCore& core = run.host.Editor();

    // The request goes through the same signal as a right click, so the host gets to prepare the
    // menu. It is hidden at once because the entry is triggered directly, not clicked.
    auto* menu = run.host.View().findChild<QMenu*>("pop_editor");
    emit run.host.View().contextMenuRequested(QPoint(10, 10));
    menu->hide();
    QAction* level2 = nullptr;
    // findChildren searches recursively, so entries owned by submenus are found too. With no match
    // the pointer stays null and the assertion below stops the test.
    for (QAction* action : menu->findChildren<QAction*>())
      if (action->text() == "LEVEL2MENU") level2 = action;
    ASSERT_NE(level2, nullptr);
    ASSERT_TRUE(level2->isEnabled());
    bool answered = false;
    // Nothing is changed in the dialog; it is taken with OK as it opens, so the box keeps its
    // initial properties.
    testing::AnswerNextDialog<props::Tfrm_divProperties>([](props::Tfrm_divProperties&) {}, answered);
    level2->trigger();
    ASSERT_TRUE(answered) << "the field's box opens its properties";
    const std::optional<editor::Position> box = core.TableAtCaret();
    ASSERT_TRUE(box) << "the caret stands in the new box";
    const richdoc::Table& table = *core.document().item(box->item).table;
    EXPECT_EQ(table.colCount(), 1);
    EXPECT_NE(core.ItemTag(*box).value_or("").find("type=div"), std::string::npos);
    // The field is stored as text, its name between percent signs, in the box's single cell.
    EXPECT_NE(editor::DocumentPlainText(*table.cell(0, 0).document).find("%LEVEL2MENU%"), std::string::npos);

    // A page header needs no box.
    const auto tables = [&core] {
      // Only tables standing directly on the page are counted; cells are not entered, so a table
      // nested in a box would not change the number.
      int count = 0;
      for (int i = 0; i < core.document().count(); ++i) count += core.document().item(i).table ? 1 : 0;
      return count;
    };
    const int tablesBefore = tables();
    // One item past the box puts the caret outside it. Left inside, the TableAtCaret check below
    // would find the menu field's box.
    ASSERT_TRUE(core.SetCaret({{}, box->item + 1, 0}));
    // This field is inserted through the command port without the menu, and no dialog answer is
    // set up because none is expected.
    editorCommandPort().InsertTemplateField(core, "PAGEHEADER");
    EXPECT_EQ(tables(), tablesBefore);
    EXPECT_FALSE(core.TableAtCaret());
    EXPECT_NE(editor::DocumentPlainText(core.document()).find("%PAGEHEADER%"), std::string::npos);
  });
}

}  // namespace
}  // namespace vlm
