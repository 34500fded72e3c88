// A page of every special kind added with "New Page" in the running program,
// and a login page made from its shipped layout, built and served by PHP's
// built-in server: each engine's output stands inside the page's content,
// above the template's footer; no page logs a script error; the site search
// lists their scripts; a newsletter page subscribes the address entered in
// its own field; and a visitor logs in through the login page's own form in
// the browser and reaches the page it protects.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QUrl>
#include <QWebEngineProfile>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/project_settings.h"
#include "platform/browser/browser_profile.h"
#include "platform/dataset/dataset.h"
#include "platform/testing/mariadb_server.h"
#include "platform/testing/php_server.h"
#include "platform/testing/site_browser.h"
#include "program/tests/site/dialogs/new_page_steps.h"
#include "program/tests/support/staged_program.h"
#include "program/tests/support/watched_page.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/operations/web_module.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/project/project.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

using testing::WaitForLoad;
using testing::WatchedPage;

constexpr int kAddedLoginPage = 900;     // the login page the test adds
constexpr int kAboutPageProtected = 28;  // About us, en/about.php once protected
constexpr int kEnglishStartPage = 24;    // the login page goes into its language and menu

struct Kind {
  const char* caption;  // in the dialog's kind list
  const char* output;   // what the engine's output begins with
};

const Kind kKinds[] = {
    {"Blog", "<div class=\"entries blog"},
    {"PhotoBlog", "<div class=\"entries photoblog"},
    {"Podcast", "<div class=\"entries podcast"},
    {"Guestbook", "<div class=\"entries guestbook"},
    {"Calendar", "<div class=\"calendar_page"},
    {"Survey", "<form class=\"survey"},
    {"Online Editable Page", "<div class=\"oep_content"},
};

// "New Page" as a user opens it; the page is named after its kind.
void AddPage(MainWindow& window, const char* kind) {
  testing::AddPageWithNewPage(window, kind, QString(kind) + " page");
}

std::string ScriptOfCurrentPage() {
  Dataset& pages = dm().tabWeb;
  return GetPageScriptFolder(pages, true) + GetPageLinkFileName(pages, &dm().tabWeb_clone);
}

// The script of the page AddPage added for Kind: New Page may add further
// pages after it (a photoblog's view page) and leave one of those current.
std::string ScriptOfAddedPage(const char* kind) {
  EXPECT_TRUE(dm().tabWeb.Locate("W_MENUNAME", Value(std::string(kind) + " page"))) << kind;
  return ScriptOfCurrentPage();
}

// The login page with the content of its shipped layout, in the English
// start menu (the index page has no language; a page made with none would
// add a nameless language to the site).
std::string AddLoginPage() {
  Dataset& pages = dm().tabWeb;
  EXPECT_TRUE(pages.Locate("W_ID", Value(kEnglishStartPage)));
  NewPageRequest request;
  request.language = pages.FieldByName("W_LANGUAGE").AsString();
  request.menu = pages.FieldByName("W_CATEGORY").AsString();
  request.name = "Members";
  request.folder = "en";
  request.pageType = 22;
  request.pageId = kAddedLoginPage;
  request.interactive = false;
  EXPECT_EQ(Project()->webModule->CreatePage(request), kAddedLoginPage);
  EXPECT_TRUE(pages.Locate("W_ID", Value(kAddedLoginPage)));
  return ScriptOfCurrentPage();
}

// The About page protected by the login page the test adds; the data kinds
// of New Page are offered on a project that keeps its data in MySQL.
void PrepareProject(const std::string& project, const testing::MariaDbDatabase& database) {
  std::string table = LoadTextFile(project + "Web.xml");
  const std::string row = "<ROW W_ID=\"" + std::to_string(kAboutPageProtected) + "\" ";
  const size_t at = table.find(row);
  ASSERT_NE(at, std::string::npos);
  table.insert(at + row.size(), "W_PROTECT=\"TRUE\" ICON=\"" + std::to_string(kAddedLoginPage) + "\" ");
  SaveTextFile(project + "Web.xml", table);
  SaveTextFile(project + "web.ini", LoadTextFile(project + "web.ini") +
                                        testing::MySqlProjectSettings(database, "vlm_") +
                                        testing::SiteAdministratorSettings("admin", "harbour admin"));
}

