// A request form widget inserted with Shift + Widgets ▸ Forms in the running
// program: the type chosen in the Forms dialog, the notification address
// set, OK; the built page holds the form, and a visitor's post through PHP's
// built-in server sends one mail with the values.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/testing/gui/gui_app.h"
#include "platform/testing/command_output.h"
#include "platform/testing/php_server.h"
#include "platform/testing/site_browser.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/settings/web_ini.h"
#include "site/core/tree/web_tree.h"
#include "specialpages/gui/forms/forms_dialog.h"
#include "specialpages/gui/palette/fields_palette.h"
#include "program/tests/support/staged_program.h"

namespace vlm {
namespace {

// All work in the program happens inside afterFirstShowing, which RunVellomar calls while the
// window is up; the built files and the mail are checked after it returns. The callback captures
// by reference, so widgetId carries the dialog's number out to those later checks. An ASSERT in a
// lambda leaves only that lambda, not the test.
TEST(FormsWidgetGui, ARequestFormFromTheWidgetsMenuMailsItsPostedValues) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  std::filesystem::copy(std::string(VLM_SHIPPED_FOLDER) + "plugins", program.App() + "plugins");
  std::filesystem::copy(std::string(VLM_SHIPPED_FOLDER) + "dll", program.App() + "dll");
  const std::string project = program.App() + "data/demo/";
  int widgetId = 0;
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    ASSERT_NE(MainWebTree(), nullptr);
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    // The dialog is modal, so triggering its action does not return until it closes. A timer,
    // started before the trigger, fires in the dialog's own event loop and fills it in from there.
    auto* waitForDialog = new QTimer(&window);
    QObject::connect(waitForDialog, &QTimer::timeout, [&, waitForDialog] {
      auto* dialog = qobject_cast<Tfrm_forms*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      // Stopped before the first click, so that a later tick cannot start the same steps again on
      // the open dialog.
      waitForDialog->stop();
      EXPECT_TRUE(dialog->GroupBox2->isVisible()) << "a new widget asks for its type first";
      dialog->btn_requestForm->click();
      EXPECT_EQ(dialog->windowTitle(), "Request Form Widget");
      // The palette beside the layout lists the request form's fields.
      auto* palette = dialog->findChild<Tfrm_FieldsWeb*>();
      ASSERT_NE(palette, nullptr);
      EXPECT_EQ(palette->PageType(), -1);
      // Rows are looked up by name or code, not by a fixed position. The index in Items() is used
      // as the list row, so both must keep the same order; -1 means not found and stops the steps
      // before item() is asked for it.
      int agree = -1;
      for (size_t i = 0; i < palette->Items().size(); ++i)
        if (palette->Items()[i].name == "agree") agree = static_cast<int>(i);
      ASSERT_GE(agree, 0);
      palette->lb_fields->setCurrentRow(agree);
      emit palette->lb_fields->itemDoubleClicked(palette->lb_fields->item(agree));
      int day = -1;
      for (size_t i = 0; i < palette->Items().size(); ++i)
        if (palette->Items()[i].code == 243) day = static_cast<int>(i);
      ASSERT_GE(day, 0);
      // Selecting the row is what brings up the format box, so it comes before the check and
      // before the format is set.
      palette->lb_fields->setCurrentRow(day);
      ASSERT_TRUE(palette->cmb_calendar_format->isVisibleTo(palette)) << "a date picker offers its format";
      // The format has to be chosen before the double click, because the insert takes it along;
      // the built page must then hold dateFormat:'yy-mm-dd'.
      palette->cmb_calendar_format->setCurrentText("yy-mm-dd");
      emit palette->lb_fields->itemDoubleClicked(palette->lb_fields->item(day));
      dialog->ed_requestEmail->setText("owner@example.com");
      dialog->ed_formId->setText("9contact");
      // The refused OK leaves the dialog open with its other entries, so only the id is replaced
      // before the second try.
      dialog->btn_Ok->click();
      EXPECT_TRUE(dialog->isVisible()) << "an id starting with a digit is refused";
      dialog->ed_formId->setText("contact");
      // Read while the dialog is still open, before the OK that is expected to close it.
      widgetId = dialog->WidgetId();
      dialog->btn_Ok->click();
      if (dialog->isVisible()) dialog->reject();  // a failed step must not leave the program waiting
    });
    waitForDialog->start(20);
    QAction* forms = window.findChild<QAction*>("actWidget_forms");
    ASSERT_NE(forms, nullptr);
    // Returns only once the timer's steps have closed the dialog, so widgetId is set by the next
    // line.
    forms->trigger();
    ASSERT_GT(widgetId, 0);
    EXPECT_EQ(WebIni()->FORMS_ID, widgetId) << "the project's widget counter moved on";
    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);

  const std::string id = std::to_string(widgetId);
  EXPECT_TRUE(std::filesystem::exists(project + "forms/" + id + ".rvf"));
  const std::string web = project + "web/";
  const std::string html = LoadTextFile(web + "index.html");
  // The script's name joins the id of the page that holds the form and the form id typed in the
  // dialog, so changing either changes the address the form posts to.
  const std::string script = "vlmmail_" + std::to_string(testing::kSampleIndexPageId) + "_contact.php";
  EXPECT_TRUE(Contains(html, "<div class=\"request_form\" id=\"div_contact\"")) << html;
  EXPECT_TRUE(Contains(html, "action=\"" + script + "\"")) << html;
  EXPECT_FALSE(Contains(html, "FORM_BODY"));
  EXPECT_TRUE(Contains(html, "name=\"agree\"")) << "the check box taken from the palette";
  EXPECT_TRUE(Contains(html, "dateFormat:'yy-mm-dd'")) << "the date picker in the format chosen in the palette";
  // Tidy exits with 1 for warnings and 2 for errors, so warnings pass.
  const testing::CommandResult tidy = testing::RunCommand("tidy -e -q '" + web + "index.html'");
  EXPECT_LT(tidy.exitCode, 2) << tidy.output;
  ASSERT_TRUE(std::filesystem::exists(web + script));

  const std::string mails = program.root.path() + "mails.txt";
  // PHP's mail() pipes each message into this command, which appends it to a file; nothing leaves
  // the machine and every mail stays there to be counted.
  testing::PhpServer server(web, "", {.settings = {"sendmail_path=cat >> '" + mails + "'"}});
  testing::SiteBrowser visitor(server.Url(""), program.root.path() + "jar");
  visitor.Post("/" + script, {{"name", "Ann Rider"}, {"email", "ann@example.com"}, {"message", "Two wheels, please"}});
  const std::string sent = testing::ReadFileBytes(mails);
  EXPECT_TRUE(Contains(sent, "owner@example.com")) << sent;
  EXPECT_TRUE(Contains(sent, "Two wheels, please")) << sent;
  // The first and last hit differ as soon as a second mail to the owner is appended to the file.
  EXPECT_EQ(sent.find("To: owner@example.com"), sent.rfind("To: owner@example.com")) << "one mail";
}

}  // namespace
}  // namespace vlm
