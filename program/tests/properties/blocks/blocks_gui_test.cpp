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
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QSlider>
#include <QGroupBox>
#include <QTabBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>

#include "commands/gui/tables/grid_picker.h"
#include "document/core/vdoc.h"
#include "editor/core/edit/editor_core.h"
#include "editor/core/text/plain_text.h"
#include "foundation/core/colours/colours.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/launch_fakes.h"
#include "platform/testing/command_output.h"
#include "platform/testing/temp_folder.h"
#include "properties/gui/blocks/accordion_properties_dialog.h"
#include "properties/gui/blocks/div_properties_dialog.h"
#include "properties/gui/blocks/scroller_properties_dialog.h"
#include "properties/gui/blocks/tabs_properties_dialog.h"
#include "properties/gui/blocks/ul_properties_dialog.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/panel_stack.h"
#include "shell/core/page_editor/editor_command_port.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/settings/web_ini.h"
#include "site/core/tree/web_tree.h"
#include "program/tests/support/built_page_run.h"
#include "program/tests/support/ribbon_button.h"
#include "program/tests/support/staged_program.h"

namespace vlm {
namespace {

// Runs `answer` on the modal dialog the next command opens.
template <class Dialog>
void AnswerNextBlockDialog(std::function<void(Dialog&)> answer, bool& answered) {
  QTimer::singleShot(0, [answer, &answered] {
    auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    answered = true;
    answer(*dialog);
  });
}

using testing::RibbonButton;

// Chooses `cols` columns in the one-row picker the button opened, or `rows`
// rows in the one-column one.
void PickBlockSize(QToolButton& button, int cols, int rows = 1) {
  button.click();
  auto* picker = button.findChild<GridPicker*>();
  ASSERT_NE(picker, nullptr);
  const QPoint at(GridPicker::kLine + (cols - 1) * (GridPicker::kCellWidth + GridPicker::kLine) + 4,
                  GridPicker::kLine + (rows - 1) * (GridPicker::kCellHeight + GridPicker::kLine) + 4);
  QMouseEvent move(QEvent::MouseMove, at, picker->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(picker, &move);
  QTest::mouseRelease(picker, Qt::LeftButton, {}, at);
}

QAction* PopupEntry(PageEditorHost& host, const QString& caption) {
  auto* menu = host.View().findChild<QMenu*>("pop_editor");
  emit host.View().contextMenuRequested(QPoint(10, 10));
  menu->hide();
  for (QAction* action : menu->actions())
    if (QString(action->text()).remove('&') == caption && action->isVisible()) return action;
  return nullptr;
}

TEST(BlocksGui, ADivBoxIsInsertedEditedAndBuilt) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  testing::RecordingSink messages;
  testing::RecordingUrlOpener opener;
  const std::string web = program.App() + "data/demo/web/";

  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    PageEditorHost& host = *MainPageEditor();
    editor::EditorCore& core = host.Editor();
    ASSERT_TRUE(core.SetCaret({{}, 0, 0}));

    QToolButton* divButton = RibbonButton(window, "abtn_div");
    ASSERT_NE(divButton, nullptr);
    bool answered = false;
    AnswerNextBlockDialog<props::Tfrm_divProperties>(
        [](props::Tfrm_divProperties& dialog) {
          dialog.backgroundGroup->BgColor->setText("ffcc00");
          dialog.chb_retr->click();
          dialog.accept();
        },
        answered);
    PickBlockSize(*divButton, 2);
    ASSERT_TRUE(answered) << "the new box opens its properties";
    const std::optional<editor::Position> found = core.TableAtCaret();
    ASSERT_TRUE(found) << "the caret stays at the new box";
    const editor::Position box = *found;
    EXPECT_EQ(core.document().item(box.item).table->colCount(), 2);
    const std::string tag = core.ItemTag(box).value_or("");
    EXPECT_NE(tag.find("retr=TRUE"), std::string::npos) << tag;
    EXPECT_NE(tag.find("ffcc00"), std::string::npos) << tag;
    EXPECT_NE(tag.find("<c_2>"), std::string::npos) << tag;
    ASSERT_TRUE(core.SetCaret({{{box.item, 0, 0}}, 0, 0}));
    core.InsertText("Box text");

    // Cancel leaves the page as it was.
    const std::string before = richdoc::SaveVdoc(core.document());
    bool cancelled = false;
    AnswerNextBlockDialog<props::Tfrm_divProperties>(
        [](props::Tfrm_divProperties& dialog) {
          dialog.backgroundGroup->BgColor->setText("000000");
          dialog.reject();
        },
        cancelled);
    QAction* properties = PopupEntry(host, "Div Properties");
    ASSERT_NE(properties, nullptr);
    properties->trigger();
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(richdoc::SaveVdoc(core.document()), before);

    // Three tabs; a double click on an empty tab opens their properties again.
    ASSERT_TRUE(core.SetCaret({{}, 0, 0}));
    QToolButton* tabsButton = RibbonButton(window, "abtn_htabs");
    ASSERT_NE(tabsButton, nullptr);
    bool tabsOpened = false;
    AnswerNextBlockDialog<props::Tfrm_tabsProperties>([](props::Tfrm_tabsProperties& dialog) { dialog.accept(); },
                                                      tabsOpened);
    PickBlockSize(*tabsButton, 3);
    ASSERT_TRUE(tabsOpened);
    const std::optional<editor::Position> tabsAt = core.TableAtCaret();
    ASSERT_TRUE(tabsAt);
    const editor::Position tabs = *tabsAt;
    EXPECT_EQ(core.document().item(tabs.item).table->colCount(), 3);
    ASSERT_TRUE(core.SetCaret({{{tabs.item, 1, 2}}, 0, 0}));
    bool tabsAnswered = false;
    AnswerNextBlockDialog<props::Tfrm_tabsProperties>(
        [](props::Tfrm_tabsProperties& dialog) {
          dialog.activeBackground->BgColor->setText("cc3300");
          dialog.accept();
        },
        tabsAnswered);
    emit host.View().doubleClicked(editor::kCodeTable);
    ASSERT_TRUE(tabsAnswered);
    const std::string tabsTag = core.ItemTag(tabs).value_or("");
    EXPECT_NE(ExtractBetween(tabsTag, "<c_acttab>", "<end>").find("cc3300"), std::string::npos) << tabsTag;
    const std::string beforeTabsCancel = richdoc::SaveVdoc(core.document());
    bool tabsCancelled = false;
    AnswerNextBlockDialog<props::Tfrm_tabsProperties>(
        [](props::Tfrm_tabsProperties& dialog) {
          dialog.activeBackground->BgColor->setText("000000");
          dialog.reject();
        },
        tabsCancelled);
    emit host.View().doubleClicked(editor::kCodeTable);
    ASSERT_TRUE(tabsCancelled);
    EXPECT_EQ(richdoc::SaveVdoc(core.document()), beforeTabsCancel);

    // A three-row list 300 pixels wide.
    ASSERT_TRUE(core.SetCaret({{}, 0, 0}));
    QToolButton* listButton = RibbonButton(window, "abtn_vlist");
    ASSERT_NE(listButton, nullptr);
    bool listAnswered = false;
    AnswerNextBlockDialog<props::Tfrm_UlProperties>(
        [](props::Tfrm_UlProperties& dialog) {
          dialog.ed_width->setText("300");
          dialog.accept();
        },
        listAnswered);
    PickBlockSize(*listButton, 1, 3);
    ASSERT_TRUE(listAnswered);
    const std::optional<editor::Position> listAt = core.TableAtCaret();
    ASSERT_TRUE(listAt);
    EXPECT_EQ(core.document().item(listAt->item).table->rowCount(), 3);
    EXPECT_EQ(core.document().item(listAt->item).table->bestWidth, 300);
    EXPECT_NE(core.ItemTag(*listAt).value_or("").find("div_width=300&"), std::string::npos);
    ASSERT_TRUE(core.SetCaret({{{listAt->item, 0, 0}}, 0, 0}));
    core.InsertText("List row");
    const std::string beforeListCancel = richdoc::SaveVdoc(core.document());
    bool listCancelled = false;
    AnswerNextBlockDialog<props::Tfrm_UlProperties>(
        [](props::Tfrm_UlProperties& dialog) {
          dialog.ed_width->setText("100");
          dialog.reject();
        },
        listCancelled);
    QAction* listProperties = PopupEntry(host, "Vertical List Properties");
    ASSERT_NE(listProperties, nullptr);
    listProperties->trigger();
    ASSERT_TRUE(listCancelled);
    EXPECT_EQ(richdoc::SaveVdoc(core.document()), beforeListCancel);

    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    const std::string html = testing::ReadFileBytes(web + "index.html");
    const size_t text = html.find("Box text");
    ASSERT_NE(text, std::string::npos) << html;
    const size_t start = html.rfind("<div id=\"div_", text);
    ASSERT_NE(start, std::string::npos) << html.substr(text > 3000 ? text - 3000 : 0, 3600);
    const std::string boxHtml = html.substr(start, text - start);
    EXPECT_NE(boxHtml.find("background: #ffcc00;"), std::string::npos) << boxHtml;
    EXPECT_NE(boxHtml.find("class=\"div_"), std::string::npos) << boxHtml;
    EXPECT_NE(html.find(".rtable("), std::string::npos) << "the retractable box's script";
    EXPECT_NE(html.find("cc3300"), std::string::npos) << "the active tab's colour";
    EXPECT_NE(html.find("List row"), std::string::npos);
    const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + web + "index.html\"");
    EXPECT_LT(tidy.exitCode, 2) << tidy.output;
    EXPECT_FALSE(std::filesystem::exists(web + "nfx.html"));
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

TEST(BlocksGui, SlidingBlocksAreInsertedEditedAndBuilt) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"),
                                 /*withShippedData=*/true);  // the slide bar's arrow picture
  testing::RecordingSink messages;
  const std::string web = program.App() + "data/demo/web/";

  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    PageEditorHost& host = *MainPageEditor();
    editor::EditorCore& core = host.Editor();

