// The built sample in a window of a small laptop's size, where the page area
// has its own scroll bar: the page area scrolled down on one page, a page
// dragged in the page tree, Ctrl+Z pressed there, and a click on
// another page, which opens at its top with its editor's first line shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDragMoveEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "editor/core/edit/editor_core.h"
#include "editor/gui/view/page_editor_view.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/wait_until.h"
#include "platform/browser/browser_view.h"
#include "platform/testing/command_output.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/pageview/page_view_widget.h"
#include "program/tests/support/staged_program.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/page_area_host.h"
#include "program/gui/run_vellomar.h"
#include "site/core/tree/web_tree.h"
#include "site/gui/page_tree_item_model.h"
#include "site/gui/page_tree_view.h"

namespace vlm {
namespace {

constexpr int kPrices = 27, kContact = 29, kRepairs = 25;

TEST(PageOpenedAfterTreeUndo, AnotherPageOpensAtItsTop) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1366|768|\r\n"), true);
  const std::string project = program.App() + "data/demo/";
  // Built, so that each page shows in its template with the editor over its content box.
  const testing::CommandResult built =
      testing::RunCommand("VELLOMAR_HOME='" + program.App() + "' " + VLM_BUILD_TOOL + " '" + project + "' 2>&1");
  ASSERT_EQ(built.exitCode, 0) << built.output;
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    const std::unique_ptr<MainWindow, void (*)(MainWindow*)> closing(&window, [](MainWindow* w) { w->close(); });
    window.setGeometry(0, 0, 1366, 768);
    auto* tree = window.findChild<PageTreeView*>("PageTreeView");
    auto* area = window.PageArea().findChild<PageView*>();
    ASSERT_TRUE(tree && area);
    const auto indexOf = [&](int id) { return tree->Model().IndexOf(MainWebTree()->FindNodeById(id)); };
    const auto open = [&](int id) {
      tree->expandAll();
      QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(indexOf(id)).center());
      // The page has loaded and reported its content box: the editor lies below the template's header.
      EXPECT_TRUE(testing::WaitUntil([&] {
        return area->HasBrowser() && area->Browser().url().fileName() == "nf.html" && area->EditorSlot().y() > 0;
      })) << id;
    };
    open(kPrices);
    ASSERT_TRUE(area->ScrollBar().isVisible()) << "the page area scrolls at this size";
    area->ScrollBar().triggerAction(QAbstractSlider::SliderToMaximum);
    QApplication::processEvents();
    ASSERT_GT(area->ScrollBar().value(), 0);

    // Prices dragged onto Contact, and Ctrl+Z pressed in the tree.
    const int shownAt = tree->visualRect(indexOf(kPrices)).top();
    ASSERT_TRUE(tree->BeginDrag());
    QMimeData data;
    data.setData(PageTreeView::kDragFormat, "0");
    const QPoint onto = tree->visualRect(indexOf(kContact)).center();
    QDragEnterEvent enter(onto, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &enter);
    QDragMoveEvent move(onto, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &move);
    ASSERT_TRUE(move.isAccepted());
    QDropEvent drop(onto, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &drop);
    QApplication::processEvents();
    ASSERT_NE(tree->visualRect(indexOf(kPrices)).top(), shownAt) << "the page moved";
    tree->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();

    open(kRepairs);
    EXPECT_EQ(area->ScrollBar().value(), 0);
    editor::PageEditorView& editor = MainPageEditor()->View();
    const QRect first = editor.CaretRect({{}, 0, 0});
    const QRect shown(editor.viewport()->mapTo(area, first.topLeft()), first.size());
    EXPECT_TRUE(area->rect().contains(shown)) << "the first line at y " << shown.top() << ".." << shown.bottom()
                                              << " of a page area " << area->height() << " px high";
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

}  // namespace
}  // namespace vlm
