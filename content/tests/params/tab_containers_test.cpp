/*
 * Computes the outer size of a tab container from its CSS sections, and brings older section names
 * into the current form. Sections run from an opening mark such as c_page to the next end mark.
 */
#include <gtest/gtest.h>

#include "content/core/layout/tab_containers.h"

namespace vlm {
namespace {

TEST(ContentParamsTabs, PageSectionBordersAndTabStripSetTheOuterSize) {
  struct Row {
    const char* text;
    int height, width;
  };
  // Height 30, extra 5, width 100 throughout.
  for (const Row& r : {
           // A 2px border counts on both sides: 30 + 5 + 4 = 39 high and 100 + 4 = 104 wide. A top
           // of 40px replaces the height 30 but still gets the extra 5.
           Row{"", 35, 100}, Row{"<c_page>border:2px solid #000;<end>", 39, 104},
           Row{"<c_page>border-top:3px solid #000;<end>", 38, 100},
           Row{"<c_page>border-left:1px solid;border-right:4px solid;<end>", 35, 105},
           Row{"%3Cc_page%3Eborder%3A2px%20solid%3B%3Cend%3E", 39, 104},  // URL-encoded
           Row{"<c_page>x;top:40px;<end>", 45, 100},
           Row{"<c_page>x;top:40px;<end>&tabheight=12&", 17, 100},  // tabheight wins
           Row{"&tabheight=abc&", 5, 100},                          // non-numeric: 0
       }) {
    EXPECT_EQ(GetTabContainerHeight(r.text, 30, 5), r.height) << r.text;
    EXPECT_EQ(GetTabContainerWidth(r.text, 100), r.width) << r.text;
  }
}

TEST(ContentParamsTabs, OlderContentSectionsAreRenamedOrMovedToThePage) {
  EXPECT_EQ(MergeTabCssSections("<c>a;<end><c>b;<end>", false), "<c_cont>a;<end><c_cont>b;<end>");
  EXPECT_EQ(MergeTabCssSections("<c_tab>x;<end><c>border:1px;<end>", true),
            "<c_tab>x;<end><c_page>border:1px;<end><c_cont><end>");
  // The moved declarations go in front of those the page section already has, and an empty c_cont
  // section remains.
  EXPECT_EQ(MergeTabCssSections("<c_page>top:2px;<end><c>border:1px;<end>", true),
            "<c_page>border:1px;top:2px;<end><c_cont><end>");
}

}  // namespace
}  // namespace vlm