    // Three slides, two of them visible, with the bar of slide buttons.
    ASSERT_TRUE(core.SetCaret({{}, 0, 0}));
    QToolButton* slidebarButton = RibbonButton(window, "abtn_slidebar");
    ASSERT_NE(slidebarButton, nullptr);
    bool answered = false;
    AnswerNextBlockDialog<props::Tfrm_scrollerProperties>(
        [](props::Tfrm_scrollerProperties& dialog) {
          dialog.sp_visible->setValue(2);
          dialog.chb_navbar->setChecked(true);
          dialog.sp_opacity->setValue(50);
          dialog.accept();
        },
        answered);
    PickBlockSize(*slidebarButton, 3);
    ASSERT_TRUE(answered) << "the new slide bar opens its properties";
    const std::optional<editor::Position> found = core.TableAtCaret();
    ASSERT_TRUE(found);
    const editor::Position bar = *found;
    const std::string tag = core.ItemTag(bar).value_or("");
    EXPECT_NE(tag.find("visiblecount=2&"), std::string::npos) << tag;
    EXPECT_NE(tag.find("navbar=TRUE&"), std::string::npos) << tag;
    EXPECT_NE(tag.find("opacity:.50;"), std::string::npos) << tag;
    EXPECT_NE(tag.find("&id=sl"), std::string::npos) << "a new bar gets its own id: " << tag;
    const richdoc::Table& table = *core.document().item(bar.item).table;
    const int slideWidth = std::stoi(ExtractBetween(tag, "slide_width=", "&"));
    EXPECT_EQ(table.bestWidth, 2 * slideWidth + 80) << tag;
    ASSERT_TRUE(core.SetCaret({{{bar.item, 1, 0}}, 0, 0}));
    core.InsertText("Slide text");

