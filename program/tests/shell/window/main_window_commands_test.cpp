// The window's keys and messages over recording fakes: help by ribbon page,
// update messages on the title, alert links, the build keys' actions.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/launch_fakes.h"
#include "shell/core/commands/help_entry.h"
#include "shell/gui/update/update_alert.h"
#include "editor/core/edit/editor_core.h"
#include "shell/gui/page_editor/formatting_toolbar.h"
#include "shell/gui/window/action_icons.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/ribbon_bar.h"
#include "site/core/settings/vlm_ini.h"
#include "vlm_version.h"

namespace vlm {
namespace {

// Reaches the help command both ways, first by the F1 key and then by triggering the action. The
// ribbon page in front differs each time, so the two recorded addresses must end in different
// entry numbers.
TEST(MainWindowCommands, HelpFollowsTheRibbonPageInFront) {
  testing::GuiApplication();
  testing::RecordingUrlOpener opener;
  MainWindow window;
  window.show();
  // Qt hands a window's shortcuts their keys while that window is active, so the window is made
  // active before F1 is sent to it.
  QApplication::setActiveWindow(&window);
  const std::string help = std::string(build::kProductSite) + "/ihelp/help.php?entry_id=";
  ASSERT_TRUE(window.Ribbon().ShowPage("Page Settings"));
  QTest::keyClick(&window, Qt::Key_F1);
  ASSERT_TRUE(window.Ribbon().ShowPage("Editing Tools"));
  window.Action("actHelp")->trigger();
  // Comparing the whole list checks the order as well, and an extra address opened by either step
  // would fail it too.
  EXPECT_EQ(opener.opened, (std::vector<std::string>{help + "1362138733", help + "1362138701"}));
}

TEST(MainWindowCommands, BuildKeysAndCaptionMessages) {
  testing::GuiApplication();
  MainWindow window;
  const std::pair<const char*, const char*> keys[] = {
      {"actBuild", "F8"},  {"actFullBuild", "Ctrl+F8"}, {"actOfflinePreview", "F10"}, {"actPublish", "F7"},
      {"actUpload", "F9"}, {"actHelp", "F1"},           {"actAbout", "Shift+F12"}};
  for (const auto& [name, key] : keys) {
    QAction* action = window.Action(name);
    ASSERT_NE(action, nullptr) << name;
    EXPECT_EQ(action->shortcut(), QKeySequence(key)) << name;
  }
  // A bare window starts with this action disabled. Once a handler is set, triggering the action
  // has to reach it.
  EXPECT_FALSE(window.Action("actOptions")->isEnabled());
  bool optionsOpened = false;
  window.SetCommandHandler("actOptions", [&] { optionsOpened = true; });
  window.Action("actOptions")->trigger();
  EXPECT_TRUE(optionsOpened);

  // The text behind the tag goes to two places, the window's title and the ribbon's own caption,
  // so both are read back.
  EXPECT_EQ(HandleUpdateStatusMessage("<caption>Downloading vltools.zip", window), 2006);
  EXPECT_EQ(window.windowTitle(), "Downloading vltools.zip");
  EXPECT_EQ(window.Ribbon().Caption(), "Downloading vltools.zip");
  // A check that failed hands the title back: the program's name, then the project's.
  HandleUpdateStatusMessage("<caption>", window);
  // No caption of the window's own has been set yet, so the empty message falls back to the
  // application's name.
  EXPECT_EQ(window.windowTitle(), QApplication::applicationName());
  // The two inner spaces and the one at the end show that the caption comes back exactly as it was
  // set, neither trimmed nor joined.
  window.SetOwnCaption("Vellomar  [demo] ");
  HandleUpdateStatusMessage("<caption>checking for updates", window);
  HandleUpdateStatusMessage("<caption>", window);
  EXPECT_EQ(window.windowTitle(), "Vellomar  [demo] ");
  EXPECT_EQ(window.Ribbon().Caption(), "Vellomar  [demo] ");
}

TEST(MainWindowCommands, ApplicationMenuListsRecentProjectsNewestFirst) {
  testing::GuiApplication();
  TVLMIni settings("");
  // Entries end with a bar and the newest stands last. Of A, /srv/sites/B and C, the last one is
  // left out of the menu and the other two appear in reverse, which gives B, then A.
  settings.LASTUSED = "A|/srv/sites/B|C|";
  // The settings object lives on this test's stack, so the pointer to it has to be taken out again
  // before the test ends.
  TVLMIni* previous = SetVlmIni(&settings);
  MainWindow window;
  window.BuildRecentProjectsMenu();
  window.BuildRecentProjectsMenu();  // rebuilt, not added twice
  QStringList titles, hints;
  for (QAction* action : window.Ribbon().ApplicationMenu()->actions()) {
    // The application menu holds other entries as well; the property marks those that stand for
    // recent projects.
    if (!action->property("recentProject").isValid()) continue;
    titles << action->text();
    hints << action->toolTip();
  }
  SetVlmIni(previous);
  EXPECT_EQ(titles, (QStringList{"B", "A"}));
  // The title is the last part of the path, while the tool tip keeps the entry whole: /srv/sites/B
  // shows as B. A bare name gives the same text for both.
  EXPECT_EQ(hints, (QStringList{"/srv/sites/B", "A"}));
}

TEST(MainWindowCommands, AlertLinksOpenOnlyWebAddresses) {
  testing::GuiApplication();
  testing::RecordingUrlOpener opener;
  // A local file, a script and a bare file name: each must be turned down, and the list compared
  // at the end shows that none of them reached the opener.
  for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "vltools.zip"})
    EXPECT_FALSE(UpdateAlert::OpenLink(refused)) << refused;
  EXPECT_TRUE(UpdateAlert::OpenLink("https://example.org/news"));
  EXPECT_EQ(opener.opened, std::vector<std::string>{"https://example.org/news"});
}

