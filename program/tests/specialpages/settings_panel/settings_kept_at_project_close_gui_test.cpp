// A special page's settings changed in its tab and left open there are kept
// by the project they belong to when that project closes: when the program
// closes, and when another project opens from the recent projects, which
// must not get them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QScopeGuard>
#include <filesystem>
#include <string>
#include <string_view>

#include "foundation/testing/gui/gui_app.h"
#include "platform/dataset/dataset.h"
#include "program/gui/run_vellomar.h"
#include "program/tests/site/dialogs/new_page_steps.h"
#include "program/tests/support/staged_program.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/ribbon_bar.h"
#include "site/core/project/project.h"
#include "site/core/table/tdm.h"
#include "specialpages/core/settings/sp_ini_store.h"

namespace vlm {
namespace {

// The recent projects entry of the application menu that opens Reference.
QAction* RecentProjectEntry(MainWindow& window, const QString& reference) {
  for (QAction* action : window.Ribbon().ApplicationMenu()->actions())
    if (action->property("recentProject").toString() == reference) return action;
  return nullptr;
}

// The page's settings as the project's own sp2.ini holds them.
std::string StoredSettings(const std::string& project, int pageId) {
  SpIniPageSettingsStore store([project] { return SpIniPaths{.projectFolder = project, .backupFile = ""}; });
  return store.GetPageSettings(pageId);
}

std::string StoredSetting(const std::string& project, int pageId, std::string_view key) {
  SpIniPageSettingsStore store([project] { return SpIniPaths{.projectFolder = project, .backupFile = ""}; });
  return store.ReadPageSetting(pageId, key, "");
}

enum class ClosedBy { kClosingTheProgram, kOpeningAnotherProject };

class SettingsKeptAtProjectClose : public ::testing::TestWithParam<ClosedBy> {};

TEST_P(SettingsKeptAtProjectClose, ACalendarsChangedDefaultViewIsSavedIntoItsProject) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\nLASTUSED other|\r\n"), true);
  const std::string project = program.App() + "data/demo/";
  const std::string other = program.App() + "data/other/";
  std::filesystem::copy(project, other, std::filesystem::copy_options::recursive);
  int calendarId = 0;

  ProgramOptions options;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    // Closing the program closes the project, also when a step fails.
    const auto closeAtEnd = qScopeGuard([&window] { window.close(); });
    testing::AddDatabaseKindWithNewPage(window, "Calendar", "Rides");
    ASSERT_EQ(dm().tabWeb.FieldByName("W_PAGETYPE").AsInteger(), 136) << "the new page is current";
    calendarId = dm().tabWeb.FieldByName("W_ID").AsInteger();
    QWidget* tab = window.Ribbon().Page("Calendar Settings");
    ASSERT_NE(tab, nullptr);
    auto* view = tab->findChild<QComboBox*>("cmb_defaultView");
    ASSERT_NE(view, nullptr);
    const int week = view->findText("Week");
    view->setCurrentIndex(week);
    emit view->activated(week);
    ASSERT_NE(StoredSetting(project, calendarId, "DEFVIEW"), "7") << "saved before the close";

    if (GetParam() == ClosedBy::kOpeningAnotherProject) {
      QAction* recent = RecentProjectEntry(window, "other");
      ASSERT_NE(recent, nullptr);
      recent->trigger();
      QApplication::processEvents();
      ASSERT_NE(Project(), nullptr);
      EXPECT_EQ(Project()->name, "other");
    }
  };
  ASSERT_EQ(RunVellomar(options), 0);
  ASSERT_NE(calendarId, 0);

  EXPECT_EQ(StoredSetting(project, calendarId, "DEFVIEW"), "7") << StoredSettings(project, calendarId);
  EXPECT_EQ(StoredSettings(other, calendarId), "") << "the other project has no such page";
}

INSTANTIATE_TEST_SUITE_P(Closes, SettingsKeptAtProjectClose,
                         ::testing::Values(ClosedBy::kClosingTheProgram, ClosedBy::kOpeningAnotherProject),
                         [](const ::testing::TestParamInfo<ClosedBy>& info) {
                           return info.param == ClosedBy::kClosingTheProgram ? "ClosingTheProgram"
                                                                             : "OpeningAnotherProject";
                         });

}  // namespace
}  // namespace vlm
