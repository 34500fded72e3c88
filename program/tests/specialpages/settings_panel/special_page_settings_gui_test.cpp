// The special page settings tab in the running program: a calendar page
// added with "New Page" shows its settings tab beside the page tabs, its
// default view and a layout preset chosen there reach the built calendar,
// and a plain page takes the tab away again; a photoblog's layout designed
// on its built page reaches its style sheet.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <filesystem>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/testing/gui/gui_app.h"
#include "platform/dataset/dataset.h"
#include "platform/testing/command_output.h"
#include "platform/testing/php_server.h"
#include "platform/testing/site_browser.h"
#include "properties/gui/panels/box_sides_group.h"
#include "properties/gui/presets/preset_bar.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/ribbon_bar.h"
#include "program/gui/run_vellomar.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/web_tree.h"
#include "specialpages/gui/layouts/calendar_layout_dialog.h"
#include "specialpages/gui/layouts/photoblog_layout_dialog.h"
#include "program/tests/site/dialogs/new_page_steps.h"
#include "program/tests/support/staged_program.h"

namespace vlm {
namespace {

// Runs Fill on the next modal dialog of type Dialog once its own loop runs.
template <class Dialog, class Fill>
void WhenModalOpens(QObject* owner, Fill fill) {
  // Call this before the click that opens the dialog, because a modal dialog's loop holds that
  // click until the dialog closes. The timer belongs to the owner, so it is destroyed with it if
  // the dialog never opens.
  auto* wait = new QTimer(owner);
  QObject::connect(wait, &QTimer::timeout, [wait, fill] {
    // The cast gives null both while no modal widget is up and while one of another type is, so
    // the timer keeps polling until the wanted dialog is the active one.
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    // Stopping comes before the fill: the fill may process events, and a timer still running could
    // then start it a second time on the same dialog. The timer is emitting its signal at this
    // moment, so it is deleted later and not here.
    wait->stop();
    wait->deleteLater();
    // An ASSERT that fails inside the fill returns from the fill alone, so the line after this one
    // still runs.
    fill(dialog);
    if (dialog->isVisible()) dialog->reject();  // a failed step must not leave the program waiting
  });
  wait->start(20);
}

// Closes the window when the steps end, also when one fails.
struct CloseAtEnd {
  MainWindow& window;
  // The ASSERT macros return from the lambda that holds the steps, and this destructor runs on
  // that path too. Each test declares the guard first in its lambda, so the window closes after
  // the later locals are gone.
  ~CloseAtEnd() { window.close(); }
};

// Puts the page table on the page of Type added last (the highest id); its
// id, 0 when there is none.
int LocateNewestPageOfType(int type) {
  // This is the program's own page table, not a copy, so moving its cursor changes the current
  // page that later calls read.
  Dataset& pages = dm().tabWeb;
  int id = 0;
  // The rows need not stand in id order, so all of them are read and the highest matching id wins:
  // ids 31 and 40 of the type give 40.
  for (pages.First(); !pages.Eof(); pages.Next())
    if (pages.FieldByName("W_PAGETYPE").AsInteger() == type) id = std::max(id, pages.FieldByName("W_ID").AsInteger());
  // The walk leaves the cursor past the last row. Callers read the found page's fields or build
  // its script name straight afterwards, so the cursor has to be put back on it. With no match it
  // stays at the end.
  if (id != 0) LocatePage(pages, id);
  return id;
}

// Builds the project with vlm-build; the page's block of sp2.ini afterwards.
std::string BuildAndReadBlock(const testing::StagedProgram& program, const std::string& project, int pageId) {
  // The variable is set for this one command only. The tool's output is discarded, so a failed
  // build shows up here only as a nonzero exit status.
  const std::string build =
      std::string("VELLOMAR_HOME='") + program.App() + "' " + VLM_BUILD_TOOL + " '" + project + "' >/dev/null 2>&1";
  EXPECT_EQ(std::system(build.c_str()), 0);
  const std::string id = std::to_string(pageId);
  const std::string settings = LoadTextFile(project + "sp2.ini");
  // The closing bracket is part of the search, so page 12 does not match the block of page 120.
  const size_t block = settings.find("<ID:" + id + ">");
  EXPECT_NE(block, std::string::npos) << settings;
  // The text runs from the opening tag up to, but without, the closing one. A missing block gives
  // an empty string, which makes a caller's search for a setting fail as well.
  return block == std::string::npos ? std::string()
                                    : settings.substr(block, settings.find("</ID:" + id + ">", block) - block);
}

// The page's script as a visitor gets it is valid HTML.
void ExpectServedPageTidy(const testing::StagedProgram& program, const std::string& project,
                          const std::string& script) {
  testing::PhpServer server(project + "web/");
  testing::SiteBrowser visitor(server.Url(""), program.root.path() + "jar");
  // The page is fetched through PHP, so tidy judges the generated HTML and not the script's
  // source.
  const testing::HttpAnswer shown = visitor.Get("/" + script);
  EXPECT_EQ(shown.status, 200);
  const std::string answer = program.root.Write("served.html", shown.body);
  const testing::CommandResult tidy = testing::RunCommand("tidy -e -q '" + answer + "'");
  // Tidy exits with 1 for warnings and 2 for errors, so warnings alone pass.
  EXPECT_LT(tidy.exitCode, 2) << tidy.output;
}

TEST(SpecialPageSettingsGui, ACalendarsSettingsTabReachesTheBuiltCalendar) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  const std::string project = program.App() + "data/demo/";
  // Filled in by the steps inside the running program. A failed ASSERT there leaves only the
  // lambda and not the test, so a value still 0 after the run tells that the steps stopped early.
  int calendarId = 0;
  std::string script;

