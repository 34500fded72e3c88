// The page area's controls in the running program on the sample: the
// command bar's Minimize/Maximize Editor panel button puts the editor at the
// top of a full-height page and back, a double click on the Tables and
// Layout bar opens the editor of the template's first area, and a project
// opened from TEMPLATE mode shows its own EDIT mode on the mode buttons.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "foundation/testing/name_prompts.h"
#include "plugins/gui/randomizer/randomizer_dialog.h"
#include "shell/gui/pageview/page_view_widget.h"
#include "program/tests/support/staged_program.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/page_area_host.h"
#include "shell/gui/window/ribbon_bar.h"
#include "program/gui/run_vellomar.h"
#include "site/core/project/open/open_project.h"
#include "site/core/project/open/open_result.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

// Template mode is switched on and confirmed first, so that only opening the project can account
// for the buttons changing back. Both buttons are checked, since exactly one of the two modes may
// show as active.
TEST(EditorPanelGui, AProjectOpenedFromTemplateModeShowsItsEditModeOnTheButtons) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    // Closes the window on every way out of the lambda, including the early return of a failed
    // ASSERT, so the run does not stay open after a failure.
    const std::unique_ptr<MainWindow, void (*)(MainWindow*)> closing(&window, [](MainWindow* w) { w->close(); });
    QAction* edit = window.findChild<QAction*>("actModeEdit");
    QAction* templ = window.findChild<QAction*>("actModeTemplate");
    ASSERT_TRUE(edit && templ);
    templ->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(templ->isChecked());
    ASSERT_EQ(OpenProject(program.App() + "data/", "demo", false, false), kOpenOk);
    QApplication::processEvents();
    EXPECT_TRUE(edit->isChecked());
    EXPECT_FALSE(templ->isChecked());
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

TEST(EditorPanelGui, TheEditorPanelButtonMaximisesTheEditorAndBack) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    const std::unique_ptr<MainWindow, void (*)(MainWindow*)> closing(&window, [](MainWindow* w) { w->close(); });
    // The intro page never scrolls: its browser panel fills the page area.
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    auto* view = window.PageArea().findChild<PageView*>();
    ASSERT_NE(view, nullptr);
    auto* bar = window.findChild<QToolBar*>("CommandBar");
    // The test clicks the button on the bar rather than triggering the action. widgetForAction
    // finds the widget the tool bar made for that action; the cast gives null if it is not a tool
    // button, which the next line catches.
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(window.findChild<QAction*>("actToggleEditorPanel")));
    ASSERT_TRUE(button && button->isVisible());
    // Both measures are taken before the first click, as the reference for the way back.
    const int filled = view->BrowserPanel().height();
    const QRect editor = view->EditorSlot().geometry();
    // 1000 is the height expected once maximised. The panel has to start out lower, or the check
    // after the click would pass without anything having happened.
    ASSERT_LT(filled, 1000);
    button->click();
    QApplication::processEvents();
    EXPECT_TRUE(button->isChecked());
    EXPECT_EQ(view->BrowserPanel().height(), 1000) << "the whole page's height";
    EXPECT_EQ(view->EditorSlot().y(), 0) << "the editor starts at the page's top";
    button->click();
    QApplication::processEvents();
    EXPECT_EQ(view->BrowserPanel().height(), filled);
    // The whole rectangle is compared, so a wrong width or x position is noticed as well as a
    // wrong height or y.
    EXPECT_EQ(view->EditorSlot().geometry(), editor) << "the editor is where it was";
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

// The chain is double click, area editor dialog, and one request for a name. The dialog is
// rejected at once; its title and the number of name requests are checked after the run.
TEST(EditorPanelGui, ADoubleClickOnTheTablesAndLayoutBarEditsTheFirstArea) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  testing::RecordingSink messages;
  testing::ScriptedNamePrompter names({testing::NameAnswer("Everywhere")});
  QString title;
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    const std::unique_ptr<MainWindow, void (*)(MainWindow*)> closing(&window, [](MainWindow* w) { w->close(); });
    MainWebTree()->SelectPageById(24);
    QApplication::processEvents();
    auto* group = window.Ribbon().Page("Editing Tools")->findChild<RibbonGroup*>("group_Tables and Layout");
    ASSERT_NE(group, nullptr);
    testing::ModalResponder responder;
    // The answer is registered before the double click, since the dialog opens while the click is
    // being handled. Rejecting it ends the dialog, so that control comes back to the test.
    responder.Then([&](QWidget* dialog) {
      title = dialog->windowTitle();
      static_cast<QDialog*>(dialog)->reject();
    });
    // The point lies 2 pixels in from the left and bottom edges, away from the middle of the
    // group: a group 90 pixels high is hit at (2, 88).
    QTest::mouseDClick(group, Qt::LeftButton, {}, QPoint(2, group->height() - 2));
    EXPECT_TRUE(responder.Done());
  };
  ASSERT_EQ(RunVellomar(options), 0);
  // Each message the program showed becomes a failure of its own with its text, so a run with
  // several messages reports them all.
  for (const auto& message : messages.messages) ADD_FAILURE() << message.text;
  EXPECT_EQ(title, "Template Editable Area Editor");
  EXPECT_EQ(names.titles.size(), 1u) << "the area's first entry is named";
}

}  // namespace
}  // namespace vlm
