// The support data an installed program ships: the float logins, lightbox
// schemes and timeline schemas the Template Settings dialog offers, chosen
// there and built into a copy of the sample with the headless build.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/testing/program_home.h"
#include "platform/testing/command_output.h"
#include "platform/testing/temp_folder.h"
#include "site/core/dialogs/template_settings_model.h"
#include "site/core/settings/web_ini.h"
#include "site/testing/sample_rows.h"
#include "tools/tests/tool_run.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

// Saving changes nothing beyond web.ini here: the build installs the files.
class NoFollowUps final : public TemplateSettingsServices {
 public:
  void InstallLightboxScripts(TWebIni&) override {}
  void CopyTimelineFiles(const TWebIni&) override {}
  void CopyCaptchaSizeImage(const TWebIni&) override {}
  void WriteMobileIndex(const std::string&) override {}
  void PrepareProject() override {}
  void BuildSite() override {}
};

// Walks the whole built site and returns the first .html file whose bytes hold the text. The walk
// has no fixed order, so the text should be one that a single page carries. An empty path means no
// page had it, which the caller checks before reading the file.
std::string FindPage(const std::string& web, const std::string& part) {
  for (const auto& entry : fs::recursive_directory_iterator(web))
    if (entry.path().extension() == ".html" && testing::ReadFileBytes(entry.path()).find(part) != std::string::npos)
      return entry.path().string();
  return {};
}

TEST(SupportData, AnInstalledProgramOffersItsFloatLoginsLightboxesAndTimelinesAndBuildsThem) {
  testing::TempFolder prefix, work;
  // Installs from the build folder, so the build has to be finished before this test runs. The
  // prefix path already ends in a slash, and the next lines append to it directly.
  const testing::ToolRun install = testing::RunTool(
      VLM_CMAKE, prefix.path(), std::string("--install ") + VLM_BUILD_DIR + " --prefix " + prefix.path());
  ASSERT_EQ(install.exitCode, 0) << install.output;
  const std::string program = prefix.path() + "lib/vellomar/";
  // The build writes into the project folder, so it gets a copy and the sample itself stays as it
  // is.
  fs::copy(VLM_SAMPLE_PROJECT, work.path() + "demo", fs::copy_options::recursive);

  const std::string table = work.Read("demo/Web.xml");
  const std::string last = testing::LastTableRow(table);
  // A page with one picture link whose escaped attributes decode to TARGET="multibox". It is the
  // link later found in the built page by its lightbox rel attribute.
  const std::string lightboxPage =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vdoc version=\"1\">\n<text>The workshop on the </text>\n"
      "<text cont=\"1\" tag=\"../images/map.png&amp;TARGET=&quot;multibox&quot;&amp;linktype=3&amp;\" "
      "style=\"4\">map</text>\n</vdoc>\n";
  // The rows must be in the table before the settings are opened and the build runs. Row 90 gives
  // the lightbox page, and row 91, of type 137, becomes documents/91_blog.php.
  work.Write("demo/Web.xml", testing::WithRows(table, testing::SampleRowAs(last, 90, 0, "Map", lightboxPage) + "\n" +
                                                          testing::SampleRowAs(last, 91, 137, "News")));

  {
    // The model has to list what the installed folder holds, not the source tree. The block ends
    // this redirection and closes the settings before the build tool opens the same project.
    testing::ScopedProgramFolder installed(program);
    TWebIni settings(work.path() + "demo/", false, "demo");
    TemplateSettingsModel model;
    model.Load(settings);
    EXPECT_EQ(model.floatLogins, (std::vector<std::string>{kNoFloatLogin, "left", "top"}));
    EXPECT_EQ(model.multiboxSchemas, (std::vector<std::string>{"dark", "nivo", "white"}));
    EXPECT_EQ(model.timelinePresets, (std::vector<std::string>{"", "dark", "light"}));

    // Each choice is one of the names just offered. Saving turns the login's name into a number:
    // "top" is stored as 1.
    model.floatLogin = "top";
    model.multiboxSchema = "dark";
    model.timelinePreset = "dark";
    EXPECT_FALSE(model.FloatPreview().empty());
    EXPECT_FALSE(model.MultiboxPreview().empty());
    NoFollowUps followUps;
    // An assertion that stops here, since the build below would otherwise run on settings that
    // were never stored.
    ASSERT_NE(model.Save(settings, followUps), TemplateFollowUp::NotSaved);
    EXPECT_EQ(settings.TEMPLATE_LOGIN_TYPE, 1);
  }

  testing::StagedProgramHome home(program);
  const testing::ToolRun run = testing::RunTool(VLM_BUILD_TOOL, home.path(), "--full " + work.path() + "demo");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string web = work.path() + "demo/web/";

  // The dark scheme's archive unpacked, and its start script in the page's head.
  const std::string script = web + "extimages/scripts/fancybox.js";
  ASSERT_TRUE(fs::is_regular_file(script));
  // Node only parses the script here and does not run it, so a damaged or cut-off file shows as a
  // syntax error.
  EXPECT_EQ(testing::RunCommand("node --check '" + script + "'").exitCode, 0);
  EXPECT_NE(work.Read("demo/web/extimages/scripts/fancybox.css").find("#1e1e1e"), std::string::npos);
  EXPECT_TRUE(fs::is_regular_file(web + "extimages/scripts/lightbox.css"));
  const std::string map = FindPage(web, "rel=\"lightbox,noDesc\"");
  ASSERT_FALSE(map.empty()) << "no page with the lightbox link";
  const std::string page = testing::ReadFileBytes(map);
  EXPECT_NE(page.find("<a class=\"mbox "), std::string::npos);
  const size_t head = page.find("src=\"../extimages/scripts/fancybox.js\"");
  ASSERT_NE(head, std::string::npos);
  EXPECT_LT(head, page.find("</head>"));
  EXPECT_NE(page.find("multibox({zicon:true})"), std::string::npos);

  // The float login: its box after the body tag, its tab picture and its styles.
  EXPECT_NE(page.find("<div id=\"vlm_floatlogin\""), std::string::npos);
  // The 1 here matches the login type the model stored for "top", so the choice made in the dialog
  // has reached the page.
  EXPECT_NE(page.find("vlmFloatLogin({d:1,path:\"../\","), std::string::npos);
  EXPECT_NE(page.find("<input type=\"hidden\" name=\"csrf\""), std::string::npos) << "the form's token field";
  EXPECT_TRUE(fs::is_regular_file(web + "extimages/scripts/login_top.png"));
  // With -e tidy reports problems without printing the page. Its exit code is 1 for warnings and 2
  // for errors, so warnings pass. The redirection brings its messages into the output shown on
  // failure.
  const testing::CommandResult tidy = testing::RunCommand("tidy -e -q '" + map + "' 2>&1");
  EXPECT_LT(tidy.exitCode, 2) << tidy.output;

  // The dark timeline with the common script, for the blog.
  EXPECT_TRUE(fs::is_regular_file(web + "documents/91_blog.php"));
  // Compared with the installed copy byte by byte, so another preset's stylesheet in its place
  // would fail.
  EXPECT_EQ(work.Read("demo/web/vlm_data/timeline/timeline.css"),
            testing::ReadFileBytes(program + "webtemplates/___shared/timeline/dark/timeline.css"));
  for (const char* common : {"timeline.js", "timeline_layout.css"})
    EXPECT_TRUE(fs::is_regular_file(web + "vlm_data/timeline/" + common)) << common;
}

}  // namespace
}  // namespace vlm
