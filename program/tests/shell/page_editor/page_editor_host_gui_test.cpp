// The page editor in the main window on the sample project: the index page
// shown with its text and picture, a dropped bitmap becoming a JPEG under a
// free name, a pasted picture becoming a file of the site, and typed text
// reaching the page table, the page's backup copy and the generated page
// through a build, which keeps the page's undo steps; Alt keys belong to the
// window; on the dark style the page and its list markers show light on dark.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QScrollBar>
#include <QImage>
#include <QTest>
#include <filesystem>
#include <map>

#include "document/core/document.h"
#include "editor/core/edit/editor_core.h"
#include "editor/gui/view/page_editor_view.h"
#include "foundation/core/dataset/dataset_file.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/screen_grabs.h"
#include "foundation/testing/launch_fakes.h"
#include "platform/testing/command_output.h"
#include "shell/core/page_editor/page_editor_binding.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/backup/backup.h"
#include "site/core/ports/build_services.h"
#include "site/core/project/project.h"
#include "site/core/project/addresses/project_paths.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/web_tree.h"
#include "program/tests/support/staged_program.h"

namespace vlm {
namespace {

constexpr int kHomePage = 24;

bool ShowsText(const richdoc::Document& page, const std::string& text) {
  bool found = false;
  page.Walk([&](const richdoc::Document&, const richdoc::Item& item, int) {
    found = found || item.text.find(text) != std::string::npos;
  });
  return found;
}

bool ShowsPicture(const richdoc::Document& page, const std::string& name) {
  bool found = false;
  page.Walk([&](const richdoc::Document&, const richdoc::Item& item, int) {
    found = found || (item.kind == richdoc::ItemKind::Picture && item.text == name && item.graphic);
  });
  return found;
}

// Selects the page in the tree as a click would; a page the tree does not
// list (the intro page) is moved to in the table.
void SelectPage(int pageId) {
  ASSERT_NE(MainWebTree(), nullptr);
  MainWebTree()->SelectPageById(pageId);
  QApplication::processEvents();
  Dataset& pages = dm().tabWeb;
  if (pages.FieldByName("W_ID").AsInteger() != pageId) pages.Locate("W_ID", Value(pageId));
  ASSERT_EQ(pages.FieldByName("W_ID").AsInteger(), pageId);
}

// Pixels that differ from the picture's most frequent colour: text and pictures.
int DrawnPixels(const QImage& shot) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) ++counts[shot.pixel(x, y)];
  int most = 0;
  for (const auto& [colour, count] : counts) most = std::max(most, count);
  return shot.width() * shot.height() - most;
}

std::filesystem::file_time_type FileTime(const std::string& path) {
  std::error_code ec;
  return std::filesystem::last_write_time(path, ec);
}

// The program run in-process, its dialogs and launchers kept off the desktop.
ProgramOptions WithoutDesktop() {
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  return options;
}

