// The broken-link checker in the running program: the Broken Links entry of
// the application menu opens its window; Search over the built sample, one of
// whose pages the test deleted, lists the link to it as broken.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <filesystem>

#include "foundation/testing/gui/gui_app.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/ribbon_bar.h"
#include "program/gui/run_vellomar.h"
#include "program/tests/support/staged_program.h"

namespace vlm {
namespace {

// Emits aboutToShow by hand, so handlers that prepare the menu on opening run without it being
// displayed. Only the menu's direct actions are searched, not those of submenus, and a missing
// name gives nullptr.
QAction* MenuEntry(QMenu& menu, const QString& name) {
  emit menu.aboutToShow();
  for (QAction* action : menu.actions())
    if (action->objectName() == name) return action;
  return nullptr;
}

TEST(BrokenLinksGui, TheMenuEntryOpensTheWindowAndSearchListsADeletedPage) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  // The sample's one outside link is refused on this machine instead of going out.
  for (const char* proxy : {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY"})
    qputenv(proxy, "http://127.0.0.1:9");
  const std::string prices = program.App() + "data/demo/web/en/prices.html";
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    // The destructor closes the window on every way out of the callback, including the early
    // return of a failed ASSERT, so the program can end.
    struct CloseAtEnd {
      MainWindow& window;
      ~CloseAtEnd() { window.close(); }
    } closeAtEnd{window};
    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    // The build has to come first, as the page is deleted from its output. remove() returns false
    // for a missing file, so this also proves that the page was there.
    ASSERT_TRUE(std::filesystem::remove(prices)) << prices;

    QAction* entry = MenuEntry(*window.Ribbon().ApplicationMenu(), "actBrokenLinks");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isVisible() && entry->isEnabled());
    // The window is looked up right after this call, which works because trigger() returns while
    // the window is still open.
    entry->trigger();
    auto* links = window.findChild<QDialog*>("frm_brokenLinks");
    ASSERT_NE(links, nullptr);
    EXPECT_TRUE(links->isVisible());
    auto* result = links->findChild<QLabel*>("lbl_result");
    EXPECT_EQ(result->text(), "Click on Search button to search for broken links in this project.");
    // This is the Search button. The grid is read straight after the click, so the search has to
    // be finished when click() returns.
    links->findChild<QPushButton*>("btn_Ok")->click();
    auto* grid = links->findChild<QTableWidget*>("grid");
    bool listed = false;
    for (int row = 0; row < grid->rowCount(); ++row) {
      // Column 3 holds the link and column 4 its status. item() gives nullptr for a cell that was
      // never set, hence the checks before the texts are read.
      const QTableWidgetItem* link = grid->item(row, 3);
      const QTableWidgetItem* status = grid->item(row, 4);
      if (link && status && link->text().endsWith("prices.html") && status->text() == "File not found") listed = true;
    }
    // Collects both columns of every row, only to show what was listed if the check fails.
    std::string rows;
    for (int row = 0; row < grid->rowCount(); ++row)
      for (int column : {3, 4})
        if (const QTableWidgetItem* cell = grid->item(row, column)) rows += cell->text().toStdString() + " | ";
    EXPECT_TRUE(listed) << result->text().toStdString() << "\n" << rows;
    EXPECT_TRUE(result->text().contains("errors found")) << result->text().toStdString();
    EXPECT_TRUE(links->findChild<QPushButton*>("btn_export")->isVisible());
    links->findChild<QPushButton*>("btn_Cancel")->click();
    QApplication::processEvents();
  };
  ASSERT_EQ(RunVellomar(options), 0);
  // The variables belong to the whole process, so they are removed before other tests run in it.
  for (const char* proxy : {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY"}) qunsetenv(proxy);
}

}  // namespace
}  // namespace vlm
