// After a dialog's OK that changed the page, the keyboard is the page
// editor's, also when the page was picked in the page tree: Ctrl+Z, pressed
// at once, undoes what the dialog did. A dialog opens with its first field
// taking the keys: what is typed at once lands there. And it opens over the
// main window, not in a corner of the screen (ctest runs this under a window
// manager too). A dialog with a page preview in it blocks the window it
// opened over, as every modal dialog does.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "document/core/vdoc.h"
#include "editor/core/edit/editor_core.h"
#include "editor/gui/view/page_editor_view.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "platform/testing/temp_folder.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "program/tests/support/ribbon_button.h"
#include "program/tests/support/staged_program.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/settings/web_ini.h"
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
    answers.Then([](QWidget* dialog) { dialog->findChild<QPlainTextEdit*>("memo_code")->setPlainText("<b>typed</b>"); })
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
      .Then([keys](QWidget* dialog) {
        // A window manager hands the keyboard to a new window a moment
        // after it shows; keys typed before reach the window it came from.
        const bool focused = QTest::qWaitFor([dialog] {
          const QWidget* focus = QApplication::focusWidget();
          return focus != nullptr && focus->window() == dialog;
        });
        ASSERT_TRUE(focused) << "nothing in the dialog takes the keys";
        QTest::keyClicks(QApplication::focusWidget(), keys);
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
    while (item < core.document().count() && core.document().item(item).text.find("Bicycle") == std::string::npos)
      ++item;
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

// How far the centre of Window's frame lies from the main window's, as far
// as the screen's edges let it come, as text for a failure; empty when it
// lies within a title bar of it.
QString OffCentre(const QWidget& window, const QWidget& main) {
  const QRect area = window.screen()->availableGeometry();
  const QRect frame = window.frameGeometry();
  const QPoint wanted(std::clamp(main.frameGeometry().center().x(), area.left() + frame.width() / 2,
                                 std::max(area.left() + frame.width() / 2, area.right() - frame.width() / 2)),
                      std::clamp(main.frameGeometry().center().y(), area.top() + frame.height() / 2,
                                 std::max(area.top() + frame.height() / 2, area.bottom() - frame.height() / 2)));
  const QPoint off = frame.center() - wanted;
  if (std::abs(off.x()) <= 40 && std::abs(off.y()) <= 40) return {};
  return QString("%1 opens at %2,%3 (%4x%5), its centre %6,%7 px off the window's")
      .arg(window.objectName())
      .arg(window.frameGeometry().x())
      .arg(window.frameGeometry().y())
      .arg(window.width())
      .arg(window.height())
      .arg(off.x())
      .arg(off.y());
}

TEST(DialogFocusGui, HyperlinkAndUploadOpenOverTheWindow) {
  testing::TempFolder target;
  OnTheIndexPage([&](MainWindow& window, editor::EditorCore& core) {
    QStringList faults;
    ASSERT_TRUE(core.SetCaret({{}, 0, 1}));
    {
      testing::ModalResponder answers;
      answers
          .Then([&](QWidget* dialog) {
            QApplication::processEvents();
            faults << OffCentre(*dialog, window);
          })
          .Click("btnCancel");
      window.findChild<QAction*>("act_toolbar_url")->trigger();
      EXPECT_TRUE(answers.Done());
    }
    // An upload to a folder asks for no account first.
    WebIni()->UPLOADTODIR = true;
    WebIni()->UPLOADTODIR_DIR = target.path();
    window.findChild<QAction*>("actUpload")->trigger();
    QWidget* upload = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "UploadWindow" && top->isVisible()) upload = top;
          return upload != nullptr;
        },
        20000));
    QApplication::processEvents();
    faults << OffCentre(*upload, window);
    upload->close();
    faults.removeAll(QString());
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
  });
}

// Blocks inserts a box and opens Table Properties, whose preview comes
// alive as it shows.
TEST(DialogFocusGui, ADialogWithAPreviewBlocksTheWindowItOpensOver) {
  OnTheIndexPage([](MainWindow& window, editor::EditorCore&) {
    QToolButton* blocks = RibbonButton(window, "abtn_blocks");
    ASSERT_NE(blocks, nullptr);
    // A dialog that is not modal is never handed to the responder: it is
    // cancelled here after a while (counted in polls, not time).
    int pollsUnblocked = 0;
    bool cancelledUnblocked = false;
    QTimer stray;
    QObject::connect(&stray, &QTimer::timeout, [&] {
      for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(top);
            dialog && dialog->isVisible() && dialog->objectName() == "Tfrm_tableProperties" &&
            QApplication::activeModalWidget() != dialog && ++pollsUnblocked > 500) {
          cancelledUnblocked = true;
          dialog->reject();
        }
    });
    stray.start(10);
    testing::ModalResponder answers;
    answers
        .Then([&](QWidget* dialog) {
          EXPECT_EQ(dialog->objectName(), "Tfrm_tableProperties");
          EXPECT_EQ(QGuiApplication::modalWindow(), dialog->windowHandle());
        })
        .Click("btn_Cancel");
    blocks->click();
    QApplication::processEvents();
    EXPECT_FALSE(cancelledUnblocked) << "Table Properties left the main window usable";
    EXPECT_TRUE(answers.Done());
  });
}

}  // namespace
}  // namespace vlm
