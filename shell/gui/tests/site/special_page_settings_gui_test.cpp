// The special page settings tab in the running program: a calendar page
// added with "New Page" shows its settings tab beside the page tabs, its
// default view and a layout preset chosen there reach the built calendar,
// and a plain page takes the tab away again.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <filesystem>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/testing/gui/gui_app.h"
#include "platform/dataset/dataset.h"
#include "platform/testing/command_output.h"
#include "platform/testing/php_server.h"
#include "platform/testing/site_browser.h"
#include "properties/gui/presets/preset_bar.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/ribbon_bar.h"
#include "shell/program/run_vellomar.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/web_tree.h"
#include "site/gui/dialogs/new_page_dialog.h"
#include "specialpages/gui/layouts/calendar_layout_dialog.h"
#include "shell/gui/tests/staged_program.h"

namespace vlm {
namespace {

// Runs Fill on the next modal dialog of type Dialog once its own loop runs.
template <class Dialog, class Fill>
void WhenModalOpens(QObject* owner, Fill fill) {
  // A modal dialog blocks the call that opens it, so callers arm this first and the timer ticks
  // inside the dialog's own event loop. Until a Dialog is the active modal widget it polls again
  // every 20 ms; the owner deletes the timer if that never happens.
  auto* wait = new QTimer(owner);
  QObject::connect(wait, &QTimer::timeout, [wait, fill] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    // Stopped before fill runs, because fill may spin the event loop and a further tick would then
    // enter it a second time.
    wait->stop();
    wait->deleteLater();
    fill(dialog);
    if (dialog->isVisible()) dialog->reject();  // a failed step must not leave the program waiting
  });
  wait->start(20);
}

TEST(SpecialPageSettingsGui, ACalendarsSettingsTabReachesTheBuiltCalendar) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  const std::string project = program.App() + "data/demo/";
  int calendarId = 0;
  std::string script;

  ProgramOptions options;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    struct CloseAtEnd {
      MainWindow& window;
      ~CloseAtEnd() { window.close(); }  // also when a step fails
    } closeAtEnd{window};
    RibbonBar& ribbon = window.Ribbon();
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    // Without a special page the template tab sits at index 3. The calendar's tab comes in before
    // it at index 2, so it is expected at 3 + 1 = 4, and back at 3 once a plain page is selected.
    EXPECT_EQ(ribbon.PageCaption(3), "Project Template");
    WhenModalOpens<Tfrm_web_newpage>(&window, [](Tfrm_web_newpage* dialog) {
      const int calendar = dialog->cmb_pagetype->findText("Calendar");
      ASSERT_GE(calendar, 0);
      dialog->cmb_pagetype->setCurrentIndex(calendar);
      // Qt sends activated and textEdited for user input only, not for setCurrentIndex or setText,
      // so both are emitted by hand to make the dialog react.
      emit dialog->cmb_pagetype->activated(calendar);
      dialog->ed_menuName->setText("Rides");
      emit dialog->ed_menuName->textEdited("Rides");
      dialog->btn_Ok->click();
    });
    // New Page offers calendars to database sites; the site is built without one.
    WebIni()->MYSQL_ENABLED = true;
    window.findChild<QAction*>("action_file_add")->trigger();
    // The modal dialog holds trigger() until it closes, so the flag is on just while New Page is
    // being filled in.
    WebIni()->MYSQL_ENABLED = false;
    Dataset& pages = dm().tabWeb;
    ASSERT_EQ(pages.FieldByName("W_PAGETYPE").AsInteger(), 136) << "the new page is current";
    calendarId = pages.FieldByName("W_ID").AsInteger();
    // Taken while the new page's row is current: the index page is selected again further down,
    // and the path is needed for the request after the program has ended.
    script = GetPageScriptFolder(pages, true) + GetPageLinkFileName(pages, &dm().tabWeb_clone);
    QApplication::processEvents();

    ASSERT_EQ(ribbon.PageCaption(2), "Calendar Settings");
    EXPECT_EQ(ribbon.PageCaption(4), "Project Template");
    QWidget* tab = ribbon.Page("Calendar Settings");
    auto* view = tab->findChild<QComboBox*>("cmb_defaultView");
    ASSERT_NE(view, nullptr);
    const int week = view->findText("Week");
    view->setCurrentIndex(week);
    emit view->activated(week);
    EXPECT_FALSE(tab->findChild<QLineEdit*>("ed_calendar_email")->text().isEmpty()) << "the project's address";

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
      // Clicked last, since it closes the dialog whose working settings, parts and preview file
      // are checked above.
      dialog->btn_Ok->click();
    });
    tab->findChild<QToolButton*>("btn_calcolors")->click();

    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    EXPECT_EQ(ribbon.Page("Calendar Settings"), nullptr);
    EXPECT_EQ(ribbon.PageCaption(3), "Project Template");
    window.Action("actBuild")->trigger();
    QApplication::processEvents();
  };
  ASSERT_EQ(RunVellomar(options), 0);
  // An ASSERT inside the callback leaves only the callback, so an id still at 0 shows that the new
  // page was never reached.
  ASSERT_NE(calendarId, 0);

  // The build tool runs after the program has ended, so it works from what was saved to the
  // project folder.
  const std::string build = std::string("VELLOMAR_HOME='") + program.App() + "' " + VLM_BUILD_TOOL + " '" + project +
                            "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(build.c_str()), 0);
  const std::string id = std::to_string(calendarId);
  const std::string settings = LoadTextFile(project + "sp2.ini");
  // Only this page's block is cut out, so that another page's DEFVIEW cannot satisfy the check.
  // The closing bracket in the search text keeps id 12 from matching 123, and the line end after
  // DEFVIEW=7, the stored form of "Week", rules out a value such as 70.
  const size_t block = settings.find("<ID:" + id + ">");
  ASSERT_NE(block, std::string::npos) << settings;
  const std::string own = settings.substr(block, settings.find("</ID:" + id + ">", block) - block);
  EXPECT_TRUE(Contains(own, ">DEFVIEW=7\r\n")) << own;
  const std::string css = LoadTextFile(project + "web/vlm_calendar/" + id + "_cal_textstyles.css");
  EXPECT_TRUE(Contains(css, "background: #EBF4FF;")) << css;
  EXPECT_FALSE(std::filesystem::exists(project + "web/documents/nfx.html"));
  EXPECT_FALSE(std::filesystem::exists(project + "web/documents/cal.css"));

  // Fetched through a PHP server so that the checks see the page's output, not its source.
  testing::PhpServer server(project + "web/");
  testing::SiteBrowser visitor(server.Url(""), program.root.path() + "jar");
  const testing::HttpAnswer shown = visitor.Get("/" + script);
  EXPECT_EQ(shown.status, 200);
  const std::string answer = program.root.Write("calendar.html", shown.body);
  const testing::CommandResult tidy = testing::RunCommand("tidy -e -q '" + answer + "'");
  // tidy exits with 1 for warnings and 2 for errors, so warnings alone pass.
  EXPECT_LT(tidy.exitCode, 2) << tidy.output;
}

}  // namespace
}  // namespace vlm