// Loads Path in Page and waits until it has loaded.
void Open(WatchedPage& page, const std::string& url) {
  bool loaded = false;
  const auto connection = QObject::connect(&page, &QWebEnginePage::loadFinished, [&](bool) { loaded = true; });
  page.load(QUrl(QString::fromStdString(url)));
  EXPECT_TRUE(WaitForLoad([&] { return loaded; })) << url;
  QObject::disconnect(connection);
}

QString RunScript(WatchedPage& page, const QString& script) {
  QString result;
  bool done = false;
  page.runJavaScript(script, [&](const QVariant& value) {
    result = value.toString();
    done = true;
  });
  EXPECT_TRUE(WaitForLoad([&] { return done; }));
  return result;
}

TEST(SpecialPagesInSiteGui, EnginesFillTheContentAboveTheFooterAndTheLoginPageLogsIn) {
  browser::PrepareBrowserEngine();
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  const std::string project = program.App() + "data/demo/";
  const testing::MariaDbDatabase database = testing::MariaDbServer::Shared().CreateDatabase();
  PrepareProject(project, database);
  std::vector<std::string> scripts;
  std::string loginPage;
  std::string newsletterPage;

  ProgramOptions options;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    ASSERT_NE(MainWebTree(), nullptr);
    for (const Kind& kind : kKinds) {
      AddPage(window, kind.caption);
      scripts.push_back(ScriptOfAddedPage(kind.caption));
    }
    AddPage(window, "Newsletter");
    newsletterPage = ScriptOfAddedPage("Newsletter");
    loginPage = AddLoginPage();
    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
  ASSERT_EQ(scripts.size(), std::size(kKinds));

  const std::string web = project + "web/";
  testing::PhpServer server(web, "");
  testing::SiteBrowser visitor(server.Url(""), program.root.path() + "jar");
  // A cookie jar of its own: a session of an earlier test on 127.0.0.1
  // would find this visitor logged in already.
  QWebEngineProfile visitorProfile;
  WatchedPage page(&visitorProfile);
  for (size_t i = 0; i < scripts.size(); ++i) {
    const std::string caption = kKinds[i].caption;
    const std::string shown = visitor.Get("/" + scripts[i]).body;
    const size_t content = shown.find("<!--page-->");
    const size_t output = shown.find(kKinds[i].output);
    const size_t footer = shown.find("<footer class=\"page-footer\"");
    ASSERT_NE(output, std::string::npos) << caption << ": " << shown;
    EXPECT_LT(content, output) << caption << ": the engine's output stands in the page's content";
    EXPECT_LT(output, footer) << caption << ": the engine's output stands above the footer";
    EXPECT_FALSE(Contains(shown, "<wub")) << caption << ": no pseudo tag reaches a visitor";
    std::smatch macro;
    EXPECT_FALSE(std::regex_search(shown, macro, std::regex("%[A-Za-z][A-Za-z0-9_:-]*%")))
        << caption << ": no macro reaches a visitor: " << macro.str();

    page.errors.clear();
    page.dialogs.clear();
    Open(page, server.Url("/" + scripts[i]));
    // Ready handlers have run once the page answers a script of its own.
    EXPECT_EQ(RunScript(page, "document.readyState"), "complete");
    for (const std::string& error : page.errors) ADD_FAILURE() << caption << ": " << error;
    for (const std::string& dialog : page.dialogs) ADD_FAILURE() << caption << ": dialog " << dialog;
  }

  // The newsletter page has an address field and a button; what it answers
  // the address stands in the page.
  const std::string letters = visitor.Get("/" + newsletterPage).body;
  std::smatch action;
  ASSERT_TRUE(std::regex_search(letters, action, std::regex("<form action=\"(newsletter_[0-9]+\\.php[^\"]*)\"")))
      << letters;
  EXPECT_TRUE(Contains(letters, "type=\"email\" name=\"email\" aria-label=\"E-mail\" required")) << letters;
  EXPECT_TRUE(Contains(letters, "<button type=\"submit\"")) << letters;
  const std::string folder = newsletterPage.substr(0, newsletterPage.rfind('/') + 1);
  const std::string subscribed = visitor.Post("/" + folder + action[1].str(), {{"email", "ann@example.com"}}).body;
  const size_t confirm = subscribed.find("Please confirm your subscription");
  ASSERT_NE(confirm, std::string::npos) << subscribed;
  EXPECT_LT(subscribed.find("<!--page-->"), confirm) << subscribed;
  EXPECT_LT(confirm, subscribed.find("<footer class=\"page-footer\"")) << subscribed;

  // The site search lists the special pages under their scripts, never their
  // frames, and no macro of a frame. The results stand in a page of the
  // site, whose menu links its pages.
  const auto results = [&visitor](const std::string& words) {
    const std::string page = visitor.Get("/documents/search.php?q=" + words).body;
    const size_t start = page.find("<h1>");
    return start == std::string::npos ? page : page.substr(start, page.find("<!--/page-->", start) - start);
  };
  const std::string found = results("newest");
  for (size_t i : {0u, 1u, 3u})  // the blog's, photoblog's and guestbook's layouts say "newest first"
    EXPECT_TRUE(Contains(found, "href=\"../" + scripts[i] + "\"")) << kKinds[i].caption << ": " << found;
  EXPECT_FALSE(Contains(found, ".html\"")) << found;
  EXPECT_FALSE(Contains(results("IF"), "%")) << "no frame's macros";

  // The administrator registers a user of the login page.
  const std::string console = "/documents/centraladmin.php";
  testing::SiteBrowser admin(server.Url(""), program.root.path() + "admin");
  admin.Post(
      console + "?action=login",
      {{"username", "admin"}, {"password", "harbour admin"}, {"csrf", testing::CsrfTokenIn(admin.Get(console).body)}});
  admin.Post(console, {{"ca_do", "adduser"},
                       {"username", "rider"},
                       {"password", "pedal power"},
                       {"pages[]", std::to_string(kAddedLoginPage)},
                       {"csrf", testing::CsrfTokenIn(admin.Get(console).body)}});
  ASSERT_TRUE(Contains(admin.Get(console).body, "rider")) << "the administrator registered the user";

  // The protected page sends the visitor to the login page, whose own form logs them in.
  page.errors.clear();
  Open(page, server.Url("/en/about.php"));
  EXPECT_TRUE(page.url().path().endsWith(QString::fromStdString("/" + loginPage)))
      << page.url().toString().toStdString();
  EXPECT_EQ(RunScript(page,
                      "(function(){var f=document.forms.namedItem('login');if(!f)return 'no form';"
                      "f.elements.pv_username.value='rider';f.elements.pv_password.value='pedal power';"
                      "return f.querySelector('[type=submit]')?'ok':'no button';})()"),
            "ok");
  // The form's own script fetches the session's token; a visitor's click
  // comes after it has arrived.
  EXPECT_TRUE(WaitForLoad([&] {
    return RunScript(page, "document.forms.namedItem('login').elements.csrf.value") != "";
  })) << "the login form got its token";
  bool loaded = false;
  const auto connection = QObject::connect(&page, &QWebEnginePage::loadFinished, [&](bool) { loaded = true; });
  RunScript(page, "document.forms.namedItem('login').querySelector('[type=submit]').click()");
  EXPECT_TRUE(WaitForLoad([&] { return loaded; }));
  QObject::disconnect(connection);
  Open(page, server.Url("/en/about.php"));
  EXPECT_TRUE(page.url().path().endsWith("/en/about.php")) << "logged in: " << page.url().toString().toStdString();
  EXPECT_TRUE(RunScript(page, "document.body.innerText").contains("three mechanics work in the old boat shed"));
  for (const std::string& error : page.errors) ADD_FAILURE() << "login: " << error;
}

}  // namespace
}  // namespace vlm
