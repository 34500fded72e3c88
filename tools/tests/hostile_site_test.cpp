// The sample built with page data as a hostile user would write it
// (site/testing/hostile_page_data.h). The build succeeds, writes nothing
// outside web/, and no generated page carries the payload as markup or
// code, nor runs its PHP when served.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "content/core/import/html_parser.h"
#include "foundation/testing/program_home.h"
#include "foundation/testing/project_settings.h"
#include "platform/testing/command_output.h"
#include "platform/testing/php_server.h"
#include "platform/testing/site_browser.h"
#include "platform/testing/temp_folder.h"
#include "site/testing/hostile_page_data.h"
#include "tools/tests/tool_run.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> GeneratedPages(const std::string& web) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(web)) {
    const std::string ext = entry.path().extension().string();
    if (entry.is_regular_file() && (ext == ".html" || ext == ".php" || ext == ".xml" || ext == ".txt"))
      files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

class HostileSite : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(VLM_SAMPLE_PROJECT, work.path() + "demo", fs::copy_options::recursive);
    testing::MakeSamplePagesHostile(work.path() + "demo/Web.xml");
    work.Write("demo/web.ini", work.Read("demo/web.ini") + testing::SiteAdministratorSettings(kAdmin, kPassword));
    run = testing::RunTool(VLM_BUILD_TOOL, home.path(), work.path() + "demo");
    web = work.path() + "demo/web/";
  }

  static constexpr const char* kAdmin = "admin";
  static constexpr const char* kPassword = "harbour admin";
  testing::StagedProgramHome home;
  testing::TempFolder work;
  testing::ToolRun run{};
  std::string web;
};
TEST_F(HostileSite, BuildsWithThePayloadAsTextOnly) {
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::vector<std::string> pages = GeneratedPages(web);
  ASSERT_FALSE(pages.empty());
  bool payloadShown = false;
  for (const std::string& page : pages) {
    // The site index keeps the names as data inside a PHP comment; its guard is run below.
    if (page.ends_with("/sitemap.php")) continue;
    const std::string text = testing::ReadFileBytes(page);
    for (const char* forbidden : testing::kHostileMarkup)
      EXPECT_EQ(text.find(forbidden), std::string::npos) << fs::relative(page, web).string() << ": " << forbidden;
    payloadShown = payloadShown || text.find("&lt;script&gt;alert(1)") != std::string::npos;
  }
  EXPECT_TRUE(payloadShown) << "the payload shows as text somewhere";

  // Nothing outside web/ but the project's own folders.
  for (const auto& entry : fs::recursive_directory_iterator(work.path()))
    EXPECT_EQ(entry.path().filename().string().find("outside"), std::string::npos) << entry.path();
  for (const std::string& page : pages) {
    if (!page.ends_with(".php")) continue;
    const testing::CommandResult lint = testing::RunCommand("php -n -l '" + page + "'");
    EXPECT_EQ(lint.exitCode, 0) << page << lint.output;
  }
  EXPECT_EQ(testing::RunCommand("php -n '" + web + "sitemap.php'").output, "hi");
}

// Each hostile value reaches the visitor of the page that holds it (a page
// written as PHP), escaped once for its place, and runs nothing: the test
// fails for a value that never arrives as surely as for one that runs. The
// author's own code among them still reads as the author typed it.
TEST_F(HostileSite, EveryPlaceOfPageDataShowsItsValueEscapedOnce) {
  ASSERT_EQ(run.exitCode, 0) << run.output;
  testing::PhpServer server(web);
  const testing::SiteBrowser visitor(server.Url(""), work.path() + "visitor.jar");
  const testing::HttpAnswer page = visitor.Get("/en/wheels.php");
  ASSERT_EQ(page.status, 200) << page.body;
  EXPECT_EQ(page.body.find("PHPRAN"), std::string::npos);
  for (const testing::HostileContext& context : testing::kHostileContexts)
    EXPECT_NE(page.body.find(std::string("zq") + context.place + context.escaped), std::string::npos)
        << context.place << " shows as zq" << context.place << context.escaped;
  // The author's own event scripts read as typed once the browser has
  // decoded their attribute.
  const HtmlParser references("", true, 0);
  for (const std::string place : {"linkevents", "pictureevents", "formevents", "buttonactions"}) {
    const size_t at = page.body.find("=\"zq" + place);
    ASSERT_NE(at, std::string::npos) << place;
    const std::string value = page.body.substr(at + 2, page.body.find('"', at + 2) - at - 2);
    EXPECT_EQ(references.DecodeEntities(value), "zq" + place + testing::kContextPhp);
  }
}

TEST_F(HostileSite, TheProtectedPageAnswersWithoutRunningThePayload) {
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_TRUE(fs::is_regular_file(web + "en/prices.php"));
  EXPECT_EQ(testing::ReadFileBytes(web + "en/prices.php").find("<?php echo \"PHP\""), std::string::npos);
  testing::PhpServer server(web);
  const testing::CommandResult answer = testing::RunCommand("curl -s -i '" + server.Url("/en/prices.php") + "'");
  EXPECT_EQ(answer.exitCode, 0) << answer.output;
  EXPECT_EQ(answer.output.find("PHPRAN"), std::string::npos) << answer.output;
}

TEST_F(HostileSite, NoPageRunsPhpFromItsLinksForVisitorsOrMembers) {
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_TRUE(fs::is_regular_file(web + "en/wheels.php"));
  testing::PhpServer server(web);
  const testing::SiteBrowser visitor(server.Url(""), work.path() + "visitor.jar");
  const testing::SiteBrowser member(server.Url(""), work.path() + "member.jar");
  const std::string console = "/documents/centraladmin.php";
  member.Post(
      console + "?action=login",
      {{"username", kAdmin}, {"password", kPassword}, {"csrf", testing::CsrfTokenIn(member.Get(console).body)}});
  for (const std::string& page : GeneratedPages(web)) {
    if (!page.ends_with(".php") && !page.ends_with(".html")) continue;
    const std::string path = "/" + fs::relative(page, web).generic_string();
    for (const testing::SiteBrowser* browser : {&visitor, &member}) {
      const testing::HttpAnswer answer = browser->Get(path);
      EXPECT_NE(answer.status, 500) << path << answer.body;
      EXPECT_EQ(answer.body.find("PHPRAN"), std::string::npos) << path << (browser == &member ? " (member)" : "");
    }
  }
  // The pages with the links are shown, to everyone and to members.
  EXPECT_NE(visitor.Get("/en/wheels.php").body.find("Links"), std::string::npos);
  const testing::HttpAnswer prices = member.Get("/en/prices.php");
  EXPECT_EQ(prices.status, 200);
  EXPECT_NE(prices.body.find("Links"), std::string::npos) << prices.body;
}

}  // namespace
}  // namespace vlm
