// The headless build writing the whole two-language fixture site end to
// end, and a second build of the unchanged copy leaving the site's files alone.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <utility>

#include "foundation/testing/program_home.h"
#include "platform/testing/command_output.h"
#include "platform/testing/temp_folder.h"
#include "tools/tests/tool_run.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

// Runs the build tool as a separate process on temporary copies of projects and checks what lands
// under web/. The fixture tests share a program folder and a two-language site that are set up
// afresh for each test, while the sample tests stage their own. Page checks treat the HTML as
// plain text, searching for exact fragments and counting them. Rebuild checks take a snapshot of
// file identities after the first build and compare it with one taken after the second, so they
// mean something only once the first build has succeeded.
int CountOf(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Every file under web/ with its inode and modification time.
std::map<std::string, std::pair<ino_t, std::int64_t>> WebFiles(const std::string& web) {
  // Keyed by the path relative to web, such as "documents/home.html", so that snapshots can be
  // compared name by name.
  std::map<std::string, std::pair<ino_t, std::int64_t>> files;
  for (const auto& entry : fs::recursive_directory_iterator(web)) {
    // Folders are left out because their own modification time moves whenever a file inside is
    // created or replaced, which would blur the comparison.
    if (!entry.is_regular_file()) continue;
    struct stat info {};
    stat(entry.path().c_str(), &info);
    // Two ways of rewriting are caught here: a new file renamed over the old one shows another
    // inode, and writing in place shows a later time. Seconds and nanoseconds are joined in one
    // 64-bit number, so 2 s and 5 ns become 2000000005 and two writes within the same second still
    // differ.
    files[fs::relative(entry.path(), web).string()] = {
        info.st_ino, static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
  }
  return files;
}

// Holds a program folder and a project folder for one test. GoogleTest makes a new fixture object
// per test, so a build in one test leaves nothing behind for the next.
class VlmBuildSite : public ::testing::Test {
 protected:
  void SetUp() override {
    // The target folder exists already, so the contents of "program" land directly in it rather
    // than in a subfolder.
    fs::copy(std::string(VLM_GENERATION_FIXTURES) + "program", home.path(), fs::copy_options::recursive);
    // A stand-alone script file for the build to pick up; the first test expects a jquery.js at
    // the top of web/.
    home.Write("webtemplates/___shared/jquery.js", "/* jQuery */");
    fs::copy(std::string(VLM_GENERATION_FIXTURES) + "site-2lang", work.path() + "site", fs::copy_options::recursive);
  }
  // A plain build without --full, which is what lets the second test see unchanged files left
  // alone. The exit code is handed back unchecked, so callers have to assert it.
  testing::ToolRun Build() { return testing::RunTool(VLM_BUILD_TOOL, home.path(), work.path() + "site"); }
  // Ends with a slash, so callers append relative file names directly.
  std::string Web() const { return work.path() + "site/web/"; }

  testing::TempFolder home, work;
};

// Checks one build from several sides: the reported page count, the files on disk, the two
// sitemaps and the menu marks inside the pages.
TEST_F(VlmBuildSite, WritesEveryPageTheStylesheetsAndTheSiteIndexes) {
  const testing::ToolRun run = Build();
  // Nothing below makes sense after a failed build, so the test stops here and shows the tool's
  // output.
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Pages Processed : 16"), std::string::npos) << run.output;

  for (const char* file : {"index.html",
                           "documents/22.html",
                           "documents/30.html",
                           "documents/home.html",
                           "documents/my_page.html",
                           "documents/my_page_1.html",
                           "documents/phone.html",
                           "documents/a_or_b.html",
                           "documents/x_y.html",
                           "documents/shop.html",
                           "documents/archived.html",
                           "documents/44.html",
                           "documents/45.html",
                           "documents/start.html",
                           "image/bilder.html",
                           "documents/ueber_uns.html",
                           "documents/textstyles_nf.css",
                           "documents/textstyles.css",
                           "jquery.js",
                           "sitemap.php",
                           "sitemap.xml"})
    EXPECT_TRUE(fs::is_regular_file(Web() + file)) << file;
  EXPECT_TRUE(fs::is_regular_file(Web() + "index_mobile.html"));

  // php -l only parses the script; the next command really runs it.
  const testing::CommandResult lint = testing::RunCommand("php -l '" + Web() + "sitemap.php'");
  EXPECT_EQ(lint.exitCode, 0) << lint.output;
  // Run from the command line, outside a web request, the script must print just "hi" and no
  // sitemap.
  const testing::CommandResult guard = testing::RunCommand("php '" + Web() + "sitemap.php'");
  EXPECT_EQ(guard.output, "hi");
  pugi::xml_document sitemap;
  // The parse result converts to true only if the file was found and is well-formed XML.
  EXPECT_TRUE(sitemap.load_file((Web() + "sitemap.xml").c_str()));

  // Each page of a menu the frame shows marks that menu's first page as its own.
  for (const auto& [file, first] : {std::pair{"documents/home.html", "../documents/home.html"},
                                    {"documents/my_page.html", "../documents/home.html"},
                                    {"documents/phone.html", "../documents/home.html"},
                                    {"documents/start.html", "../documents/start.html"},
                                    {"image/bilder.html", "../documents/start.html"}}) {
    const std::string page = work.Read("site/web/" + std::string(file));
    // Exactly one mark: zero would mean that no entry is highlighted, and two would repeat an id
    // within a page.
    EXPECT_EQ(CountOf(page, "id=\"ma\""), 1) << file;
    // The three attributes must follow each other in this order. For documents/phone.html the
    // marked link has to lead to ../documents/home.html, not to the page itself.
    EXPECT_NE(page.find("id=\"ma\" class=\"mmenu level1 active\" href=\"" + std::string(first) + "\""),
              std::string::npos)
        << file;
  }
}

// Compares inode and time of the output files around a second build, so a file rewritten with
// identical bytes counts as a failure too.
TEST_F(VlmBuildSite, ASecondBuildOfTheUnchangedCopyRewritesOnlyTheTimeStampedStylesheet) {
  ASSERT_EQ(Build().exitCode, 0);
  const auto before = WebFiles(Web());
  ASSERT_EQ(Build().exitCode, 0);
  const auto after = WebFiles(Web());
  // Equal sizes come first: the loop walks the second snapshot only, so a file that had vanished
  // would otherwise go unnoticed.
  ASSERT_EQ(after.size(), before.size());
  for (const auto& [file, identity] : after) {
    if (file == "documents/textstyles.css") continue;  // carries the build's time stamps
    EXPECT_EQ(identity, before.at(file)) << file;
  }
}

// Builds the sample twice. The first build is checked for menu marks, the second for leaving the
// output alone.
TEST(VlmBuildSample, EveryPageOfTheSampleMarksItsOwnMenusFirstPageAndARebuildWritesNothing) {
  testing::StagedProgramHome home;
  testing::TempFolder work;
  fs::copy(VLM_SAMPLE_PROJECT, work.path() + "demo", fs::copy_options::recursive);
  const std::string web = work.path() + "demo/web/";
  ASSERT_EQ(testing::RunTool(VLM_BUILD_TOOL, home.path(), work.path() + "demo").exitCode, 0);
  // Maps a page to the link its menu mark must carry. Pages of one menu share the target: repairs,
  // wheels and prices all point to ../en/repairs.html.
  const std::map<std::string, std::string> firstPages = {{"en/home.html", "../en/home.html"},
                                                         {"en/repairs.html", "../en/repairs.html"},
                                                         {"en/wheels.html", "../en/repairs.html"},
                                                         {"en/prices.html", "../en/repairs.html"},
                                                         {"en/about.html", "../en/about.html"},
                                                         {"en/contact.html", "../en/about.html"},
                                                         {"de/start.html", "../de/start.html"},
                                                         {"de/reparaturen.html", "../de/reparaturen.html"},
                                                         {"de/laufradbau.html", "../de/reparaturen.html"},
                                                         {"de/preise.html", "../de/reparaturen.html"},
                                                         {"de/ueber-uns.html", "../de/ueber-uns.html"},
                                                         {"de/kontakt.html", "../de/ueber-uns.html"}};
  for (const auto& [file, first] : firstPages) {
    const std::string page = work.Read("demo/web/" + file);
    EXPECT_EQ(CountOf(page, "id=\"ma\""), 1) << file;
    const size_t mark = page.find("id=\"ma\"");
    // Cuts from the mark up to the next '>', the rest of that one tag. The test for npos is needed
    // because substr throws when its start lies past the end; an empty tag then fails the check
    // below with a readable message.
    const std::string tag = mark == std::string::npos ? "" : page.substr(mark, page.find('>', mark) - mark);
    // Starting the pattern at " active" leaves open which classes stand before it.
    EXPECT_NE(tag.find(" active\" href=\"" + first + "\""), std::string::npos) << file << ": " << tag;
  }
  // Not const, unlike in the fixture test, because the time-stamped sheets are erased from both
  // snapshots below.
  auto before = WebFiles(web);
  ASSERT_EQ(testing::RunTool(VLM_BUILD_TOOL, home.path(), work.path() + "demo").exitCode, 0);
  auto after = WebFiles(web);
  // The text style sheets carry the build's time stamps: a second build in
  // another second writes them again, and nothing else.
  for (const char* stamped : {"documents/textstyles.css", "documents/textstyles_nf.css"}) {
    // Compares presence before erasing, so a sheet that appears or disappears in the second build
    // is still noticed.
    EXPECT_EQ(after.count(stamped), before.count(stamped)) << stamped;
    before.erase(stamped);
    after.erase(stamped);
  }
  // Comparing whole maps covers added, missing and rewritten files in one step.
  EXPECT_EQ(after, before);
}

// The sample's headings are runs in heading styles: on the site they must
// take the h2 rule's size, not sit in the body text's class.
TEST(VlmBuildSample, HeadingsTakeTheSizeOfTheirHeadingRule) {
  testing::StagedProgramHome home;
  testing::TempFolder work;
  fs::copy(VLM_SAMPLE_PROJECT, work.path() + "demo", fs::copy_options::recursive);
  ASSERT_EQ(testing::RunTool(VLM_BUILD_TOOL, home.path(), work.path() + "demo").exitCode, 0);
  const std::string page = work.Read("demo/web/en/home.html");
  const size_t text = page.find("Welcome to Harbour Lane Cycles");
  ASSERT_NE(text, std::string::npos);
  // Searches backwards from the text, which finds the nearest h2 opened before it.
  const size_t open = page.rfind("<h2", text);
  ASSERT_NE(open, std::string::npos);
  // The slice runs from the opening tag to the heading's first letter, so it holds whatever tags
  // and classes wrap the text.
  const std::string heading = page.substr(open, text - open);
  EXPECT_EQ(heading.find("rvts0"), std::string::npos) << heading;
  const std::string css = work.Read("demo/web/documents/textstyles.css");
  // The rule is then read up to its closing brace, so a 26px in a later rule cannot satisfy the
  // check.
  const size_t rule = css.find("h2,h2 a{");
  ASSERT_NE(rule, std::string::npos);
  // The size the editor shows for the sample's h2 style.
  EXPECT_NE(css.substr(rule, css.find('}', rule) - rule).find(" 26px "), std::string::npos);
}

}  // namespace
}  // namespace vlm
