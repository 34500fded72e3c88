// The elements "Mobile Pages Style" edits: their selectors and defaults,
// their blocks in the element CSS, the element a preview click asks for, and
// the preview page.
#include <gtest/gtest.h>

#include <string>

#include "generation/core/mobile/mobile_style_elements.h"
#include "generation_site.h"

namespace vlm {
namespace {

// The selector cannot be built from the name by one rule: title gains a prefix, i_page_body
// already has it, and level2hover is written without the colon that its selector needs.
TEST(MobileStyleElements, SelectorsAndPanelsFollowTheElement) {
  const struct {
    const char* name;
    const char* selector;
    bool font;
  } cases[] = {
      {"title", "#i_title", true},
      {"level2hover", ".ms_smenu .level2:hover", true},
      {"description", ".ms_smenu span", true},
      {"lmenu:hover", ".ms_lsitemap .ms_mmenu:hover", false},
      {"i_page_body", "#i_page_body", false},
      {"footer", "#i_footer", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MobileElementSelector(c.name), c.selector) << c.name;
    EXPECT_EQ(MobileElementUsesFont(c.name), c.font) << c.name;
  }
  // Twelve colours, each closed by a bar. The content background is the seventh, ABCDEF, a value
  // that occurs once in the list, so reading a neighbouring field would show.
  const std::string colours = "28476F|111E2C|445F82|1C2E43|FFFFFF|7697C1|ABCDEF|FFFFFF|8A8A8A|404040|000000|0B1621|";
  EXPECT_EQ(MobileElementDefaults("content", colours).background, "background: #ABCDEF");
  EXPECT_EQ(MobileElementDefaults("title", colours).margins, "margin: 0 25px;");
  // An element without a default of its own gives an empty string and not a colour from the
  // scheme.
  EXPECT_EQ(MobileElementDefaults("footer", colours).background, "");
}

TEST(MobileStyleElements, BlocksAreReadReplacedAppendedAndEmptyOnesDropped) {
  // The sample holds the difficult cases together: tags in capitals, a name that begins with
  // another name (title and title_a), and a block that is present but empty.
  const std::string css = "<TITLE>color:red;</TITLE><title_a>color:blue;</title_a><content></content>";
  EXPECT_EQ(MobileElementBlock(css, "title"), "color:red;");
  EXPECT_EQ(MobileElementBlock(css, "title_a"), "color:blue;");
  // A block that is absent gives no value at all, which callers can tell apart from a block whose
  // text is empty.
  EXPECT_EQ(MobileElementBlock(css, "topbar"), std::nullopt);
  // The block is found whatever its case, is written back in small letters and keeps its place;
  // title_a, which shares the first letters, stays as it was.
  EXPECT_EQ(SetMobileElementBlock(css, "title", "color:green;"),
            "<title>color:green;</title><title_a>color:blue;</title_a><content></content>");
  EXPECT_EQ(SetMobileElementBlock("", "topbar", "padding:0;"), "<topbar>padding:0;</topbar>");
  EXPECT_EQ(RemoveEmptyMobileElementBlock(css, "content"), "<TITLE>color:red;</TITLE><title_a>color:blue;</title_a>");
  // A block that still has text is kept, so the call can follow any edit without losing a style.
  EXPECT_EQ(RemoveEmptyMobileElementBlock(css, "title"), css);
}

TEST(MobileStyleElements, APreviewClickNamesItsElement) {
  // The name runs from after edit_ to the next ampersand or, as in the second case, to the end of
  // the address. A colon belongs to the name, and an action without edit_ names no element.
  EXPECT_EQ(MobileElementOfAddress("file:///p/web/documents/temp_index_mobile.html?action=edit_level1&"), "level1");
  EXPECT_EQ(MobileElementOfAddress("?action=edit_mmenu:hover"), "mmenu:hover");
  EXPECT_EQ(MobileElementOfAddress("?action=other"), "");
}

// Adds nothing to the site fixture; it only gives the preview test a suite name of its own.
class MobileStylePreview : public testing::GenerationSite {};

TEST_F(MobileStylePreview, TheSamplePageCarriesTheMenuAndTheElementCss) {
  Settings().MOBILE_V20 = true;
  // The title tag here is an element block and not the page's html title: its declarations must
  // come out in the style of the preview.
  const std::string page =
      MobileStylePreviewPage(Settings(), "<title>color:#D02030;</title>", "<ul class=\"ms_lsitemap\"></ul>");
  for (const char* part : {"Mobile Page", "Morbi a metus.", "color:#D02030;", "jquery.min.js"})
    EXPECT_NE(page.find(part), std::string::npos) << part << "\n" << page;
  // Besides the unfilled placeholders, the call that loads the menu must be gone, since the
  // preview receives its menu as ready markup in the third argument.
  for (const char* left : {"%HEAD%", "%BODY%", "%TITLE%", "%FOOTER%", "%MORE_JS%", "load_menu();"})
    EXPECT_EQ(page.find(left), std::string::npos) << left;
}

}  // namespace
}  // namespace vlm
