// Drop-down boxes on shop and catalog pages (and their category pages)
// whose "Single Framed Table open" setting is off may all open at once: the
// page's head says so with tog=0; other pages are left as they are.
#include <gtest/gtest.h>

#include "commands/core/framed_boxes/toggle_script.h"

namespace vlm {
namespace {

TEST(FramedBoxes, ShopAndCatalogPagesWithTheSettingOffLetEveryBoxOpen) {
  const std::string page = "<html><head><!--scripts--><!--endscripts--></head><body>"
                           "<summary onclick=\"toggleBody('a1')\">x</summary></body></html>";
  const struct {
    const char* name;
    int type, id;
    const char* html;
    int settingPage;  // the page whose TOGGLE_FRAMED is TRUE
    bool togOff;
  } cases[] = {
      {"shop, setting unset", 181, 50, page.c_str(), 0, true},
      {"shop, setting on", 181, 50, page.c_str(), 50, false},
      {"catalog, setting on", 190, 50, page.c_str(), 50, false},
      {"shop categories read the shop six ids below", 182, 56, page.c_str(), 50, false},
      {"shop categories, another page's setting", 182, 56, page.c_str(), 56, true},
      {"catalog categories read the catalog two ids below", 191, 52, page.c_str(), 50, false},
      {"ordinary page", 0, 50, page.c_str(), 0, false},
      {"shop without drop boxes", 181, 50, "<html><head><!--scripts--></head><body></body></html>", 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string html = FixToggleScript(c.type, c.id, c.html, [&](int id, const std::string& key) {
      return id == c.settingPage && key == "TOGGLE_FRAMED" ? "TRUE" : "";
    });
    EXPECT_EQ(html.find("tog=0;") != std::string::npos, c.togOff) << html;
    if (c.togOff) EXPECT_LT(html.find("tog=0;"), html.find("</head>"));
  }
}

}  // namespace
}  // namespace vlm