    const std::string before = richdoc::SaveVdoc(core.document());
    bool cancelled = false;
    AnswerNextBlockDialog<props::Tfrm_scrollerProperties>(
        [](props::Tfrm_scrollerProperties& dialog) {
          dialog.sp_visible->setValue(5);
          dialog.contBackground->BgColor->setText("000000");
          dialog.reject();
        },
        cancelled);
    QAction* properties = PopupEntry(host, "Slidebar properties");
    ASSERT_NE(properties, nullptr);
    properties->trigger();
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(richdoc::SaveVdoc(core.document()), before);

    // Two tabs: the headers turn blue and the accordion starts by itself.
    ASSERT_TRUE(core.SetCaret({{}, 0, 0}));
    QToolButton* accordionButton = RibbonButton(window, "abtn_accordion");
    ASSERT_NE(accordionButton, nullptr);
    bool accordionAnswered = false;
    AnswerNextBlockDialog<props::Tfrm_HUlProperties>(
        [](props::Tfrm_HUlProperties& dialog) {
          dialog.chb_autostart->setChecked(true);
          dialog.cb_initialslide->setCurrentIndex(1);
          dialog.sections->setCurrentIndex(1);
          dialog.backgroundGroup->BgColor->setText("0000ff");
          dialog.accept();
        },
        accordionAnswered);
    PickBlockSize(*accordionButton, 4);
    ASSERT_TRUE(accordionAnswered) << "the new accordion opens its properties";
    const std::optional<editor::Position> accordionAt = core.TableAtCaret();
    ASSERT_TRUE(accordionAt);
    const std::string accordionTag = core.ItemTag(*accordionAt).value_or("");
    EXPECT_NE(accordionTag.find("autostart=TRUE"), std::string::npos) << accordionTag;
    EXPECT_NE(accordionTag.find("initialSlide=2&"), std::string::npos) << accordionTag;
    EXPECT_NE(ExtractBetween(accordionTag, "[1]", "[/1]").find("0000ff"), std::string::npos) << accordionTag;
    EXPECT_NE(ExtractBetween(accordionTag, "[0]", "[/0]").find("&id=acc_"), std::string::npos)
        << "the block keeps the id it was made with: " << accordionTag;
    const richdoc::Table& accordion = *core.document().item(accordionAt->item).table;
    EXPECT_EQ(accordion.cell(1, 2).color, HtmlToColor("0000ff")) << "the headers show their colour";
    // The title columns got a title picture that a double click edits; the slides did not.
    for (int c = 0; c < 4; ++c) {
      const richdoc::Document& cell = *accordion.cell(1, c).document;
      bool titlePicture = false;
      for (int i = 0; i < cell.count(); ++i)
        titlePicture = titlePicture || (cell.item(i).kind == richdoc::ItemKind::Picture &&
                                        cell.item(i).tag.find("fimageini=") != std::string::npos);
      EXPECT_EQ(titlePicture, c % 2 == 0) << "column " << c;
    }
    EXPECT_EQ(WebIni()->NETFONTIMAGE.find("DBL-CLICK TO EDIT"), std::string::npos) << "the project's own settings stay";
    ASSERT_TRUE(core.SetCaret({{{accordionAt->item, 1, 1}}, 0, 0}));
    core.InsertText("Accordion slide");
    const std::string beforeAccordionCancel = richdoc::SaveVdoc(core.document());
    bool accordionCancelled = false;
    AnswerNextBlockDialog<props::Tfrm_HUlProperties>(
        [](props::Tfrm_HUlProperties& dialog) {
          dialog.ed_width->setText("10");
          dialog.sections->setCurrentIndex(3);
          dialog.reject();
        },
        accordionCancelled);
    QAction* accordionProperties = PopupEntry(host, "Accordion properties");
    ASSERT_NE(accordionProperties, nullptr);
    accordionProperties->trigger();
    ASSERT_TRUE(accordionCancelled);
    EXPECT_EQ(richdoc::SaveVdoc(core.document()), beforeAccordionCancel);

    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    const std::string html = testing::ReadFileBytes(web + "index.html");
    EXPECT_NE(html.find("Slide text"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(web + "extimages/nav.gif")) << "the slide bar's arrows";
    EXPECT_NE(html.find(".scrollbar({max:2"), std::string::npos) << "the slide bar's start-up script";
    EXPECT_NE(html.find("_tc_navbar{"), std::string::npos) << "the slide buttons' style";
    EXPECT_NE(html.find("Accordion slide"), std::string::npos);
    EXPECT_NE(html.find(".easyAccordion({autoStart:1})"), std::string::npos) << "the accordion's start-up script";
    EXPECT_NE(html.find("<dt class=\"active\">"), std::string::npos) << "the second tab opens first";
    const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + web + "index.html\"");
    EXPECT_LT(tidy.exitCode, 2) << tidy.output;
    EXPECT_FALSE(std::filesystem::exists(web + "nfx.html"));
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

TEST(BlocksGui, FramelessTemplateFieldsGoInAtTheCaret) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  testing::RecordingSink messages;
  testing::RecordingUrlOpener opener;

  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    WebIni()->TEMPLATEZERO = true;
    WebIni()->WEBDEFTEMPLATE_TYPE = 1;
    PageEditorHost& host = *MainPageEditor();
    editor::EditorCore& core = host.Editor();
    ASSERT_TRUE(core.SetCaret({{}, 0, 0}));