  ProgramOptions options;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    CloseAtEnd closeAtEnd{window};
    RibbonBar& ribbon = window.Ribbon();
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    EXPECT_EQ(ribbon.PageCaption(3), "Project Template");
    testing::AddDatabaseKindWithNewPage(window, "Calendar", "Rides");
    Dataset& pages = dm().tabWeb;
    ASSERT_EQ(pages.FieldByName("W_PAGETYPE").AsInteger(), 136) << "the new page is current";
    calendarId = pages.FieldByName("W_ID").AsInteger();
    // Both calls work from the table's current row, so the name is taken while the calendar is
    // still the current page.
    script = GetPageScriptFolder(pages, true) + GetPageLinkFileName(pages, &dm().tabWeb_clone);
    QApplication::processEvents();

    ASSERT_EQ(ribbon.PageCaption(2), "Calendar Settings");
    // The settings tab was put in at index 2, which moves Project Template from 3 to 4. Once a
    // plain page is selected it is back at 3.
    EXPECT_EQ(ribbon.PageCaption(4), "Project Template");
    QWidget* tab = ribbon.Page("Calendar Settings");
    auto* view = tab->findChild<QComboBox*>("cmb_defaultView");
    ASSERT_NE(view, nullptr);
    const int week = view->findText("Week");
    view->setCurrentIndex(week);
    // Qt emits activated only when a user picks an entry, not from setCurrentIndex, so the test
    // emits it to stand for the user's choice.
    emit view->activated(week);
    EXPECT_FALSE(tab->findChild<QLineEdit*>("ed_calendar_email")->text().isEmpty()) << "the project's address";

    // Only registers the steps; they run during the click on btn_calcolors below.
    WhenModalOpens<CalendarLayoutDialog>(&window, [](CalendarLayoutDialog* dialog) {
      QComboBox* presets = dialog->presets->cmb_presets;
      const int preset = presets->findText("blue_rows");
      ASSERT_GE(preset, 0);
      presets->setCurrentIndex(preset);
      emit presets->activated(preset);
      EXPECT_EQ(dialog->Working().td_padding, 4);
      dialog->OpenPart("details");  // a part link of the sample
      EXPECT_TRUE(dialog->gr_height->isVisibleTo(dialog));
      EXPECT_TRUE(std::filesystem::exists(dialog->PreviewFile()));
      dialog->btn_Ok->click();
    });
    tab->findChild<QToolButton*>("btn_calcolors")->click();

    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    // The ribbon follows the selection once the window has handled it, which
    // on a busy machine takes more than one pass of the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ribbon.Page("Calendar Settings") == nullptr; }, 10000));
    EXPECT_EQ(ribbon.PageCaption(3), "Project Template");
    window.Action("actBuild")->trigger();
    QApplication::processEvents();
  };
  ASSERT_EQ(RunVellomar(options), 0);
  ASSERT_NE(calendarId, 0);

  const std::string own = BuildAndReadBlock(program, project, calendarId);
  const std::string id = std::to_string(calendarId);
  // The line end is part of the search, so a value such as 70 would not pass for 7.
  EXPECT_TRUE(Contains(own, ">DEFVIEW=7\r\n")) << own;
  const std::string css = LoadTextFile(project + "web/vlm_calendar/" + id + "_cal_textstyles.css");
  EXPECT_TRUE(Contains(css, "background: #EBF4FF;")) << css;
  // The layout dialog's working files must not stay behind in the site's documents folder.
  EXPECT_FALSE(std::filesystem::exists(project + "web/documents/nfx.html"));
  EXPECT_FALSE(std::filesystem::exists(project + "web/documents/cal.css"));