TEST(PageEditorHostGui, TheIndexPageIsEditedThroughABuild) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  for (const char* picture : {"missing.png", "missing.jpg", "missing.gif"})
    std::filesystem::copy_file(std::string(VLM_SHIPPED_FOLDER) + "webtemplates/___shared/images/" + picture,
                               program.App() + "webtemplates/___shared/images/" + picture);
  testing::RecordingSink messages;
  testing::RecordingUrlOpener opener;
  const std::string project = program.App() + "data/demo/";

  ProgramOptions options = WithoutDesktop();
  options.afterFirstShowing = [&](MainWindow& window) {
    PageEditorHost* host = MainPageEditor();
    ASSERT_NE(host, nullptr);
    editor::PageEditorView& view = host->View();
    SelectPage(testing::kSampleIndexPageId);
    EXPECT_EQ(host->Binding().ShownPageId(), testing::kSampleIndexPageId);
    EXPECT_TRUE(ShowsText(host->Editor().document(), "Harbour Lane Cycles"));
    EXPECT_TRUE(ShowsPicture(host->Editor().document(), "bicycle.png"));
    QApplication::processEvents();
    const QImage shot = view.grab().toImage();
    testing::SaveTestScreen(shot, "page-editor");
    EXPECT_GE(testing::MeasureColours(shot).distinctColours, 24);  // text edges and the picture's colours
    EXPECT_GE(DrawnPixels(shot), 2000);

    // Typed text reaches the table, its backup copy and the page through a build.
    view.setFocus();
    QTest::keyClicks(&view, "Zebra 42");
    EXPECT_EQ(dm().tabWeb.State(), DatasetState::Edit);
    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    Dataset saved;
    LoadDataSetFile(saved, project + "Web.xml");
    ASSERT_TRUE(saved.Locate("W_ID", Value(testing::kSampleIndexPageId)));
    const std::string stored = saved.FieldByName("W_PAGE").AsString();
    EXPECT_NE(stored.find("Zebra 42"), std::string::npos);
    const std::string backup = ProjectBackupFolder(ProgramBackupFolder(), "demo", ParentFolderOf(project)) +
                               std::to_string(testing::kSampleIndexPageId) + ".rvf";
    EXPECT_EQ(testing::ReadFileBytes(backup), stored);
    const std::string index = project + "web/index.html";
    EXPECT_NE(testing::ReadFileBytes(index).find("Zebra 42"), std::string::npos);
    const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + index + "\"");
    EXPECT_LT(tidy.exitCode, 2) << tidy.output;

    SelectPage(kHomePage);
    SelectPage(testing::kSampleIndexPageId);
    EXPECT_TRUE(ShowsText(host->Editor().document(), "Zebra 42"));
    EXPECT_FALSE(host->Editor().CanUndo());
    const auto indexTime = FileTime(index);
    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(FileTime(index), indexTime);

    // A bitmap dropped on a page of documents/ beside a JPEG of its name.
    SelectPage(22);
    program.root.Write("app/data/demo/web/documents/x.jpg", "taken");
    QImage bitmap(6, 4, QImage::Format_RGB32);
    bitmap.fill(Qt::blue);
    const std::string dropped = program.root.path() + "x.bmp";
    bitmap.save(QString::fromStdString(dropped), "BMP");
    std::vector<std::string> files{dropped, program.root.path() + "notes.odt"};
    view.drops().filesDropped(files);  // as the view hands over a drop of local files
    EXPECT_EQ(files, std::vector<std::string>{program.root.path() + "notes.odt"});
    EXPECT_TRUE(ShowsPicture(host->Editor().document(), "x_1.jpg"));
    EXPECT_TRUE(std::filesystem::exists(project + "web/documents/x_1.jpg"));
    EXPECT_TRUE(std::filesystem::exists(project + "images/x_1.jpg"));
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