    auto* menu = host.View().findChild<QMenu*>("pop_editor");
    emit host.View().contextMenuRequested(QPoint(10, 10));
    menu->hide();
    QAction* level2 = nullptr;
    for (QAction* action : menu->findChildren<QAction*>())
      if (action->text() == "LEVEL2MENU") level2 = action;
    ASSERT_NE(level2, nullptr);
    ASSERT_TRUE(level2->isEnabled());
    bool answered = false;
    AnswerNextBlockDialog<props::Tfrm_divProperties>([](props::Tfrm_divProperties& dialog) { dialog.accept(); },
                                                     answered);
    level2->trigger();
    ASSERT_TRUE(answered) << "the field's box opens its properties";
    const std::optional<editor::Position> box = core.TableAtCaret();
    ASSERT_TRUE(box) << "the caret stands in the new box";
    const richdoc::Table& table = *core.document().item(box->item).table;
    EXPECT_EQ(table.colCount(), 1);
    EXPECT_NE(core.ItemTag(*box).value_or("").find("type=div"), std::string::npos);
    EXPECT_NE(editor::DocumentPlainText(*table.cell(0, 0).document).find("%LEVEL2MENU%"), std::string::npos);

    // A page header needs no box.
    const auto tables = [&core] {
      int count = 0;
      for (int i = 0; i < core.document().count(); ++i) count += core.document().item(i).table ? 1 : 0;
      return count;
    };
    const int tablesBefore = tables();
    ASSERT_TRUE(core.SetCaret({{}, box->item + 1, 0}));
    editorCommandPort().InsertTemplateField(core, "PAGEHEADER");
    EXPECT_EQ(tables(), tablesBefore);
    EXPECT_FALSE(core.TableAtCaret());
    EXPECT_NE(editor::DocumentPlainText(core.document()).find("%PAGEHEADER%"), std::string::npos);
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

// The preview beside Div Properties lists the heading patterns; choosing a
// picture pattern slices its pictures at the box's width, which OK puts into
// web/extimages/ for the build; a CSS pattern with an arrow draws it with
// the box's :after and :before rules, and the BUBBLE panel moves the arrow.
TEST(BlocksGui, HeadingPatternsChosenInTheDivPreviewReachTheBuiltPage) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"),
                                 /*withShippedData=*/true);  // the patterns and the preview page
  testing::RecordingSink messages;
  const std::string project = program.App() + "data/demo/";
  const std::string web = project + "web/";

  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    PageEditorHost& host = *MainPageEditor();
    editor::EditorCore& core = host.Editor();
    ASSERT_TRUE(core.SetCaret({{}, 0, 0}));

    std::string headerPicture;
    bool answered = false;
    AnswerNextBlockDialog<props::Tfrm_divProperties>(
        [&](props::Tfrm_divProperties& dialog) {
          EXPECT_TRUE(std::filesystem::exists(dialog.PreviewFile()));
          const std::string first = dialog.PreviewPage();
          EXPECT_NE(first.find("href=\"selectheader=tab_h30_f12_.png\""), std::string::npos) << first;
          EXPECT_NE(first.find("href=\"selectheader=bubble.png\""), std::string::npos);
          EXPECT_NE(first.find("id=\"vlm_preview_box\""), std::string::npos);
          dialog.ed_width->setText("320");
          EXPECT_FALSE(dialog.BeforeBrowse("file:///anywhere/selectheader=tab_h30_f12_.png"));
          for (const char* slice : {"temp.png", "tempm.png", "tempb.png"})
            EXPECT_TRUE(std::filesystem::exists(project + "temp/" + slice)) << slice;
          headerPicture = dialog.header.background->BgImage->text().toStdString();
          EXPECT_TRUE(headerPicture.starts_with("div_")) << headerPicture;
          EXPECT_NE(dialog.PreviewPage().find("temp/temp.png?d="), std::string::npos)
              << "the sliced header stands in until OK";
          EXPECT_TRUE(dialog.BeforeBrowse("file:///anywhere/somepage.html")) << "other links are followed";
          dialog.accept();
        },
        answered);
    PickBlockSize(*RibbonButton(window, "abtn_div"), 1);
    ASSERT_TRUE(answered);
    ASSERT_FALSE(headerPicture.empty());
    EXPECT_TRUE(std::filesystem::exists(web + "extimages/" + headerPicture));
    const std::optional<editor::Position> box = core.TableAtCaret();
    ASSERT_TRUE(box);
    const std::string tag = core.ItemTag(*box).value_or("");
    EXPECT_NE(tag.find("head_ima=" + headerPicture), std::string::npos) << tag;
    EXPECT_NE(tag.find("head_ima_h=30&head_ima_w=320"), std::string::npos) << tag;
    EXPECT_NE(tag.find("headimage=tab_h30_f12_.png"), std::string::npos) << tag;
    ASSERT_TRUE(core.SetCaret({{{box->item, 0, 0}}, 0, 0}));
    core.InsertText("Pattern text");

    // A speech bubble: the arrow follows the BUBBLE panel.
    ASSERT_TRUE(core.SetCaret({{}, 0, 0}));
    bool bubbled = false;
    std::string arrowBefore, arrowAfter;
    AnswerNextBlockDialog<props::Tfrm_divProperties>(
        [&](props::Tfrm_divProperties& dialog) {
          EXPECT_FALSE(dialog.BeforeBrowse("file:///anywhere/selectheader=bubble.png"));
          EXPECT_FALSE(dialog.BeforeBrowse("file:///anywhere/data.html?&h=90&w=320&"));
          EXPECT_TRUE(dialog.gb_bubble->isVisibleTo(&dialog)) << "the bubble's arrow can be moved";
          arrowBefore = dialog.PreviewPage();
          dialog.tb_bubbleposition->setValue(80);
          emit dialog.tb_bubbleposition->sliderReleased();
          arrowAfter = dialog.PreviewPage();
          dialog.accept();
        },
        bubbled);
    PickBlockSize(*RibbonButton(window, "abtn_div"), 1);
    ASSERT_TRUE(bubbled);
    EXPECT_NE(arrowBefore, arrowAfter) << "the arrow moved in the preview";
    const std::optional<editor::Position> bubble = core.TableAtCaret();
    ASSERT_TRUE(bubble);
    const std::string bubbleTag = core.ItemTag(*bubble).value_or("");
    EXPECT_NE(bubbleTag.find("active_pattern=bubble"), std::string::npos) << bubbleTag;
    EXPECT_NE(bubbleTag.find("after_css="), std::string::npos) << bubbleTag;
    ASSERT_TRUE(core.SetCaret({{{bubble->item, 0, 0}}, 0, 0}));
    core.InsertText("Bubble text");

    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    const std::string html = testing::ReadFileBytes(web + "index.html");
    EXPECT_NE(html.find("extimages/" + headerPicture), std::string::npos) << "the header picture is the box's own";
    EXPECT_NE(html.find(":after{"), std::string::npos) << "the bubble's arrow";
    EXPECT_NE(html.find(":before{"), std::string::npos);
    EXPECT_NE(html.find("Bubble text"), std::string::npos);
    const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + web + "index.html\"");
    EXPECT_LT(tidy.exitCode, 2) << tidy.output;
    EXPECT_FALSE(std::filesystem::exists(web + "nfx.html")) << "the preview goes with the dialog";
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