  ExpectServedPageTidy(program, project, script);
}

TEST(SpecialPageSettingsGui, APhotoblogsLayoutIsDesignedOnItsBuiltPageAndReachesItsStyleSheet) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  const std::string project = program.App() + "data/demo/";
  int photoblogId = 0;
  std::string script;

  ProgramOptions options;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    CloseAtEnd closeAtEnd{window};
    RibbonBar& ribbon = window.Ribbon();
    testing::AddDatabaseKindWithNewPage(window, "PhotoBlog", "Photos");
    Dataset& pages = dm().tabWeb;
    ASSERT_EQ(pages.FieldByName("W_PAGETYPE").AsInteger(), 150) << "its view page, added after it, is current";
    // The view page is current after New Page, so the table is moved back to the photoblog. The
    // script name below depends on that.
    photoblogId = LocateNewestPageOfType(138);
    ASSERT_NE(photoblogId, 0);
    script = GetPageScriptFolder(pages, true) + GetPageLinkFileName(pages, &dm().tabWeb_clone);
    // The layout is designed on what the last build wrote for the page.
    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    MainWebTree()->SelectPageById(photoblogId);
    QApplication::processEvents();
    ASSERT_EQ(ribbon.PageCaption(2), "Photoblog Settings");
    QWidget* tab = ribbon.Page("Photoblog Settings");

    // Capturing by reference works because the dialog opens and closes within the click below,
    // while these locals still exist.
    WhenModalOpens<PhotoblogLayoutDialog>(&window, [&](PhotoblogLayoutDialog* dialog) {
      EXPECT_EQ(dialog->windowTitle(), "Photoblog Layout");
      const std::string preview = dialog->PreviewFile();
      const std::string css = project + "web/documents/cal.css";
      ASSERT_TRUE(std::filesystem::exists(preview));
      EXPECT_TRUE(std::filesystem::exists(css));
      // The preview is loaded again for each check, because switching the view and editing the
      // layout change what the file holds.
      EXPECT_TRUE(Contains(LoadTextFile(preview), "Front page</b>")) << "the front view first";
      EXPECT_TRUE(Contains(LoadTextFile(preview), "Pictures and the stories behind them"))
          << "the page as the last build wrote it";
      EXPECT_TRUE(Contains(LoadTextFile(preview), "pblogimage1.jpg")) << "the sample entry's photo";
      dialog->SwitchView();
      EXPECT_TRUE(Contains(LoadTextFile(preview), "Archive page</b>"));

      dialog->btn_settings->click();  // Edit Layout: bubbles and part links
      EXPECT_TRUE(Contains(LoadTextFile(preview), "?action=thumbbox")) << LoadTextFile(preview);
      // The parts opened here cover three cases: thumbbox offers width and height, fullwrapper a
      // width only, and day2 neither size nor margin.
      dialog->OpenPart("thumbbox");
      EXPECT_TRUE(dialog->group_size->isVisibleTo(dialog));
      EXPECT_TRUE(dialog->ed_size_height->isVisibleTo(dialog));
      dialog->OpenPart("fullwrapper");
      EXPECT_TRUE(dialog->group_size->isVisibleTo(dialog));
      EXPECT_FALSE(dialog->ed_size_height->isVisibleTo(dialog)) << "an entry has a width only";
      dialog->OpenPart("day2");
      EXPECT_FALSE(dialog->group_size->isVisibleTo(dialog));
      EXPECT_FALSE(dialog->group_margin->isVisibleTo(dialog));

      QComboBox* presets = dialog->presets->cmb_presets;
      const int preset = presets->findText("night");
      ASSERT_GE(preset, 0);
      presets->setCurrentIndex(preset);
      emit presets->activated(preset);
      EXPECT_EQ(dialog->Working().td_padding, 4);
      EXPECT_TRUE(Contains(LoadTextFile(css), "#D69E2E")) << "the preset's look in the sample's sheet";
      // A width typed for the entry body after the preset is kept with it.
      dialog->OpenPart("fullwrapper");
      dialog->ed_sizewidth->setText("500px");
      dialog->btn_Ok->click();
      EXPECT_EQ(dialog->Working().fullwrapper.find("width:500px;") != std::string::npos, true)
          << dialog->Working().fullwrapper;
    });
    tab->findChild<QToolButton*>("btn_pblog_style")->click();
    EXPECT_FALSE(std::filesystem::exists(project + "web/documents/nfx.html"));
    EXPECT_FALSE(std::filesystem::exists(project + "web/documents/cal.css")) << "the sample's sheet goes with it";

    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
  };
  ASSERT_EQ(RunVellomar(options), 0);
  ASSERT_NE(photoblogId, 0);

  const std::string own = BuildAndReadBlock(program, project, photoblogId);
  const std::string id = std::to_string(photoblogId);
  EXPECT_TRUE(Contains(own, "<td_padding>4</td_padding>")) << own;
  const std::string css = LoadTextFile(project + "web/photoblog/" + id + "_photoblog_textstyles.css");
  EXPECT_TRUE(Contains(css, ".pb_fulltitle {font-size:18px;font-weight:bold;color: #F6E05E;}")) << css;
  EXPECT_TRUE(Contains(css, "width:500px;")) << css;

  // PHP's -l option only parses the script, which also covers branches that the single request
  // below does not run.
  const testing::CommandResult lint = testing::RunCommand("php -l '" + project + "web/" + script + "'");
  EXPECT_EQ(lint.exitCode, 0) << lint.output;
  ExpectServedPageTidy(program, project, script);
}

}  // namespace
}  // namespace vlm

