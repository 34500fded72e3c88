// The sample site, built as shipped and with hostile page data, served by
// PHP's built-in server and opened page by page in the browser engine: no
// page raises a dialog or logs an error (no script fails, no file it refers
// to is missing).
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QWebEnginePage>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "foundation/core/text/search/text_replace.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/program_home.h"
#include "platform/browser/browser_profile.h"
#include "platform/testing/php_server.h"
#include "platform/testing/temp_folder.h"
#include "program/tests/support/built_page_run.h"
#include "program/tests/support/watched_page.h"
#include "site/testing/hostile_page_data.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

using testing::WaitForLoad;
using testing::WatchedPage;

std::vector<std::string> SitePagePaths(const std::string& web) {
  std::vector<std::string> pages;
  for (const auto& entry : fs::recursive_directory_iterator(web)) {
    const std::string ext = entry.path().extension().string();
    if (entry.is_regular_file() && (ext == ".html" || ext == ".php") && entry.path().parent_path() != web + "documents")
      pages.push_back("/" + fs::relative(entry.path(), web).string());
  }
  std::sort(pages.begin(), pages.end());
  return pages;
}

// Builds a copy of the sample, hostile or not, and opens every page.
void ExpectQuietPages(bool hostile) {
  testing::StagedProgramHome home;
  testing::TempFolder work;
  fs::copy(VLM_SAMPLE_PROJECT, work.path() + "demo", fs::copy_options::recursive);
  if (hostile) testing::MakeSamplePagesHostile(work.path() + "demo/Web.xml");
  const std::string build =
      "VELLOMAR_HOME='" + home.path() + "' " + VLM_BUILD_TOOL + " '" + work.path() + "demo' >/dev/null 2>&1";
  ASSERT_EQ(std::system(build.c_str()), 0);
  const std::string web = work.path() + "demo/web/";
  testing::TempFolder serverFiles;
  const std::string missingLog = serverFiles.path() + "missing.txt";
  testing::PhpServer server(web, testing::WriteMissingFileRouter(serverFiles, missingLog));
  WatchedPage page(&browser::BrowserProfile());
  const std::vector<std::string> pages = SitePagePaths(web);
  ASSERT_FALSE(pages.empty());
  for (const std::string& path : pages) {
    page.dialogs.clear();
    page.errors.clear();
    bool loaded = false;
    const auto connection = QObject::connect(&page, &QWebEnginePage::loadFinished, [&](bool) { loaded = true; });
    page.load(QUrl(QString::fromStdString(server.Url(path))));
    EXPECT_TRUE(WaitForLoad([&] { return loaded; })) << path;
    QObject::disconnect(connection);
    QTest::qWait(200);  // scripts run on ready and on load
    for (const std::string& dialog : page.dialogs) ADD_FAILURE() << path << ": dialog " << dialog;
    for (const std::string& error : page.errors) ADD_FAILURE() << path << ": " << error;
    std::string missing = fs::exists(missingLog) ? testing::ReadFileBytes(missingLog) : "";
    fs::remove(missingLog);
    // The browser asks for the site's icon on its own; a site need not have one.
    missing = ReplaceAll(missing, "/favicon.ico\n", "");
    EXPECT_EQ(missing, "") << path << " refers to files the site does not have";
  }
}

// The font size the browser gives the sample's first heading on its home
// page, built in the template style `style`, and the size of the style's own
// heading rule in the site's text style sheet.
std::pair<std::string, std::string> HeadingSizes(const std::string& style) {
  testing::StagedProgramHome home;
  testing::TempFolder work;
  fs::copy(VLM_SAMPLE_PROJECT, work.path() + "demo", fs::copy_options::recursive);
  work.Write("demo/web.ini", work.Read("demo/web.ini") + "WEBDEFTEMPLATESTYLE=" + style + "\r\n");
  const std::string build =
      "VELLOMAR_HOME='" + home.path() + "' " + VLM_BUILD_TOOL + " --full '" + work.path() + "demo' >/dev/null 2>&1";
  if (std::system(build.c_str()) != 0) return {"build failed", ""};
  const std::string web = work.path() + "demo/web/";
  const std::string css = testing::ReadFileBytes(web + "documents/textstyles.css");
  const size_t rule = css.find("h2,h2 a{");
  const size_t px = rule == std::string::npos ? rule : css.find("px", rule);
  const size_t from = px == std::string::npos ? px : css.find_last_of(" :", px) + 1;
  const std::string ruleSize =
      px == std::string::npos || px > css.find('}', rule) ? "" : css.substr(from, px + 2 - from);

  testing::PhpServer server(web);
  QWebEnginePage page(&browser::BrowserProfile());
  bool loaded = false;
  QObject::connect(&page, &QWebEnginePage::loadFinished, [&](bool) { loaded = true; });
  page.load(QUrl(QString::fromStdString(server.Url("/en/home.html"))));
  if (!WaitForLoad([&] { return loaded; })) return {"not loaded", ruleSize};
  // The innermost element that holds the heading's text is what the visitor sees.
  QString shown;
  bool done = false;
  page.runJavaScript(
      "(function(){var h=document.querySelector('h2');if(!h)return '';var e=h;"
      "while(e.children.length==1&&e.textContent==e.children[0].textContent)e=e.children[0];"
      "return getComputedStyle(e).fontSize;})()",
      [&](const QVariant& value) {
        shown = value.toString();
        done = true;
      });
  WaitForLoad([&] { return done; });
  return {shown.toStdString(), ruleSize};
}

class BuiltSiteInTheBrowser : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    browser::PrepareBrowserEngine();
    testing::GuiApplication();
  }
};

TEST_F(BuiltSiteInTheBrowser, TheSamplesPagesRaiseNoDialogAndLogNoError) { ExpectQuietPages(false); }

TEST_F(BuiltSiteInTheBrowser, HostilePageDataRaisesNoDialogAndLogsNoError) { ExpectQuietPages(true); }

// A heading on the site is as large as the editor shows it: in the light
// style the sample's h2 is 26 px there, and in both styles nothing inside
// the heading overrides its rule.
TEST_F(BuiltSiteInTheBrowser, TheSamplesHeadingsShowTheSizeTheEditorGivesThem) {
  for (const char* style : {"v4", "v5"}) {
    SCOPED_TRACE(style);
    const auto [shown, rule] = HeadingSizes(style);
    EXPECT_FALSE(rule.empty());
    EXPECT_EQ(shown, rule);
    if (std::string(style) == "v4") {
      EXPECT_EQ(shown, "26px");
    }
  }
}

}  // namespace
}  // namespace vlm