// A retractable, a parallax and a marquee box run their effects on the built
// page: the page raises no script error, asks for no missing file, and each
// effect's script has dressed its box.
TEST(BlocksGui, BoxEffectsRunOnTheBuiltPage) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"),
                                 /*withShippedData=*/true);  // the effects' scripts
  testing::RecordingSink messages;
  const std::string web = program.App() + "data/demo/web/";

  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    editor::EditorCore& core = MainPageEditor()->Editor();
    const std::pair<QCheckBox * props::Tfrm_divProperties::*, const char*> effects[] = {
        {&props::Tfrm_divProperties::chb_retr, "Retracted text"},
        {&props::Tfrm_divProperties::chb_prlx, "Parallax text"},
        {&props::Tfrm_divProperties::chb_mrq, "Marquee text"},
    };
    for (const auto& [check, text] : effects) {
      ASSERT_TRUE(core.SetCaret({{}, 0, 0}));
      bool answered = false;
      AnswerNextBlockDialog<props::Tfrm_divProperties>(
          [check](props::Tfrm_divProperties& dialog) {
            (dialog.*check)->click();
            dialog.accept();
          },
          answered);
      PickBlockSize(*RibbonButton(window, "abtn_div"), 1);
      ASSERT_TRUE(answered) << text;
      const std::optional<editor::Position> box = core.TableAtCaret();
      ASSERT_TRUE(box) << text;
      ASSERT_TRUE(core.SetCaret({{{box->item, 0, 0}}, 0, 0}));
      core.InsertText(text);
    }
    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);

  const QString effects =
      "[document.querySelectorAll('.rtable_arrow').length, document.querySelectorAll('.marquee_track').length,"
      " (document.querySelector('.parallax_c') || {style: {}}).style.backgroundPosition]";
  const QString dressed =
      testing::RunOnBuiltIndex(web, {// The effects start on ready, which a busy machine reaches late.
                                     {0, effects + ".every(function(v){return v;})", true},
                                     {0, effects + ".join('|')"}});
  const QStringList parts = dressed.split('|');
  ASSERT_EQ(parts.size(), 4) << dressed.toStdString();
  EXPECT_EQ(parts[1], "1") << "the retractable box's arrow";
  EXPECT_EQ(parts[2], "1") << "the marquee's running track";
  EXPECT_TRUE(parts[3].startsWith("50% ")) << "the parallax background placed: " << parts[3].toStdString();
}

