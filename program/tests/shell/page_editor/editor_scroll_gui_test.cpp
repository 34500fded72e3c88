// The page editor in a main window of a small laptop's size with the ribbon
// shown: with the page area's own scroll bar at either end, the editor's
// scroll bar at its bottom shows the page's last line inside the page area.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include "editor/core/edit/editor_core.h"
#include "editor/core/model/doc_path.h"
#include "editor/gui/view/page_editor_view.h"
#include "foundation/testing/gui/gui_app.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/pageview/page_view_widget.h"
#include "program/tests/support/staged_program.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

constexpr int kLengthenedPage = 24;

TEST(EditorScrollGui, TheScrollBarAtItsBottomShowsThePagesLastLine) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1366|768|\r\n"));
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    window.setGeometry(0, 0, 1366, 768);
    if (QAction* minimise = window.Action("actMinimizeRibbon"); minimise->isChecked()) minimise->trigger();
    MainWebTree()->SelectPageById(kLengthenedPage);
    QApplication::processEvents();
    auto* area = window.findChild<PageView*>("PageView");
    ASSERT_NE(area, nullptr);
    editor::PageEditorView& view = MainPageEditor()->View();
    // A page longer than the window: lines typed at its end.
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    for (int line = 1; line <= 40; ++line) {
      QTest::keyClick(&view, Qt::Key_Return);
      QTest::keyClicks(&view, QString("Line %1").arg(line));
    }
    QApplication::processEvents();
    const richdoc::Document& page = MainPageEditor()->Editor().document();
    const int last = page.count() - 1;
    ASSERT_EQ(page.item(last).text, "Line 40");

    QScrollBar& outer = area->ScrollBar();
    for (const bool outerAtBottom : {false, true}) {
      if (outerAtBottom && !outer.isVisible()) continue;
      outer.triggerAction(outerAtBottom ? QAbstractSlider::SliderToMaximum : QAbstractSlider::SliderToMinimum);
      view.verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
      QApplication::processEvents();
      view.verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
      QApplication::processEvents();
      const QRect end = view.CaretRect({{}, last, editor::ItemLength(page.item(last))});
      const QRect shown(view.viewport()->mapTo(area, end.topLeft()), end.size());
      EXPECT_TRUE(area->rect().contains(shown))
          << "the page's last line at y " << shown.top() << ".." << shown.bottom() << " of a page area "
          << area->height() << " px high (its own scroll bar " << (outerAtBottom ? "at the bottom)" : "at the top)");
    }
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

}  // namespace
}  // namespace vlm
