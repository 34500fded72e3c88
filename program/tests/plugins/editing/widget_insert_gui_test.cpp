// A widget inserted through the ribbon's Html button in the running
// program: its editor's tag becomes a placeholder in the page, and a build
// turns it into the widget's HTML in the generated page. Cancel in the
// dialog of any button of the Widgets bar leaves the page as it was, and Html
// from a folded ribbon group opens its dialog with the group's drop-down
// closed, so the code typed into it goes into the page.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <memory>

#include "editor/core/edit/editor_core.h"
#include "foundation/core/web/charsets.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "foundation/testing/launch_fakes.h"
#include "platform/testing/command_output.h"
#include "plugins/core/editing/plugin_editors.h"
#include "plugins/core/hub/html_code_plugin.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/ribbon_bar.h"
#include "program/gui/run_vellomar.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/web_tree.h"
#include "program/tests/support/staged_program.h"

namespace vlm {
namespace {

constexpr int kHomePageId = 24;

// The bytes of the first picture whose tag names the widget kind.
std::string PictureBytesOf(const richdoc::Document& page, const std::string& kind) {
  std::string bytes;
  page.Walk([&](const richdoc::Document&, const richdoc::Item& item, int) {
    if (bytes.empty() && item.kind == richdoc::ItemKind::Picture && item.graphic &&
        item.tag.find(kind) != std::string::npos)
      bytes = item.graphic->bytes;
  });
  return bytes;
}

TEST(WidgetInsertGui, AnHtmlCodeWidgetGoesIntoThePageAndThroughABuild) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  testing::RecordingSink messages;
  testing::RecordingUrlOpener opener;
  const std::string project = program.App() + "data/demo/";
  std::filesystem::copy(std::string(VLM_SHIPPED_FOLDER) + "plugins", program.App() + "plugins");
  const std::string kindPicture = testing::ReadFileBytes(program.App() + "plugins/htmlcode.png");

  ProgramOptions options;
  options.ports.desktopDialogs = false;  // the widget's dialog is stood in for below
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    auto* dispatcher = dynamic_cast<PluginEditDispatcher*>(&pluginEditingPort());
    ASSERT_NE(dispatcher, nullptr);
    std::string askedWith;
    dispatcher->Editors().Add("htmlcode", [&](const PluginEditorCall& call) {
      askedWith = call.params;
      return BuildHtmlCodePlugin("<em class=\"w\">Widget here</em>", kUtf8Charset, false);
    });
    ASSERT_NE(MainWebTree(), nullptr);
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    PageEditorHost* host = MainPageEditor();
    ASSERT_NE(host, nullptr);