// Horizontal and vertical tabs from their buttons: the dialog previews them
// as the build writes them, and on the built page the site's tab script
// shows the first page and, on a click, the page of the clicked title.
TEST(BlocksGui, TabsArePreviewedAndSwitchOnTheBuiltPage) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"),
                                 /*withShippedData=*/true);  // the tab script and the preview pages
  testing::RecordingSink messages;
  const std::string web = program.App() + "data/demo/web/";

  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    editor::EditorCore& core = MainPageEditor()->Editor();
    const struct {
      const char* button;
      int cols, rows;
      int pageRow, pageCol;  // where the second page's text goes
      const char* skeletonMark;
    } blocks[] = {{"abtn_htabs", 3, 1, 1, 1, "class=\"htab"}, {"abtn_vtabs", 1, 3, 1, 0, "class=\"vtab"}};
    for (const auto& block : blocks) {
      ASSERT_TRUE(core.SetCaret({{}, 0, 0}));
      bool answered = false;
      std::string preview;
      bool previewWritten = false;
      AnswerNextBlockDialog<props::Tfrm_tabsProperties>(
          [&](props::Tfrm_tabsProperties& dialog) {
            previewWritten = std::filesystem::exists(dialog.PreviewFile());
            preview = dialog.PreviewPage();
            dialog.accept();
          },
          answered);
      PickBlockSize(*RibbonButton(window, block.button), block.cols, block.rows);
      ASSERT_TRUE(answered) << block.button;
      EXPECT_TRUE(previewWritten) << block.button;
      EXPECT_NE(preview.find(block.skeletonMark), std::string::npos) << "the exported tabs: " << preview;
      EXPECT_NE(preview.find(".x_tabs({"), std::string::npos) << preview;
      EXPECT_EQ(preview.find("%TABS%"), std::string::npos);
      const std::optional<editor::Position> at = core.TableAtCaret();
      ASSERT_TRUE(at) << block.button;
      ASSERT_TRUE(core.SetCaret({{{at->item, block.pageRow, block.pageCol}}, 0, 0}));
      core.InsertText("Second page");
    }
    EXPECT_FALSE(std::filesystem::exists(web + "nfx.html")) << "the preview goes with the dialog";
    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);

  const QString shown =
      "(function(){var shown=function(s){return Array.prototype.map.call(document.querySelectorAll(s),"
      "function(e){return getComputedStyle(e).display=='none'?'0':'1';}).join('');};"
      "return shown('.hdiv')+'/'+shown('.vdiv');})()";
  const QString answer = testing::RunOnBuiltIndex(
      web, {// The tab script starts half a second after ready and shows the pages itself.
            {0, "getComputedStyle(document.querySelector('[id$=_di]')).display!='none'", true},
            {0, shown + "=='100/100'", true},
            {0, "document.querySelectorAll('.htab')[1].click();document.querySelectorAll('.vtab')[1].click();''"},
            // The vertical tabs fade; a busy machine may take longer than the fade's own time.
            {0, shown + "=='010/010'", true},
            {0, shown}});
  EXPECT_EQ(answer.toStdString(), "true|true||true|010/010") << "the first pages, then the clicked titles' pages";
}

}  // namespace
}  // namespace vlm
