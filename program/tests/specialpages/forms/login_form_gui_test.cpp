// A login form made in the running program, with either Forms dialog (the
// widget's mini editor or the form builder), on the sample's Home page, whose
// About page is protected by it: after a build, served by PHP's built-in
// server, a user the administrator registered logs in through the built form
// and sees the protected page; a visitor without the password does not.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <regex>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/project_settings.h"
#include "platform/browser/browser_profile.h"
#include "platform/testing/command_output.h"
#include "platform/testing/php_server.h"
#include "platform/testing/site_browser.h"
#include "program/tests/specialpages/visual_forms/form_builder_ok.h"
#include "program/tests/support/staged_program.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/tree/web_tree.h"
#include "specialpages/gui/forms/forms_dialog.h"

namespace vlm {
namespace {

constexpr int kLoginPage = 24;      // Home, en/home.html
constexpr int kProtectedPage = 28;  // About us, en/about.php once protected

// The sample with its About page protected by the Home page's login and an
// administrator who registers the users.
void PrepareProject(const std::string& project) {
  std::string table = LoadTextFile(project + "Web.xml");
  const std::string row = "<ROW W_ID=\"" + std::to_string(kProtectedPage) + "\" ";
  const size_t at = table.find(row);
  ASSERT_NE(at, std::string::npos);
  table.insert(at + row.size(), "W_PROTECT=\"TRUE\" ICON=\"" + std::to_string(kLoginPage) + "\" ");
  SaveTextFile(project + "Web.xml", table);
  SaveTextFile(project + "web.ini",
               LoadTextFile(project + "web.ini") + testing::SiteAdministratorSettings("admin", "harbour admin"));
}

void ChooseStartPage(QComboBox* pages, int startPage) {
  const int index = pages->findData(QString::number(startPage));
  ASSERT_GE(index, 0) << "the start page is offered";
  pages->setCurrentIndex(index);
}

// The widget's dialog: the login kind, the start page, OK.
void MakeWithWidgetDialog(QWidget* modal, int startPage) {
  auto* dialog = qobject_cast<Tfrm_forms*>(modal);
  if (dialog == nullptr) return;
  dialog->btn_loginForm->click();
  EXPECT_EQ(dialog->windowTitle(), "Login Form Widget");
  ChooseStartPage(dialog->cmb_startPage, startPage);
  dialog->btn_Ok->click();
  if (dialog->isVisible()) dialog->reject();  // a failed step must not leave the program waiting
}

// The builder's dialog: the login kind, the start page, and OK once the
// builder page is ready.
void MakeWithBuilderDialog(QWidget* modal, int startPage) {
  auto* dialog = qobject_cast<Tfrm_forms_visual*>(modal);
  if (dialog == nullptr) return;
  dialog->btn_ip_login->click();
  EXPECT_EQ(dialog->windowTitle(), "Login Form Widget");
  ChooseStartPage(dialog->cmb_loginpage, startPage);
  testing::BuildInBuilderThenOk(*dialog, "");
}

struct Maker {
  const char* name;
  const char* action;
  void (*make)(QWidget*, int startPage);
  int startPage;        // "0": the page of the form
  const char* landing;  // where a login through the form goes on
};

void PrintTo(const Maker& maker, std::ostream* out) { *out << maker.name; }

class LoginFormGui : public ::testing::TestWithParam<Maker> {};

// The login form of a built page: where it posts (below the page's folder)
// and the names of its fields.
struct BuiltForm {
  std::string action;
  std::vector<std::string> fields;
};

BuiltForm LoginFormIn(const std::string& html) {
  BuiltForm form;
  std::smatch match;
  if (!std::regex_search(html, match, std::regex(R"re(<form[^>]*action="([^"]*)")re"))) return form;
  form.action = match[1];
  const std::string rest = match.suffix();
  const std::string body = rest.substr(0, rest.find("</form>"));
  const std::regex input(R"re(<input[^>]*name="([^"]*)")re");
  for (std::sregex_iterator it(body.begin(), body.end(), input), end; it != end; ++it) form.fields.push_back((*it)[1]);
  return form;
}

TEST_P(LoginFormGui, ARegisteredUserLogsInThroughTheBuiltFormAndSeesTheProtectedPage) {
  browser::PrepareBrowserEngine();
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  std::filesystem::copy(std::string(VLM_SHIPPED_FOLDER) + "plugins", program.App() + "plugins");
  std::filesystem::copy(std::string(VLM_SHIPPED_FOLDER) + "dll", program.App() + "dll");
  const std::string project = program.App() + "data/demo/";
  PrepareProject(project);
  std::string marker;
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    ASSERT_NE(MainWebTree(), nullptr);
    MainWebTree()->SelectPageById(kLoginPage);
    QApplication::processEvents();
    auto* waitForDialog = new QTimer(&window);
    QObject::connect(waitForDialog, &QTimer::timeout, [waitForDialog] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) return;
      waitForDialog->stop();
      GetParam().make(modal, GetParam().startPage);
    });
    waitForDialog->start(20);
    QAction* form = window.findChild<QAction*>(GetParam().action);
    ASSERT_NE(form, nullptr);
    form->trigger();
    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);

  const std::string web = project + "web/";
  const std::string loginPage = LoadTextFile(web + "en/home.html");
  const BuiltForm form = LoginFormIn(loginPage);
  const int startPage = GetParam().startPage == 0 ? kLoginPage : GetParam().startPage;
  EXPECT_EQ(form.action, "../documents/centraladmin.php?pageid=" + std::to_string(startPage)) << loginPage;
  EXPECT_NE(std::find(form.fields.begin(), form.fields.end(), "pv_username"), form.fields.end()) << loginPage;
  EXPECT_NE(std::find(form.fields.begin(), form.fields.end(), "pv_password"), form.fields.end()) << loginPage;
  EXPECT_NE(std::find(form.fields.begin(), form.fields.end(), "csrf"), form.fields.end()) << loginPage;
  const testing::CommandResult tidy = testing::RunCommand("tidy -e -q '" + web + "en/home.html'");
  EXPECT_LT(tidy.exitCode, 2) << tidy.output;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(web)) {
    if (entry.path().extension() != ".php") continue;
    const testing::CommandResult lint = testing::RunCommand("php -l '" + entry.path().string() + "'");
    EXPECT_EQ(lint.exitCode, 0) << lint.output;
  }

  testing::PhpServer server(web, "");
  const std::string jars = program.root.path();
  const std::string console = "/documents/centraladmin.php";
  testing::SiteBrowser admin(server.Url(""), jars + "admin");
  admin.Post(
      console + "?action=login",
      {{"username", "admin"}, {"password", "harbour admin"}, {"csrf", testing::CsrfTokenIn(admin.Get(console).body)}});
  admin.Post(console, {{"ca_do", "adduser"},
                       {"username", "rider"},
                       {"password", "pedal power"},
                       {"pages[]", std::to_string(kLoginPage)},
                       {"csrf", testing::CsrfTokenIn(admin.Get(console).body)}});
  ASSERT_TRUE(Contains(admin.Get(console).body, "rider")) << "the administrator registered the user";

  // The form's address is relative to the page that holds it.
  const std::string post = "/" + std::string(form.action.starts_with("../") ? form.action.substr(3) : form.action);
  const std::string page = "/en/about.php";
  // The form's script fills its token from the address it posts to.
  const std::string tokenAddress = post.substr(0, post.find('?')) + "?process=csrf";
  testing::SiteBrowser stranger(server.Url(""), jars + "stranger");
  EXPECT_EQ(stranger.Get(page).location, "../en/home.html") << "the protected page sends visitors to its login";
  EXPECT_EQ(
      stranger
          .Post(post, {{"pv_username", "rider"}, {"pv_password", "wrong"}, {"csrf", stranger.Get(tokenAddress).body}})
          .status,
      403);
  EXPECT_EQ(stranger.Get(page).status, 302);

  testing::SiteBrowser rider(server.Url(""), jars + "rider");
  const testing::HttpAnswer loggedIn = rider.Post(
      post, {{"pv_username", "rider"}, {"pv_password", "pedal power"}, {"csrf", rider.Get(tokenAddress).body}});
  EXPECT_EQ(loggedIn.status, 302) << loggedIn.body;
  EXPECT_EQ(loggedIn.location, GetParam().landing) << "the login goes on to the start page chosen in the dialog";
  const testing::HttpAnswer shown = rider.Get(page);
  EXPECT_EQ(shown.status, 200);
  EXPECT_TRUE(Contains(shown.body, "three mechanics work in the old boat shed")) << shown.body;
  EXPECT_EQ(testing::AnswerTidyErrors(shown.body), "");
}

INSTANTIATE_TEST_SUITE_P(
    FormsDialogs, LoginFormGui,
    ::testing::Values(Maker{"Widget", "actWidget_forms", MakeWithWidgetDialog, kProtectedPage, "../en/about.php"},
                      Maker{"Builder", "actWidget_visualforms", MakeWithBuilderDialog, 0, "../en/home.html"}),
    [](const ::testing::TestParamInfo<Maker>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vlm
