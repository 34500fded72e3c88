// The main window on the sample project as a person sees it: a picture of
// it under build/test-screens/, the page tree as the headless build has it,
// the first page selected; the splash and the update alert drawn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QToolButton>
#include <QTreeView>

#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/screen_grabs.h"
#include "foundation/testing/launch_fakes.h"
#include "shell/gui/startup/splash_screen.h"
#include "shell/gui/update/update_alert.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/project/open/open_project.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/web_tree.h"
#include "site/gui/page_tree_item_model.h"
#include "program/tests/support/staged_program.h"

namespace vlm {
namespace {

// The top-level node texts of the sample's tree as the headless binder builds it.
std::vector<std::string> HeadlessTopLevel(const std::string& projectsFolder) {
  std::vector<std::string> texts;
  // Any result other than 127 leaves the list empty, and the caller stops on an empty list instead
  // of comparing against nothing.
  if (OpenProject(projectsFolder, "demo", false, false) == 127 && MainWebTree())
    for (const auto& node : MainWebTree()->View().Roots()) texts.push_back(node->text);
  // The project is closed on both paths, so the windowed run does not start with it still open.
  // The texts were copied out of the nodes before, so they outlive the tree.
  CloseProject();
  return texts;
}

// The expected tree is read without a window first. The program then runs, its callback copies
// what it sees into these locals, and most checks follow once the run has ended.
TEST(MainWindowScreenshot, TheSampleProjectInTheMainWindow) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  const std::vector<std::string> expectedTop = HeadlessTopLevel(program.App() + "data/");
  ASSERT_FALSE(expectedTop.empty());
  testing::RecordingSink messages;
  testing::RecordingUrlOpener opener;

  QImage shot;
  std::vector<std::string> shownTop;
  // The two start out unequal, so a callback that did not get far enough to set them cannot make
  // the comparison pass by default.
  int selectedId = -1, firstPageId = -2;
  QStringList blankItems;
  bool boldHasIcon = false;
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    QApplication::processEvents();
    auto* tree = window.findChild<QTreeView*>("PageTreeView");
    ASSERT_NE(tree, nullptr);
    const QAbstractItemModel* model = tree->model();
    for (int row = 0; row < model->rowCount(); ++row)
      shownTop.push_back(model->index(row, 0).data(Qt::DisplayRole).toString().toStdString());
    // The current index carries the page's id under its own role, which can be compared directly
    // with W_ID from the table.
    selectedId = tree->currentIndex().data(PageTreeItemModel::kTagRole).toInt();
    Dataset& table = dm().tabWeb;
    const std::string firstLanguage = GetField(Project()->settings->SITELANGUAGES, 1);
    // A successful Locate leaves the table standing on the row it found, and the id is then read
    // from that row. The search ignores case, so EN in the settings would match en in the table.
    if (table.Locate("W_LANGUAGE", Value(firstLanguage), {.caseInsensitive = true}))
      firstPageId = table.FieldByName("W_ID").AsInteger();
    // visualRect answers in the viewport's coordinates, so the picture is taken of the viewport
    // and not of the whole tree, whose frame would shift each cut-out.
    const QImage treePicture = tree->viewport()->grab().toImage();
    for (int row = 0; row < model->rowCount(); ++row) {
      const QRect item = tree->visualRect(model->index(row, 0));
      if (item.isValid() && !testing::LooksDrawn(treePicture.copy(item)))
        blankItems << model->index(row, 0).data().toString();
    }
    shot = window.grab().toImage();
    // The formatting buttons draw icons even where the desktop names no theme.
    const auto* bold = window.findChild<QToolButton*>("tb_bold");
    boldHasIcon = bold && !bold->icon().isNull();
    // Closing the window lets RunVellomar return, so this comes after everything has been read
    // from it.
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
  ASSERT_FALSE(shot.isNull());
  testing::SaveTestScreen(shot, "main-window");
  const testing::ColourStats stats = testing::MeasureColours(shot);
  // A window left blank would show few colours, with one of them covering nearly everything. The
  // limits ask for at least 64 colours and leave at least a tenth of the picture to others than
  // the commonest.
  EXPECT_GE(stats.distinctColours, 64);
  EXPECT_LE(stats.largestShare, 0.9);
  EXPECT_EQ(shownTop, expectedTop);
  EXPECT_EQ(selectedId, firstPageId);
  EXPECT_TRUE(blankItems.isEmpty()) << blankItems.join(", ").toStdString();
  EXPECT_TRUE(boldHasIcon);
}

TEST(MainWindowScreenshot, SplashAndUpdateAlertAreDrawn) {
  testing::GuiApplication();
  SplashScreen splash;
  splash.show();
  // Runs the events that showing the splash has queued, before its picture is taken.
  QApplication::processEvents();
  const QImage splashPicture = splash.grab().toImage();
  testing::SaveTestScreen(splashPicture, "splash");
  EXPECT_TRUE(testing::LooksDrawn(splashPicture));
  EXPECT_EQ(splash.ProgressText(), "STARTING " + QApplication::applicationName());

  UpdateAlert alert;
  alert.ShowAlert("<alert>Vellomar 4.1.0.99 is ready. <a href='https://example.org/news'>What is new</a>");
  QApplication::processEvents();
  const QImage alertPicture = alert.grab().toImage();
  testing::SaveTestScreen(alertPicture, "update-alert");
  EXPECT_TRUE(testing::LooksDrawn(alertPicture));
  // The picture alone would not tell which message was drawn, so the text is checked for the
  // version as well.
  EXPECT_TRUE(alert.Text().contains("4.1.0.99"));
}

}  // namespace
}  // namespace vlm
