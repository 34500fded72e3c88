// The formatting tool bar in the ribbon over the page editor on the sample
// project: the template's styles in its combos, a heading chosen (shown at
// once), Ctrl+B on a heading, and a QR-code picture made of the selected text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "editor/core/edit/editor_core.h"
#include "editor/gui/view/page_editor_view.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/screen_grabs.h"
#include "shell/gui/page_editor/formatting_toolbar.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/ribbon_bar.h"
#include "program/gui/run_vellomar.h"
#include "site/core/ports/build_services.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/web_tree.h"
#include "program/tests/support/staged_program.h"

namespace vlm {
namespace {

std::vector<std::string> Entries(const QComboBox& combo) {
  std::vector<std::string> entries;
  for (int i = 0; i < combo.count(); ++i) entries.push_back(combo.itemText(i).toStdString());
  return entries;
}

bool HasPicture(const richdoc::Document& page, const std::string& name) {
  bool found = false;
  page.Walk([&](const richdoc::Document&, const richdoc::Item& item, int) {
    found = found || (item.kind == richdoc::ItemKind::Picture && item.text == name && item.graphic);
  });
  return found;
}

// Counts the paints a widget gets.
struct ToolbarTestPaints : QObject {
  explicit ToolbarTestPaints(QWidget* widget) { widget->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    count += event->type() == QEvent::Paint;
    return false;
  }
  int count = 0;
};

TEST(FormattingToolbarGui, TheToolBarStylesTheEditedPage) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  const std::string project = program.App() + "data/demo/";
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    PageEditorHost* host = MainPageEditor();
    ASSERT_NE(host, nullptr);
    FormattingToolbar* toolbar = host->Toolbar();
    ASSERT_NE(toolbar, nullptr);
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    dm().tabWeb.Locate("W_ID", Value(testing::kSampleIndexPageId));
    QApplication::processEvents();
    editor::EditorCore& editor = host->Editor();

    auto* styles = toolbar->findChild<QComboBox*>("cmb_textstyle");
    auto* paragraphs = toolbar->findChild<QComboBox*>("cmb_paragraph");
    ASSERT_TRUE(styles && paragraphs);
    const std::vector<std::string> textEntries = Entries(*styles);
    ASSERT_GE(textEntries.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(textEntries.begin(), textEntries.begin() + 5),
              (std::vector<std::string>{"normal", "sub", "L", "XL", "XXL"}));
    EXPECT_EQ(Entries(*paragraphs).at(1), "h1");

    // The centred line under the title becomes a centred h1 with the
    // heading's text style.
    ASSERT_TRUE(editor.SetCaret({{}, 1, 1}));
    QApplication::processEvents();
    ToolbarTestPaints paints(host->View().viewport());
    paragraphs->setCurrentIndex(1);
    emit paragraphs->activated(1);
    EXPECT_EQ(editor.CurrentParaStyle(), 12);
    EXPECT_EQ(editor.document().item(1).textStyle, 40);
    EXPECT_EQ(dm().tabWeb.State(), DatasetState::Edit);
    // The page shows the heading at once, without a click into it.
    QApplication::processEvents();
    EXPECT_GT(paints.count, 0);

    // Ctrl+B on a heading style makes an ad-hoc bold style of it.
    host->View().setFocus();
    ASSERT_TRUE(editor.SetCaret({{}, 1, 1}));
    QTest::keyClick(&host->View(), Qt::Key_B, Qt::ControlModifier);
    const richdoc::TextStyle& made = editor.document().styles()->Text(editor.document().item(1).textStyle);
    EXPECT_TRUE(made.bold);
    EXPECT_FALSE(made.standard);
    EXPECT_TRUE(toolbar->findChild<QToolButton*>("tb_bold")->isChecked());

    // The template's styles loading again keeps the page's own bold style:
    // the edit is stored and the page comes back over the new sheet.
    buildServices().LoadTemplateStyles();
    EXPECT_EQ(dm().tabWeb.State(), DatasetState::Browse);
    EXPECT_EQ(editor.document().item(1).text, "Bicycle");
    EXPECT_TRUE(editor.document().styles()->Text(editor.document().item(1).textStyle).bold);

    // The selected word becomes a QR-code picture beside the page.
    ASSERT_TRUE(editor.SetCaret({{}, 1, 1}));
    ASSERT_TRUE(editor.SelectWord());
    toolbar->findChild<QToolButton*>("tb_texttoqr")->click();
    EXPECT_TRUE(HasPicture(editor.document(), "qr.png"));
    EXPECT_TRUE(std::filesystem::exists(project + "images/qr.png"));
    EXPECT_TRUE(std::filesystem::exists(project + "web/qr.png"));

    // A word of the name under the picture becomes the template's button.
    int nameLine = -1;
    for (int i = 1; i < editor.document().count(); ++i)
      if (editor.document().item(i).text == "Harbour Lane Cycles") nameLine = i;
    ASSERT_GT(nameLine, 0);
    ASSERT_TRUE(editor.SetCaret({{}, nameLine, 2}));
    ASSERT_TRUE(editor.SelectWord());
    const int buttonId = WebIni()->BUTTONID;
    QMenu* buttonMenu = toolbar->findChild<QToolButton*>("tb_texttobutton")->menu();
    ASSERT_NE(buttonMenu, nullptr);
    buttonMenu->actions().at(0)->trigger();
    const std::string button = "btn_" + std::to_string(buttonId);
    bool drawn = false;
    editor.document().Walk([&](const richdoc::Document&, const richdoc::Item& item, int) {
      drawn =
          drawn || (item.kind == richdoc::ItemKind::Picture && item.text.rfind(button + ".", 0) == 0 && item.graphic);
    });
    EXPECT_TRUE(drawn);
    EXPECT_EQ(WebIni()->BUTTONID, buttonId + 1);
    testing::SaveTestScreen(toolbar->grab().toImage(), "formatting-toolbar");
    ASSERT_TRUE(window.Ribbon().ShowPage("Editing Tools"));
    QApplication::processEvents();
    testing::SaveTestScreen(window.Ribbon().grab().toImage(), "ribbon-editing-tools");
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

}  // namespace
}  // namespace vlm
