// The Flash poll: its size from the skin and the answers, and what a build
// writes for it: the answers XML (only when changed), the vote store, the
// vote script with the duplicate-vote switch, and the object holding the
// HTML poll of the same poll.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/search/text_search.h"
#include "platform/testing/command_output.h"
#include "plugins/core/polls/flash_poll_widget.h"
#include "plugins/tests/hub_site.h"

namespace vlm {
namespace {

TEST(FlashPollSize, RowsAndColumnsSkins) {
  const struct {
    const char* skin;
    int answers;
    bool autoHeight;
    int width, height;
  } cases[] = {
      {"poll|20|41|*|12|", 3, true, 262, 101},
      {"poll|20|41|*|12|", 3, false, 262, 291},
      {"cols|*|41|*|12|", 4, true, 12 + 4 * 60, 291},
  };
  for (const auto& c : cases) {
    const FlashPollSize size = FlashPollSizeOf(c.skin, c.answers, c.autoHeight, c.skin[0] == 'c' ? "60" : "250", "250");
    EXPECT_EQ(size.width, c.width) << c.skin;
    EXPECT_EQ(size.height, c.height) << c.skin;
  }
}

class FlashPoll : public testing::HubSite {};

TEST_F(FlashPoll, BuildWritesItsFilesAndTheHtmlPollInsideTheObject) {
  const std::string web = box.Project() + "web/shop/";
  std::filesystem::create_directories(web);
  const FlashPollPlace place{web, "shop/", box.Project(),
                             LoadTextFile(std::string(VLM_SHIPPED_FOLDER) + "plugins/poll.ini"),
                             LoadTextFile(std::string(VLM_SHIPPED_FOLDER) + "plugins/poll.php")};
  const std::string marker =
      "%POLL&type=PLUGIN&<lines>Red%0D%0A%0D%0ABlue%20%26%20%22x%22</lines><title>Best%20bike"
      "</title><noip>TRUE</noip><poll_name>1004</poll_name><colors_on>TRUE</colors_on>"
      "<bgcol>FF00AA\"</bgcol>%";
  const FlashPollOutput out = GeneratePollPlugin(marker, place, settings.get());
  // The movie's settings ride in its address: HTML has no param element any more.
  EXPECT_TRUE(Contains(out.html,
                       "<object type=\"application/x-shockwave-flash\" data=\"poll.swf?xmlfile=1004.xml&amp;"
                       "title=Best%20bike&amp;barwidth=250&amp;bgcolor="))
      << out.html;
  EXPECT_TRUE(Contains(out.html, "\" width=\"262\" height=\"81\"")) << out.html;
  EXPECT_FALSE(Contains(out.html, "<param")) << out.html;
  EXPECT_TRUE(Contains(out.html, "bgcolor=0xFF00AA&amp;")) << out.html;
  EXPECT_TRUE(Contains(out.html, "<div id=\"poll_1004\" class=\"poll_1004\"")) << out.html;
  EXPECT_TRUE(Contains(out.script, ".poll({id:\"1004\",root:0});"));
  EXPECT_EQ(settings->POLL_USEDIDS, "|1004|");
  const std::string xml = LoadTextFile(web + "1004.xml");
  EXPECT_TRUE(
      Contains(xml, "<item product=\"Red\" votes=\"0\" /><item product=\"Blue &amp; &quot;x&quot;\" votes=\"0\" />"))
      << xml;
  EXPECT_TRUE(Contains(LoadTextFile(web + "pollengine.php"), "$noip=true;"));
  EXPECT_EQ(testing::RunCommand("php -l '" + web + "pollengine.php'").exitCode, 0);
  EXPECT_TRUE(std::filesystem::exists(box.Project() + "web/vlm_data/poll_1004.vlm.php"));
  EXPECT_TRUE(Contains(GetTextSection(LoadTextFile(box.Project() + "polls.ini"), "1004", false),
                       "<title>Best bike</title>\r\n<data>Red\r\nBlue & \"x\"</data>"));
  // A second build leaves the answers file as it was.
  const auto written = std::filesystem::last_write_time(web + "1004.xml");
  GeneratePollPlugin(marker, place, settings.get());
  EXPECT_EQ(std::filesystem::last_write_time(web + "1004.xml"), written);
}

}  // namespace
}  // namespace vlm
