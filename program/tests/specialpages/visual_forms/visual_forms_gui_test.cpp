// A newsletter form made in the form builder of the running program: chosen
// from Widgets ▸ Forms, a field added in the builder page, Ok; the layout and
// the marker are stored, and after a build a subscription posted through
// PHP's built-in server reaches the newsletter handler.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QTimer>
#include <filesystem>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/testing/gui/gui_app.h"
#include "platform/browser/browser_profile.h"
#include "platform/browser/browser_view.h"
#include "platform/testing/command_output.h"
#include "platform/testing/php_server.h"
#include "platform/testing/site_browser.h"
#include "program/tests/specialpages/visual_forms/form_builder_ok.h"
#include "program/tests/support/staged_program.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/settings/web_ini.h"
#include "site/core/tree/web_tree.h"
#include "specialpages/gui/visual_forms/visual_forms_dialog.h"

namespace vlm {
namespace {

TEST(VisualFormsGui, ANewsletterFormFromTheBuilderTakesSubscriptions) {
  browser::PrepareBrowserEngine();
  testing::GuiApplication();
  // With true, the built program folder's webtemplates, install, presets and patterns are linked
  // in, which gives the build the site's back-end. The plugins are not among those links, so the
  // next line copies them; without the recursive option that copy takes the files directly in the
  // folder and no subfolders.
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  std::filesystem::copy(std::string(VLM_SHIPPED_FOLDER) + "plugins", program.App() + "plugins");
  const std::string project = program.App() + "data/demo/";
  // Number and marker are filled in by the callbacks and read after the run, when the window is
  // closed; a number still 0 means the dialog was never reached.
  int number = 0;
  std::string marker;
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    ASSERT_NE(MainWebTree(), nullptr);
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    WebIni()->COMPANYURL = "https://www.example.com/";
    // The timer has to run before the action is triggered: the modal dialog holds up the code
    // after the trigger, so the form is filled in from the timer's ticks.
    auto* waitForDialog = new QTimer(&window);
    QObject::connect(waitForDialog, &QTimer::timeout, [&, waitForDialog] {
      auto* dialog = qobject_cast<Tfrm_forms_visual*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      // Without this stop the next tick, 20 ms later, would find the same dialog and start on it
      // again.
      waitForDialog->stop();
      EXPECT_TRUE(dialog->panel_selecttype->isVisible()) << "a new form asks for its kind first";
      dialog->btn_ip_newsletter->click();
      EXPECT_EQ(dialog->windowTitle(), "Newsletter Form Widget");
      number = dialog->FormNumber();
      // The marker is taken while the dialog still exists; a cancelled dialog leaves it empty, and
      // the prefix check below then fails.
      QObject::connect(dialog, &QDialog::accepted, [&, dialog] { marker = dialog->Result(); });
      // This returns at once. The script runs when the page has defined add_field, and Ok is
      // clicked from the script's own callback, so the field is in the form before the dialog
      // closes.
      testing::BuildInBuilderThenOk(*dialog,
                                    "add_field('text','city','City',true);"
                                    "document.getElementById('fNotifyEmail').value='owner@example.com';");
    });
    waitForDialog->start(20);
    QAction* form = window.findChild<QAction*>("actWidget_visualforms");
    ASSERT_NE(form, nullptr);
    // Written before the dialog opens, so a builder that wrote its own text styles would show in
    // the comparison, which expects the text back with a line end added.
    SaveTextFile(project + "web/documents/textstyles_nf.css", "/* the site's own */");
    form->trigger();
    EXPECT_EQ(LoadTextFile(project + "web/documents/textstyles_nf.css"), "/* the site's own */\r\n")
        << "the builder leaves the site's text styles alone";
    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);

  // A fatal check, since the names of the layout, the script and the subscriber file are all put
  // together from this number.
  ASSERT_GT(number, 0);
  // Percent-encoded, mode%3D%2D2 reads mode=-2.
  EXPECT_TRUE(marker.starts_with("%VISUALFORMS&type=PLUGIN&ImageName=forms.gif&settings=mode%3D%2D2")) << marker;
  const std::string layout = LoadTextFile(project + "forms/" + std::to_string(number) + ".html");
  EXPECT_TRUE(Contains(layout, "name=\"city\"")) << "the builder's field is stored: " << layout;
  EXPECT_FALSE(Contains(layout, "draggable")) << "nothing of the builder's own stays in the layout";

  const std::string web = project + "web/";
  // For form number 1 this is newsletter_ne1.php, and the subscriber file below is
  // ne1_unconfirmed_sub.vlm.php.
  const std::string script = "newsletter_ne" + std::to_string(number) + ".php";
  const std::string html = LoadTextFile(web + "index.html");
  EXPECT_TRUE(Contains(html, "action=\"" + script + "?action=subscribe\"")) << html;
  EXPECT_TRUE(Contains(html, "name=\"city\""));
  const testing::CommandResult tidy = testing::RunCommand("tidy -e -q '" + web + "index.html'");
  // Tidy exits with 1 for warnings and 2 for errors, so warnings pass.
  EXPECT_LT(tidy.exitCode, 2) << tidy.output;
  ASSERT_TRUE(std::filesystem::exists(web + script));

  const std::string mails = program.root.path() + "mails.txt";
  // PHP's mail() pipes each message into sendmail_path; with cat appending to a file, the mail can
  // be read back here and is not sent.
  testing::PhpServer server(web, "", {.settings = {"sendmail_path=cat >> '" + mails + "'"}});
  testing::SiteBrowser visitor(server.Url(""), program.root.path() + "jar");
  visitor.Post("/" + script + "?action=subscribe",
               {{"name", "Ann Rider"}, {"email", "ann@example.com"}, {"city", "Ghent"}});
  const std::string stored = LoadTextFile(web + "vlm_data/ne" + std::to_string(number) + "_unconfirmed_sub.vlm.php");
  EXPECT_TRUE(Contains(stored, "ann@example.com")) << stored;
  EXPECT_TRUE(Contains(testing::ReadFileBytes(mails), "ann@example.com")) << "the confirmation mail went out";
}

}  // namespace
}  // namespace vlm
