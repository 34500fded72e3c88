// The broken-link checker in the running program: the Broken Links command
// opens its window, and Search over a project whose pages are not built yet
// finds no links to check.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "foundation/testing/gui/gui_app.h"
#include "shell/gui/window/main_window.h"
#include "shell/program/run_vellomar.h"
#include "shell/gui/tests/staged_program.h"

namespace vlm {
namespace {

TEST(BrokenLinksGui, TheCommandOpensTheWindowAndSearchReports) {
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
    QAction* command = window.Action("actBrokenLinks");
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->isEnabled());
    command->trigger();
    auto* links = window.findChild<QDialog*>("frm_brokenLinks");
    ASSERT_NE(links, nullptr);
    EXPECT_TRUE(links->isVisible());
    auto* result = links->findChild<QLabel*>("lbl_result");
    EXPECT_EQ(result->text(), "Click on Search button to search for broken links in this project.");
    links->findChild<QPushButton*>("btn_Ok")->click();
    EXPECT_EQ(result->text(), "Link check finished. No external links found.");
    EXPECT_FALSE(links->findChild<QPushButton*>("btn_export")->isVisible());
    links->findChild<QPushButton*>("btn_Cancel")->click();
    QApplication::processEvents();
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

}  // namespace
}  // namespace vlm
