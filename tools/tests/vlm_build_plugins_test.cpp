// A page holding widgets builds through the headless tool: an HTML code
// widget becomes its code, a marquee its element, a map without a service key
// the service's public frame of its place, and the page stays valid HTML.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/testing/command_output.h"
#include "platform/testing/temp_folder.h"
#include "tools/tests/tool_run.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

// The built page whose text holds Part, or "".
std::string PageHolding(const std::string& web, const std::string& part) {
  // The walk has no set order and stops at the first match, so part should be text that only one
  // page holds.
  for (const auto& entry : fs::recursive_directory_iterator(web)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".html") continue;
    const std::string text = testing::ReadFileBytes(entry.path().string());
    if (text.find(part) != std::string::npos) return entry.path().string();
  }
  return {};
}

TEST(VlmBuildPlugins, WidgetMarkersBuildThroughTheHub) {
  // The fixtures are copied into these two folders, the program into home and the site into work,
  // because the tools write to the site and the originals must stay as they are for other tests.
  testing::TempFolder home, work;
  fs::copy(std::string(VLM_GENERATION_FIXTURES) + "program", home.path(), fs::copy_options::recursive);
  home.Write("webtemplates/___shared/jquery.js", "/* jQuery */");
  fs::copy(std::string(VLM_GENERATION_FIXTURES) + "site-2lang", work.path() + "site", fs::copy_options::recursive);
  // Each marker is escaped twice. XML turns &amp; and &lt; back into & and <, and within CODE the
  // text is percent-encoded, so %3Cem%3E stands for <em> and %20 for a space.
  const std::string page = work.Write(
      "24.vdoc",
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vdoc version=\"1\">\n"
      "<text para=\"1\" style=\"0\">Widgets below</text>\n"
      "<picture para=\"1\" tag=\"%HTMLCODE&amp;type=PLUGIN&amp;&lt;CODE&gt;%3Cem%3Ecoded%20here%3C%2Fem%3E"
      "&lt;/CODE&gt;&lt;CHRSET&gt;-1&lt;/CHRSET&gt;&amp;%\" name=\"htmlcode.gif\"/>\n"
      "<picture para=\"1\" tag=\"%MARQUEE&amp;type=PLUGIN&amp;&lt;CODE&gt;Sale%20today&lt;/CODE&gt;"
      "&amp;behavior=scroll&amp;direction=left&amp;loop=-1&amp;height=-100&amp;width=-100&amp;scamount=6&amp;"
      "scdelay=85&amp;truespeed=60&amp;bgcolor=none&amp;%\" name=\"marquee.gif\"/>\n"
      "<picture para=\"1\" tag=\"%GOOGLEMAPS&amp;type=PLUGIN&amp;ImageName=googlemaps.gif&amp;address=Main%20St%201"
      "&amp;zoom=12&amp;mapheight=300&amp;mapwidth=100%&amp;%\" "
      "name=\"googlemaps.gif\"/>\n"
      "</vdoc>\n");
  // Stores the document as page 24 of the copied site; this has to come before the build, which
  // takes the page from there.
  const testing::ToolRun set =
      testing::RunTool(VLM_TABLE_TOOL, home.path(), work.path() + "site/Web.xml --set-page 24 " + page);
  ASSERT_EQ(set.exitCode, 0) << set.output;

  const testing::ToolRun run = testing::RunTool(VLM_BUILD_TOOL, home.path(), work.path() + "site");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The page is looked up by its paragraph text, so the test does not depend on the file name the
  // build chooses.
  const std::string built = PageHolding(work.path() + "site/web/", "Widgets below");
  ASSERT_FALSE(built.empty());
  const std::string html = testing::ReadFileBytes(built);
  EXPECT_NE(html.find("<em>coded here</em>"), std::string::npos) << html;
  // Direction left picks the animation's name, and with a height and width of -100 and bgcolor
  // none the outer style stays empty.
  EXPECT_NE(html.find("<div class=\"vlm-marquee\" style=\"\"><span style=\"animation-name:vlm-marquee-left;"
                      "animation-duration:10s;\">Sale today</span></div>"),
            std::string::npos)
      << html;
  EXPECT_NE(html.find("@keyframes vlm-marquee-left{"), std::string::npos) << "the marquee's rules in the page";
  // The rules must come before the head closes, as a style element belongs there in valid HTML.
  EXPECT_LT(html.find("@keyframes vlm-marquee-left{"), html.find("</head>"));
  // The address Main%20St%201 is decoded and encoded again for the query as Main+St+1, zoom 12
  // becomes z=12, the height 300 gains px and the width keeps its percent sign.
  EXPECT_NE(html.find("<iframe id=\"map\" title=\"Map\" src=\"https://maps.google.com/maps?q=Main+St+1&amp;z=12&amp;"
                      "output=embed\" style=\"height:300px;width:100%;\"></iframe>"),
            std::string::npos)
      << html;
  // All three markers carry type=PLUGIN, so this one search shows that none was left in the page
  // unreplaced.
  EXPECT_EQ(html.find("PLUGIN"), std::string::npos);
  const testing::CommandResult tidy = testing::RunCommand("tidy -e -q " + built + " 2>&1");
  // Tidy exits with 0 for no complaints, 1 for warnings and 2 for errors, so warnings are let
  // through.
  EXPECT_LT(tidy.exitCode, 2) << tidy.output;
}

}  // namespace
}  // namespace vlm
