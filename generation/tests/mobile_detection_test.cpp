// The detection script that sends phones from a desktop page to its mobile
// page, the detection state the macros read, and the mobile body style.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "generation/core/mobile/mobile_detection.h"
#include "generation/core/passes/page_body.h"
#include "generation_site.h"
#include "platform/dataset/dataset.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

// A bare page with the pair of script markers that the page's scripts and the mobile style are
// placed between.
constexpr const char* kDetectionPage =
    "<html><head><!--scripts-->\r\n<!--endscripts-->\r\n</head><body>\r\nText\r\n</body></html>";

// Fixture for the detection tests. They edit page 25 of the fixture site, since the marker is read
// from the page's own W_PAGESCRIPTS, and then check the resulting text.
class MobileDetection : public testing::GenerationSite {
 protected:
  static bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST_F(MobileDetection, TheDesktopPageSendsPhonesToItsMobilePage) {
  // The marker stands after a script of the page's own, which must survive in front of the
  // inserted one.
  Dataset& page =
      EditPage(25, {{"W_PAGESCRIPTS", Value(std::string("<script>var a;</script><!--mobile_detection-->"))}});
  const std::string html = ApplyPageBodyAndScripts(page, kDetectionPage, false, Settings());
  EXPECT_TRUE(Holds(html,
                    "</script>\r\n<script>if (screen.width < 640) "
                    "location.replace(\"i_my_page.html\");</script>"))
      << html;
  EXPECT_FALSE(Holds(html, "<!--mobile_detection-->"));

  // Called directly with the other marker: this one tests the browser's name instead of the screen
  // width, but leads to the same mobile page, "i_" plus the desktop file's name.
  const std::string iphone = InsertMobileDetectionScript(Settings(), page, "<!--iphone_detection-->");
  EXPECT_TRUE(
      Holds(iphone, "<script>if (/iPhone/.test(navigator.userAgent)) location.replace(\"i_my_page.html\");</script>"))
      << iphone;
}

TEST_F(MobileDetection, PagesWithoutAMobilePageLoseTheMarkers) {
  // For these page types both markers vanish and nothing takes their place, so "a", "b" and the
  // two markers shrink to "ab".
  for (int type : {20, 135, 148, 183, 191}) {
    Dataset& page = EditPage(25, {{"W_PAGETYPE", Value(type)}});
    EXPECT_EQ(InsertMobileDetectionScript(Settings(), page, "a<!--iphone_detection-->b<!--mobile_detection-->"), "ab")
        << type;
  }
}

TEST_F(MobileDetection, TheStateFollowsTheMarkerUnlessTheTemplateIsResponsive) {
  // The iPhone marker gives 1 and the mobile marker 2. A responsive template turns 2 into 0 unless
  // forced, and forcing alone gives no state to a page without a marker.
  const struct {
    const char* scripts;
    bool responsive, force;
    int state;
  } cases[] = {{"<!--iphone_detection-->", false, false, 1},
               {"x<!--mobile_detection-->", false, false, 2},
               {"<script></script>", false, true, 0},
               {"<!--mobile_detection-->", true, false, 0},
               {"<!--mobile_detection-->", true, true, 2}};
  for (const auto& c : cases) {
    Settings().TEMPLATE_RESPONSIVE = c.responsive;
    // Every round overwrites the scripts of the same page, so no marker is left over from the case
    // before.
    Dataset& page = EditPage(25, {{"W_PAGESCRIPTS", Value(std::string(c.scripts))}});
    EXPECT_EQ(PageHasMobileDetection(Settings(), page, c.force), c.state) << c.scripts << c.responsive;
  }
}

TEST_F(MobileDetection, TheBodyStyleFollowsTheScriptsMarker) {
  // The block's content becomes the body rule, in a style element placed between the script
  // markers. Without a block the rule falls back to #232323.
  const std::string styled = InsertMobileBodyStyle(Settings(), "<I_BODY>background:red;</I_BODY>", kDetectionPage);
  EXPECT_TRUE(Holds(styled, "<!--scripts-->\r\n<style type=\"text/css\">\r\n")) << styled;
  EXPECT_TRUE(Holds(styled, "body{background:red;}\r\n</style>\r\n<!--endscripts-->")) << styled;
  EXPECT_TRUE(Holds(InsertMobileBodyStyle(Settings(), "", kDetectionPage), "body{background:#232323;}"));
}

}  // namespace
}  // namespace vlm
