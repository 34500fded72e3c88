// After a dialog's OK that changed the page, the keyboard is the page
// editor's, also when the page was picked in the page tree: Ctrl+Z, pressed
// at once, undoes what the dialog did. A dialog opens with its first field
// taking the keys: what is typed at once lands there.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "document/core/vdoc.h"
#include "editor/core/edit/editor_core.h"
#include "editor/gui/view/page_editor_view.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/tests/ribbon_button.h"
#include "shell/gui/tests/staged_program.h"
#include "shell/gui/window/main_window.h"
#include "shell/program/run_vellomar.h"
#include "site/core/tree/web_tree.h"
#include "site/gui/page_tree_view.h"

namespace vlm {
namespace {

using testing::RibbonButton;

// Runs Steps in the program on the sample's index page, its window active,
// with the shipped plugins; closes the window after them.
void OnTheIndexPage(const std::function<void(MainWindow&, editor::EditorCore&)>& steps) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  std::filesystem::copy(std::string(VLM_SHIPPED_FOLDER) + "plugins", program.App() + "plugins",
                        std::filesystem::copy_options::recursive);
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    const std::unique_ptr<MainWindow, void (*)(MainWindow*)> closing(&window, [](MainWindow* w) { w->close(); });
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    steps(window, MainPageEditor()->Editor());
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

TEST(DialogFocusGui, CtrlZAfterADialogsOkUndoesIt) {
  OnTheIndexPage([](MainWindow& window, editor::EditorCore& core) {
    // The page was picked in the page tree, which keeps the keyboard.
    auto* tree = window.findChild<PageTreeView*>("PageTreeView");
    ASSERT_NE(tree, nullptr);
    tree->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    const std::string before = richdoc::SaveVdoc(core.document());

    QToolButton* html = RibbonButton(window, "atb_html");
    ASSERT_NE(html, nullptr);
    testing::ModalResponder answers;
    answers
        .Then([](QWidget* dialog) {
          dialog->findChild<QPlainTextEdit*>("memo_code")->setPlainText("<b>typed</b>");
        })
        .Click("btn_Ok");
    QTest::mouseClick(html, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(answers.Done());
    ASSERT_NE(richdoc::SaveVdoc(core.document()), before);
    QApplication::processEvents();
    QWidget* keys = QApplication::focusWidget();
    ASSERT_NE(keys, nullptr);
    QTest::keyClick(keys, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(richdoc::SaveVdoc(core.document()), before);
  });
}

// Keys typed into whatever has the focus as the dialog opens; then OK.
void TypeAtOnce(testing::ModalResponder& answers, const char* keys, const char* ok) {
  answers
      .Then([keys](QWidget*) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "nothing takes the keys";
        QTest::keyClicks(focus, keys);
      })
      .Click(ok);
}

TEST(DialogFocusGui, TextTypedAsHtmlCodeOrHyperlinkOpensLandsInItsField) {
  OnTheIndexPage([](MainWindow& window, editor::EditorCore& core) {
    const auto pageHolds = [&](const std::string& part) {
      return richdoc::SaveVdoc(core.document()).find(part) != std::string::npos;
    };

    QToolButton* html = RibbonButton(window, "atb_html");
    ASSERT_NE(html, nullptr);
    {
      testing::ModalResponder answers;
      TypeAtOnce(answers, "<b>HTMLTEST</b>", "btn_Ok");
      QTest::mouseClick(html, Qt::LeftButton);
      QApplication::processEvents();
      EXPECT_TRUE(answers.Done());
    }
    EXPECT_TRUE(pageHolds("%3Cb%3EHTMLTEST%3C%2Fb%3E")) << "the code is the object's, escaped";

    // The address replaces the "http://" a new link starts with.
    int item = 0;
    while (item < core.document().count() && core.document().item(item).text.find("Bicycle") == std::string::npos) ++item;
    ASSERT_LT(item, core.document().count());
    const int offset = static_cast<int>(core.document().item(item).text.find("Bicycle")) + 1;
    ASSERT_TRUE(core.SetCaret({{}, item, offset}));
    QAction* hyperlink = window.findChild<QAction*>("act_toolbar_url");
    ASSERT_NE(hyperlink, nullptr);
    {
      testing::ModalResponder answers;
      TypeAtOnce(answers, "www.example.org", "btnOk");
      hyperlink->trigger();
      QApplication::processEvents();
      EXPECT_TRUE(answers.Done());
    }
    EXPECT_TRUE(pageHolds("http://www%2Eexample%2Eorg"));
  });
}

}  // namespace
}  // namespace vlm