    QAction* insert = window.findChild<QAction*>("atb_html");
    ASSERT_NE(insert, nullptr);
    insert->trigger();
    EXPECT_EQ(askedWith, "</CODE></CODE><CHRSET>-1</CHRSET>");  // a new widget in a UTF-8 project
    EXPECT_EQ(dm().tabWeb.State(), DatasetState::Edit);
    // The page shows the widget as the program's picture of its kind.
    EXPECT_EQ(PictureBytesOf(host->Editor().document(), "%HTMLCODE&"), kindPicture);

    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    MainWebTree()->SelectPageById(kHomePageId);  // and again when the page loads anew
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    EXPECT_EQ(PictureBytesOf(host->Editor().document(), "%HTMLCODE&"), kindPicture);
    const std::string index = project + "web/index.html";
    const std::string html = testing::ReadFileBytes(index);
    EXPECT_NE(html.find("<em class=\"w\">Widget here</em>"), std::string::npos) << html;
    EXPECT_EQ(html.find("PLUGIN"), std::string::npos);
    const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + index + "\"");
    EXPECT_LT(tidy.exitCode, 2) << tidy.output;
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

// Every button of the Widgets bar, pressed as a user does, and each dialog
// it opens (with those its first one opens) answered with Cancel.
TEST(WidgetInsertGui, CancelInAWidgetsDialogLeavesThePageAsItWas) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  testing::RecordingSink messages;
  std::filesystem::copy(std::string(VLM_SHIPPED_FOLDER) + "plugins", program.App() + "plugins",
                        std::filesystem::copy_options::recursive);
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    const std::unique_ptr<MainWindow, void (*)(MainWindow*)> closing(&window, [](MainWindow* w) { w->close(); });
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    editor::IEditor& editor = MainPageEditor()->Editor();
    ASSERT_TRUE(editor.SetCaret({{}, 0, 0}));
    const richdoc::Document before = editor.document().Clone();
    window.Ribbon().ShowPage("Editing Tools");
    QStringList buttons;
    {
      window.findChild<QAction*>("actInsertWidget")->trigger();
      QWidget* bar = QApplication::activePopupWidget();
      ASSERT_NE(bar, nullptr);
      for (auto* button : bar->findChildren<QToolButton*>(QRegularExpression("^btn_")))
        if (button->objectName() != "btn_close" && button->isEnabled()) buttons << button->objectName();
      bar->close();
    }
    EXPECT_GE(buttons.size(), 20);
    std::size_t dialogs = 0;
    for (const QString& name : buttons) {
      SCOPED_TRACE(name.toStdString());
      testing::ModalResponder responder;
      const auto cancel = [](QWidget* dialog) {
        if (QAbstractButton* button = testing::FindButton(dialog, "Cancel"))
          button->click();
        else
          dialog->close();
      };
      responder.Then(cancel).Then(cancel).Then(cancel);
      window.findChild<QAction*>("actInsertWidget")->trigger();
      QWidget* bar = QApplication::activePopupWidget();
      ASSERT_NE(bar, nullptr);
      bar->findChild<QToolButton*>(name)->click();
      for (int settle = 0; settle < 3; ++settle) QApplication::processEvents();
      dialogs += responder.seen.size();
      EXPECT_TRUE(responder.unanswered.empty());
      EXPECT_TRUE(editor.document() == before);
    }
    // Most widgets ask for their settings in a dialog of their own.
    EXPECT_GE(dialogs, 15u);
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

TEST(WidgetInsertGui, HtmlFromAFoldedGroupTakesTheCodeTypedIntoItsDialog) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  testing::RecordingSink messages;
  std::filesystem::copy(std::string(VLM_SHIPPED_FOLDER) + "plugins", program.App() + "plugins",
                        std::filesystem::copy_options::recursive);
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    const std::unique_ptr<MainWindow, void (*)(MainWindow*)> closing(&window, [](MainWindow* w) { w->close(); });
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    QToolButton* html = nullptr;
    for (auto* button : window.findChildren<QToolButton*>())
      if (button->defaultAction() && button->defaultAction()->objectName() == "atb_html") html = button;
    ASSERT_NE(html, nullptr);
    RibbonGroup* group = nullptr;
    for (QWidget* up = html->parentWidget(); up && !group; up = up->parentWidget())
      group = qobject_cast<RibbonGroup*>(up);
    ASSERT_NE(group, nullptr);
    group->SetFolded(true);
    const QList<QToolButton*> unfolds = group->findChildren<QToolButton*>(QRegularExpression("^unfold_"));
    ASSERT_EQ(unfolds.size(), 1);
    QToolButton* unfold = unfolds.front();
    unfold->click();
    ASSERT_TRUE(group->DroppedDown());

    // The user clicks into the dialog's code and types: with the drop-down
    // still open, the click only closed it and the typing was lost.
    testing::ModalResponder responder;
    responder.Then([&](QWidget* dialog) {
      EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the drop-down stayed open over the dialog";
      auto* code = dialog->findChild<QPlainTextEdit*>("memo_code");
      ASSERT_NE(code, nullptr);
      QTest::mouseClick(code->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
      QWidget* typedInto = QApplication::focusWidget();
      EXPECT_EQ(typedInto, code);
      if (typedInto) QTest::keyClicks(typedInto, "TypedByUser");
      testing::ClickButton(dialog, "btn_Ok");
    });
    html->click();
    EXPECT_TRUE(responder.Done());
    EXPECT_FALSE(group->DroppedDown());
    bool typed = false;
    MainPageEditor()->Editor().document().Walk([&](const richdoc::Document&, const richdoc::Item& item, int) {
      typed = typed || (item.kind == richdoc::ItemKind::Picture &&
                        item.tag.find("<CODE>TypedByUser</CODE>") != std::string::npos);
    });
    EXPECT_TRUE(typed) << "the typed code is not in the page";
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

}  // namespace
}  // namespace vlm