TEST(MainWindowCommands, RibbonAndCommandBarButtonsShowThemeIcons) {
  testing::GuiApplication();
  // A small theme of our own, so the test does not depend on the desktop's.
  QTemporaryDir themes;
  // The path below the theme's folder has to match the Directories entry written to index.theme,
  // or Qt would not look for the pictures there.
  const QString folder = themes.filePath("plain/32x32/actions");
  ASSERT_TRUE(QDir().mkpath(folder));
  QFile index(themes.filePath("plain/index.theme"));
  ASSERT_TRUE(index.open(QIODevice::WriteOnly));
  index.write("[Icon Theme]\nName=plain\nDirectories=32x32/actions\n\n[32x32/actions]\nSize=32\nType=Fixed\n");
  // Closing writes out what is still buffered, so the index is complete on disk before Qt reads
  // the theme.
  index.close();
  QImage square(32, 32, QImage::Format_ARGB32);
  square.fill(Qt::darkBlue);
  // Each listed name gets a picture, so an empty icon later means that a button or action did not
  // ask for its name.
  for (const QString& icon : ActionIconNames()) ASSERT_TRUE(square.save(folder + "/" + icon + ".png"));
  // The search paths and the theme's name belong to the whole process, so the old values are kept
  // for the end of the test.
  const QStringList searchPaths = QIcon::themeSearchPaths();
  const QString themeName = QIcon::themeName();
  QIcon::setThemeSearchPaths({themes.path()});
  QIcon::setThemeName("plain");

  MainWindow window;
  window.show();
  for (const char* name : {"actNewProject", "actQuickSave", "actSaveAs", "actPreview", "actOptions", "actBuild"}) {
    SCOPED_TRACE(name);
    const QAction* action = window.Action(name);
    ASSERT_NE(action, nullptr);
    EXPECT_FALSE(action->icon().pixmap(32, 32).isNull());
    EXPECT_FALSE(action->toolTip().isEmpty());
  }
  for (const QToolButton* button : window.Ribbon().findChildren<QToolButton*>()) {
    const QAction* action = button->defaultAction();
    // Buttons without a default action, or with one whose name is not in the list, are not
    // expected to carry an icon.
    if (action && ActionIconNames().contains(action->objectName())) {
      EXPECT_FALSE(button->icon().isNull()) << action->objectName().toStdString();
    }
  }
  // The page editor's formatting buttons (B, I, the alignments, ...) too.
  editor::EditorCore core(std::make_shared<richdoc::StyleSheet>());
  FormattingToolbar toolbar(core, {}, nullptr);
  int formatting = 0;
  for (const QToolButton* button : toolbar.findChildren<QToolButton*>()) {
    if (!ActionIconNames().contains(button->objectName())) continue;
    ++formatting;
    EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
  }
  // Without this count, a toolbar whose button names matched nothing would pass the loop above
  // without a single check.
  EXPECT_GE(formatting, 8);
  QIcon::setThemeSearchPaths(searchPaths);
  QIcon::setThemeName(themeName);
}

}  // namespace
}  // namespace vlm
