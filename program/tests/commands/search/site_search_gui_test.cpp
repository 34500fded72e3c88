// The site search window in the running program: Ctrl+F opens it over the
// sample project, a text search lists the pages that hold the text, and
// choosing a listed page opens it in the page editor.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "foundation/testing/gui/gui_app.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/web_tree.h"
#include "program/tests/support/staged_program.h"

namespace vlm {
namespace {

TEST(SiteSearchGui, CtrlFFindsPagesByTextAndOpensTheChosenOne) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    struct CloseAtEnd {
      MainWindow& window;
      ~CloseAtEnd() { window.close(); }
    } closeAtEnd{window};
    ASSERT_NE(MainWebTree(), nullptr);
    MainWebTree()->SelectPageById(24);
    QApplication::processEvents();

    QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
    QApplication::processEvents();
    auto* search = window.findChild<QDialog*>("frm_search");
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->isVisible());
    EXPECT_EQ(search->windowTitle(), "Search current project");

    auto* text = search->findChild<QLineEdit*>("ed_text");
    QTest::keyClicks(text, "Laufrad");
    EXPECT_TRUE(search->findChild<QRadioButton*>("rb_text")->isChecked());
    search->findChild<QPushButton*>("btn_Ok")->click();
    auto* grid = search->findChild<QTableWidget*>("grid_results");
    // The wheel-building page and the price list that names it.
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(search->windowTitle(), "2 records found");
    EXPECT_EQ(grid->item(0, 0)->text(), "Laufradbau");
    EXPECT_EQ(grid->item(1, 0)->text(), "Preise");

    grid->setCurrentCell(0, 0);
    QApplication::processEvents();
    EXPECT_EQ(PageIdOf(dm().tabWeb), 33);

    text->setText("no such words anywhere");
    search->findChild<QPushButton*>("btn_Ok")->click();
    EXPECT_EQ(search->windowTitle(), "No records found");
    EXPECT_EQ(grid->rowCount(), 0);
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

}  // namespace
}  // namespace vlm
