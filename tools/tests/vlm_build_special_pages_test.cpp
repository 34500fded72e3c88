// The headless build tool on the sample with special pages added: each gets
// its PHP script from its settings in sp2.ini.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "foundation/testing/program_home.h"
#include "platform/testing/command_output.h"
#include "platform/testing/temp_folder.h"
#include "site/testing/sample_rows.h"
#include "tools/tests/tool_run.h"

namespace vlm {
namespace {

// Adds rows to the sample's table, runs a full build and inspects the pages and PHP scripts that
// come out. The tests follow the same path: copy the sample, use its last table row as the model
// for new rows with unused ids, write the table back, then run the tool. The ids tie the steps
// together, since they reappear in the output file names. Generated scripts are checked with php
// -l, and some pages with tidy, so both programs must be installed.
TEST(VlmBuildTool, SpecialPagesGetTheirScripts) {
  testing::StagedProgramHome home;
  testing::TempFolder work;
  std::filesystem::copy(VLM_SAMPLE_PROJECT, work.path() + "demo", std::filesystem::copy_options::recursive);
  const std::string table = work.Read("demo/Web.xml");
  const std::string last = testing::LastTableRow(table);
  // The first number is the page's id and the second decides what is built: 136 yields
  // 90_calendar.php, 137 yields 91_blog.php and 144 yields 92_guestbook.php.
  work.Write("demo/Web.xml", testing::WithRows(table, testing::SampleRowAs(last, 90, 136, "Events") + "\n" +
                                                          testing::SampleRowAs(last, 91, 137, "News") + "\n" +
                                                          testing::SampleRowAs(last, 92, 144, "Guests")));
  // Settings are grouped in a section named after the page id, and values are percent-encoded:
  // Nothing%20yet must arrive in the script as "Nothing yet". This has to be in place before the
  // build reads it.
  work.Write("demo/sp2.ini", "\r\n<ID:90>NOEVENTS_MSG=Nothing%20yet\r\n</ID:90>\r\n");

  const testing::ToolRun run = testing::RunTool(VLM_BUILD_TOOL, home.path(), "--full " + work.path() + "demo");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string calendar = work.path() + "demo/web/documents/90_calendar.php";
  EXPECT_NE(work.Read("demo/web/documents/90_calendar.php").find("\"Nothing yet\""), std::string::npos);
  // A syntax check only; the scripts are not run.
  for (const std::string& script :
       {calendar, work.path() + "demo/web/documents/91_blog.php", work.path() + "demo/web/documents/92_guestbook.php"})
    EXPECT_EQ(testing::RunCommand("php -l '" + script + "'").exitCode, 0) << script;
  // Besides the scripts in documents/, the build must lay down their companion files in vlm_data/.
  EXPECT_TRUE(work.Exists("demo/web/vlm_data/90_cal_events.vlm.php"));
  EXPECT_TRUE(work.Exists("demo/web/vlm_data/blog.php"));
  EXPECT_TRUE(work.Exists("demo/web/vlm_data/92_db_guestbook.vlm.php"));
}

// The form pages' forms close with the page content, so each page is valid
// whatever the template does with its footer, and says its language.
TEST(VlmBuildTool, FormPagesAreValidPages) {
  testing::StagedProgramHome home;
  testing::TempFolder work;
  std::filesystem::copy(VLM_SAMPLE_PROJECT, work.path() + "demo", std::filesystem::copy_options::recursive);
  const std::string table = work.Read("demo/Web.xml");
  const std::string last = testing::LastTableRow(table);
  // Three different form page kinds, told apart by the second number, go through the same checks
  // below.
  work.Write("demo/Web.xml", testing::WithRows(table, testing::SampleRowAs(last, 93, 18, "Ask") + "\n" +
                                                          testing::SampleRowAs(last, 94, 133, "Letters") + "\n" +
                                                          testing::SampleRowAs(last, 95, 22, "Members")));

  const testing::ToolRun run = testing::RunTool(VLM_BUILD_TOOL, home.path(), "--full " + work.path() + "demo");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const char* id : {"93", "94", "95"}) {
    std::string page;
    // The page's folder and extension are left open, so the whole tree is searched for a file
    // whose stem is exactly the id: "93.php" matches, "93_x.php" does not. Files in vlm_data are
    // skipped because they are not pages.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(work.path() + "demo/web/"))
      if (entry.path().stem() == id && entry.path().parent_path().filename() != "vlm_data")
        page = entry.path().string();
    ASSERT_FALSE(page.empty()) << id;
    const std::string html = testing::ReadFileBytes(page);
    EXPECT_NE(html.find("<form"), std::string::npos) << page;
    // The form must end before the footer begins. A missing </form> fails as well, since find then
    // returns npos, the largest possible position.
    EXPECT_LT(html.find("</form>"), html.find("<footer class=\"page-footer\">")) << page;
    EXPECT_NE(html.find("<html lang=\"de\">"), std::string::npos) << page;
    // tidy exits with 1 for warnings and 2 for errors, so warnings are tolerated here.
    const testing::CommandResult tidy = testing::RunCommand("tidy -e -q '" + page + "'");
    EXPECT_LT(tidy.exitCode, 2) << page << tidy.output;
  }
}

// The request layouts New Page and the new-site wizard's Contact page use
// hold a request form: name, e-mail address, message and a send button,
// which the build makes into a form posting to the page's mail script.
TEST(VlmBuildTool, TheRequestLayoutsBuildARequestForm) {
  // Each layout gets its own program folder and project, so the second run cannot profit from
  // files the first one left.
  for (const char* layout : {"Default.r18", "request.r18"}) {
    SCOPED_TRACE(layout);
    testing::StagedProgramHome home;
    testing::TempFolder work;
    std::filesystem::copy(VLM_SAMPLE_PROJECT, work.path() + "demo", std::filesystem::copy_options::recursive);
    const std::string table = work.Read("demo/Web.xml");
    // Read from the source tree, so the test exercises the very layout files kept in
    // program-folder.
    const std::string document =
        testing::ReadFileBytes(std::string(VLM_SOURCE_DIR) + "program-folder/install/wizard/" + layout);
    // The extra argument puts the layout's document into the new row, where the other tests leave
    // it out.
    const std::string contact = testing::SampleRowAs(testing::LastTableRow(table), 96, 18, "Contact", document);
    work.Write("demo/Web.xml", testing::WithRows(table, contact));

    const testing::ToolRun run = testing::RunTool(VLM_BUILD_TOOL, home.path(), "--full " + work.path() + "demo");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::string page;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(work.path() + "demo/web/"))
      if (entry.path().filename() == "96.html") page = entry.path().string();
    ASSERT_FALSE(page.empty());
    const std::string html = testing::ReadFileBytes(page);
    // Exact fragments of the generated form. The action carries the page id, so page 96 posts to
    // vlmmail_96.php.
    for (const char* control :
         {"<form action=\"vlmmail_96.php\"", "type=\"text\" name=\"name\" aria-label=\"Name\" required",
          "type=\"email\" name=\"email\" aria-label=\"E-mail\" required",
          "name=\"message\" aria-label=\"Message\"></textarea>", "<button type=\"submit\""})
      EXPECT_NE(html.find(control), std::string::npos) << control << "\n" << html;
    // The action is a relative link, so the script has to lie in the same folder as the page.
    const std::string script = std::filesystem::path(page).parent_path().string() + "/vlmmail_96.php";
    EXPECT_EQ(testing::RunCommand("php -l '" + script + "'").exitCode, 0) << script;
    // The list of missing items may be absent after a build; if it was written, it must not
    // mention forms.
    if (work.Exists("demo/missing.txt")) {
      EXPECT_EQ(work.Read("demo/missing.txt").find("forms"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace vlm
