// Editing Tools ▸ Links ▸ Hyperlink and the tool bar's link button in the
// running program on the sample: the selected word becomes a link in one
// undo step, reaches the built index page (tidy -e clean), and a typed
// script address is not written as a script link.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "editor/core/edit/editor_core.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "platform/testing/command_output.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "shell/program/run_vellomar.h"
#include "site/core/tree/web_tree.h"
#include "staged_program.h"

namespace vlm {
namespace {

// Links a word of the page's item through the dialog the control opens.
void LinkWordThrough(editor::IEditor& editor, int item, const std::function<void()>& press, const char* url) {
  ASSERT_TRUE(editor.SetCaret({{}, item, 1}));
  ASSERT_TRUE(editor.SelectWord());
  testing::ModalResponder responder;
  responder
      .Then([url](QWidget* dialog) {
        EXPECT_EQ(dialog->objectName(), "Tweb_properties_frm");
        QTest::keyClicks(dialog->findChild<QLineEdit*>("ed_properties_url_uni"), url);
      })
      .Click("btnOk");
  press();
  EXPECT_TRUE(responder.Done());
}

bool HyperlinkPageHoldsTag(const richdoc::Document& doc, const std::string& part) {
  for (const richdoc::Item& item : doc.items())
    if (item.tag.find(part) != std::string::npos) return true;
  return false;
}

TEST(HyperlinkGui, TheSelectedWordBecomesALinkInTheBuiltPage) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  program.AddShippedTemplates();
  testing::RecordingSink messages;
  const std::string project = program.App() + "data/demo/";
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    PageEditorHost& host = *MainPageEditor();
    editor::IEditor& editor = host.Editor();
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    QAction* hyperlink = window.findChild<QAction*>("act_toolbar_url");
    auto* linkButton = window.findChild<QToolButton*>("tb_link");
    ASSERT_NE(hyperlink, nullptr);
    ASSERT_NE(linkButton, nullptr);
    ASSERT_TRUE(linkButton->isEnabled());

    LinkWordThrough(editor, 1, [&] { hyperlink->trigger(); }, "www.example.org");
    // The tag keeps the address escaped; the page writer decodes it.
    const std::string tagged = "http://www%2Eexample%2Eorg&";
    EXPECT_TRUE(HyperlinkPageHoldsTag(editor.document(), tagged));
    EXPECT_TRUE(editor.Undo());
    EXPECT_FALSE(HyperlinkPageHoldsTag(editor.document(), tagged));
    EXPECT_TRUE(editor.Redo());
    EXPECT_TRUE(HyperlinkPageHoldsTag(editor.document(), tagged));

    LinkWordThrough(editor, editor.document().count() - 1, [&] { linkButton->click(); }, "javascript:alert(1)");

    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    const std::string index = project + "web/index.html";
    const std::string built = testing::ReadFileBytes(index);
    EXPECT_NE(built.find("href=\"http://www.example.org\""), std::string::npos);
    EXPECT_EQ(built.find("href=\"javascript:alert"), std::string::npos);
    EXPECT_EQ(built.find("alert(1)\""), std::string::npos);
    const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + index + "\"");
    EXPECT_LT(tidy.exitCode, 2) << tidy.output;
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

}  // namespace
}  // namespace vlm