// What the editor keeps through a build, and which keys it leaves to the window.
TEST(PageEditorHostGui, APasteSurvivesABuildForUndoAndAltKeysGoToTheWindow) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  ProgramOptions options = WithoutDesktop();
  options.afterFirstShowing = [&](MainWindow& window) {
    PageEditorHost* host = MainPageEditor();
    ASSERT_NE(host, nullptr);
    editor::PageEditorView& view = host->View();
    SelectPage(kHomePage);
    view.setFocus();
    QApplication::clipboard()->setText("Pasted by mistake");
    QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(ShowsText(host->Editor().document(), "Pasted by mistake"));
    QTest::keyClick(&view, Qt::Key_F8);
    QApplication::processEvents();
    // The build stores the page and leaves its undo steps.
    EXPECT_NE(dm().tabWeb.FieldByName("W_PAGE").AsString().find("Pasted by mistake"), std::string::npos);
    EXPECT_FALSE(dm().tabWeb.FieldByName("W_CHANGED").AsBoolean());
    EXPECT_TRUE(host->Editor().CanUndo());
    QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(ShowsText(host->Editor().document(), "Pasted by mistake"));

    // Alt+F opens the File menu and types nothing; the menu runs its own loop.
    auto* menu = window.findChild<QMenu*>("ApplicationMenu");
    ASSERT_NE(menu, nullptr);
    bool opened = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (!menu->isVisible()) return;
      opened = true;
      menu->close();
    });
    poll.start(10);
    host->Editor().SetModified(false);
    QTest::keyClick(&view, Qt::Key_F, Qt::AltModifier);
    QTest::qWait(50);
    poll.stop();
    QTest::keyClick(&view, Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(opened);
    EXPECT_FALSE(host->Editor().modified());
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

// A picture on the clipboard is pasted as a picture of the project, and the
// built page shows it from a file of the site.
TEST(PageEditorHostGui, AClipboardPictureBuildsIntoThePage) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  const std::string project = program.App() + "data/demo/";
  ProgramOptions options = WithoutDesktop();
  options.afterFirstShowing = [&](MainWindow& window) {
    PageEditorHost* host = MainPageEditor();
    ASSERT_NE(host, nullptr);
    editor::PageEditorView& view = host->View();
    SelectPage(testing::kSampleIndexPageId);
    view.setFocus();
    QImage shot(40, 30, QImage::Format_RGB32);
    shot.fill(Qt::darkGreen);
    QApplication::clipboard()->setImage(shot);
    QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(ShowsPicture(host->Editor().document(), "clipboard.png"));
    EXPECT_TRUE(std::filesystem::exists(project + "images/clipboard.png"));
    QTest::keyClick(&view, Qt::Key_F8);
    QApplication::processEvents();
    const std::string index = testing::ReadFileBytes(project + "web/index.html");
    EXPECT_NE(index.find("src=\"clipboard.png\""), std::string::npos) << index;
    EXPECT_EQ(QImage(QString::fromStdString(project + "web/clipboard.png")).size(), QSize(40, 30));
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

// A picture shown by pasted HTML from this machine becomes a file of the
// site; one in HTML copied from a web page is not read.
TEST(PageEditorHostGui, ALocalPictureInPastedHtmlBuildsIntoThePage) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  const std::string project = program.App() + "data/demo/";
  testing::TempFolder desktop;
  QImage photo(24, 16, QImage::Format_RGB32);
  photo.fill(Qt::darkRed);
  ASSERT_TRUE(photo.save(QString::fromStdString(desktop.path() + "my photo.png")));
  const QString html = QString::fromStdString("<p>Shop <img src=\"file://" + desktop.path() + "my%20photo.png\"></p>");
  ProgramOptions options = WithoutDesktop();
  options.afterFirstShowing = [&](MainWindow& window) {
    PageEditorHost* host = MainPageEditor();
    ASSERT_NE(host, nullptr);
    editor::PageEditorView& view = host->View();
    SelectPage(testing::kSampleIndexPageId);
    view.setFocus();
    auto* fromWeb = new QMimeData;
    fromWeb->setHtml(html);
    fromWeb->setData("text/x-moz-url-priv", "https://example.org/shop.html");
    QApplication::clipboard()->setMimeData(fromWeb);
    QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(std::filesystem::exists(project + "images/my_photo.png"));
    EXPECT_FALSE(std::filesystem::exists(project + "images/my photo.png"));

    auto* local = new QMimeData;
    local->setHtml(html);
    QApplication::clipboard()->setMimeData(local);
    QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
    std::string name;
    host->Editor().document().Walk([&](const richdoc::Document&, const richdoc::Item& item, int) {
      if (item.kind == richdoc::ItemKind::Picture && item.graphic && item.text.find("photo") != std::string::npos)
        name = item.text;
    });
    ASSERT_FALSE(name.empty());
    EXPECT_TRUE(std::filesystem::exists(project + "images/" + name));
    QTest::keyClick(&view, Qt::Key_F8);
    QApplication::processEvents();
    const std::string index = testing::ReadFileBytes(project + "web/index.html");
    EXPECT_NE(index.find("src=\"" + name + "\""), std::string::npos) << index;
    EXPECT_EQ(QImage(QString::fromStdString(project + "web/" + name)).size(), QSize(24, 16));
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

int CountColour(const QImage& shot, const QRect& area, QColor colour) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) count += shot.pixelColor(x, y) == colour;
  return count;
}

void SaveSquare(const std::string& file, QColor colour) {
  QImage square(6, 6, QImage::Format_RGB32);
  square.fill(colour);
  ASSERT_TRUE(square.save(QString::fromStdString(file), "BMP"));
}

TEST(PageEditorHostGui, ABulletShowsTheTemplatesPictureAtItsMargins) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  const std::string project = program.App() + "data/demo/";
  program.root.Write("app/data/demo/template/textstyles.css", "body {\r\n  margin: 30px 40px;\r\n}\r\n");
  SaveSquare(project + "template/IL.bmp", Qt::blue);

  ProgramOptions options = WithoutDesktop();
  options.afterFirstShowing = [&](MainWindow& window) {
    PageEditorHost* host = MainPageEditor();
    ASSERT_NE(host, nullptr);
    editor::PageEditorView& view = host->View();
    richdoc::Document page(host->Editor().styles());
    page.Append(richdoc::Item(richdoc::ItemKind::Bullet));
    host->Editor().SetDocument(std::move(page));  // as a page with a bullet loads
    QApplication::processEvents();
    const QRect bullet = view.ItemRect({{}, 0, 0});
    EXPECT_EQ(bullet.size(), QSize(6, 6)) << "the template's picture, not the 13-pixel square";
    EXPECT_EQ(bullet.left(), 40 - view.horizontalScrollBar()->value());
    EXPECT_GE(bullet.top(), 30 - view.verticalScrollBar()->value());
    EXPECT_EQ(CountColour(view.viewport()->grab().toImage(), bullet, Qt::blue), 36);

    // A new template strip shows after the editor layout is updated.
    SaveSquare(project + "template/IL.bmp", Qt::green);
    buildServices().UpdateEditorLayout();
    QApplication::processEvents();
    EXPECT_EQ(CountColour(view.viewport()->grab().toImage(), view.ItemRect({{}, 0, 0}), Qt::green), 36);
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

// The colour most of the editor's window shows.
QColor BackgroundOf(editor::PageEditorView& view) {
  const QImage shot = view.viewport()->grab().toImage();
  std::map<QRgb, int> counts;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) ++counts[shot.pixel(x, y)];
  const auto most =
      std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  return most == counts.end() ? QColor() : QColor(most->first);
}

// The page shows on the template's background as soon as the project is
// bound, whichever way it was opened: here at the program's start.
TEST(PageEditorHostGui, TheFirstPageShowsOnTheTemplatesBackground) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  const std::string settings = program.root.Read("app/data/demo/web.ini");
  program.root.Write("app/data/demo/web.ini", settings + "WEBDEFTEMPLATESTYLE=v5\r\n");
  QColor shown;
  ProgramOptions options = WithoutDesktop();
  options.afterFirstShowing = [&](MainWindow& window) {
    QApplication::processEvents();
    shown = BackgroundOf(MainPageEditor()->View());
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
  EXPECT_EQ(shown.name().toStdString(), "#1b2230");
}

// On the dark style a list's markers show in the light colour of its text,
// as the browser shows them, not in black on the dark background.
TEST(PageEditorHostGui, ListMarkersOnTheDarkStyleStandOutFromTheBackground) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  const std::string settings = program.root.Read("app/data/demo/web.ini");
  program.root.Write("app/data/demo/web.ini", settings + "WEBDEFTEMPLATESTYLE=v5\r\n");
  ProgramOptions options = WithoutDesktop();
  options.afterFirstShowing = [&](MainWindow& window) {
    const std::unique_ptr<MainWindow, void (*)(MainWindow*)> closing(&window, [](MainWindow* w) { w->close(); });
    PageEditorHost& host = *MainPageEditor();
    editor::EditorCore& core = host.Editor();
    editor::PageEditorView& view = host.View();
    richdoc::Document page(core.styles());
    page.Append(richdoc::TextItem("Bread"));
    core.SetDocument(std::move(page));
    ASSERT_TRUE(core.SetCaret({{}, 0, 2}));
    ASSERT_FALSE(core.styles()->listStyles.empty());
    ASSERT_TRUE(core.ApplyList(0, 0));  // the first of the lists every sheet has: bullets
    QApplication::processEvents();
    int marker = 0;
    while (marker < core.document().count() && core.document().item(marker).kind != richdoc::ItemKind::ListMarker)
      ++marker;
    ASSERT_LT(marker, core.document().count());
    const QColor background = BackgroundOf(view);
    ASSERT_EQ(background.name().toStdString(), "#1b2230");
    const QImage shot = view.viewport()->grab().toImage();
    const QRect box = view.ItemRect({{}, marker, 0}) & shot.rect();
    ASSERT_FALSE(box.isEmpty());
    double strongest = 1;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x)
        strongest = std::max(strongest, testing::Contrast(shot.pixelColor(x, y), background));
    EXPECT_GE(strongest, 4.5) << testing::SaveTestScreen(shot, "dark-style-list-marker").toStdString();
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

}  // namespace
}  // namespace vlm