namespace vlm {
namespace {

// A blog added with New Page gets its view page; the blog's "Linked to" combo
// lists it, and the choice reaches the built blog, whose view answers at the
// blog's address with the view's name.
TEST(SpecialPageSettingsGui, ABlogLinkedToItsViewPageInItsSettingsTabOpensPostsThere) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  const std::string project = program.App() + "data/demo/";
  int blogId = 0;
  std::string script;

  ProgramOptions options;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    CloseAtEnd closeAtEnd{window};
    testing::AddDatabaseKindWithNewPage(window, "Blog", "News");
    Dataset& pages = dm().tabWeb;
    blogId = LocateNewestPageOfType(137);
    ASSERT_NE(blogId, 0) << "no blog";
    // This must come before the Next call, which moves the cursor from the blog to its view page.
    script = GetPageScriptFolder(pages, true) + GetPageLinkFileName(pages, &dm().tabWeb_clone);
    pages.Next();
    ASSERT_FALSE(pages.Eof());
    EXPECT_EQ(pages.FieldByName("W_PAGETYPE").AsInteger(), 148) << "the view page follows its blog";
    EXPECT_EQ(pages.FieldByName("W_MENUNAME").AsString(), "posts");

    MainWebTree()->SelectPageById(blogId);
    QApplication::processEvents();
    QWidget* tab = window.Ribbon().Page("Blog Settings");
    ASSERT_NE(tab, nullptr);
    auto* linked = tab->findChild<QComboBox*>("cmb_linkedtoview");
    ASSERT_NE(linked, nullptr);
    // The two entries are the empty choice at index 0 and the view page at index 1.
    ASSERT_EQ(linked->count(), 2);
    EXPECT_EQ(linked->itemText(0), "");
    const int view = linked->findText("posts");
    ASSERT_EQ(view, 1);
    // Choosing the empty entry first makes the choice of posts a real change, whichever entry the
    // combo showed at the start.
    linked->setCurrentIndex(0);
    emit linked->activated(0);
    linked->setCurrentIndex(view);
    emit linked->activated(view);
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
  };
  ASSERT_EQ(RunVellomar(options), 0);
  ASSERT_NE(blogId, 0);

  // The line breaks on both sides match the whole line, so a longer name such as posts2 would
  // fail.
  EXPECT_TRUE(Contains(BuildAndReadBlock(program, project, blogId), "\r\nLINKEDTOVIEW=posts\r\n"));
  // Read only after BuildAndReadBlock has run the build tool, so this is the script that build
  // left.
  const std::string built = LoadTextFile(project + "web/" + script);
  EXPECT_TRUE(Contains(built, "$linked_to_view=\"posts\";")) << built;
  EXPECT_TRUE(Contains(built, "\"posts\"=>array(")) << built;
  testing::PhpServer server(project + "web/");
  testing::SiteBrowser visitor(server.Url(""), program.root.path() + "jar");
  const testing::HttpAnswer view = visitor.Get("/" + script + "?posts");
  EXPECT_EQ(view.status, 200);
  // The status alone would not tell the view from the blog's own list, so a sentence expected in
  // the view is looked for.
  EXPECT_TRUE(Contains(view.body, "Every post of the blog in one view.")) << view.body;
}

}  // namespace
}  // namespace vlm
