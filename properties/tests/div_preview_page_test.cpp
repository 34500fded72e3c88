// The div box dialog's preview page and heading patterns: the pattern list's
// two rows, the colour placeholders, the opacity arrow, the page filled from
// its skeleton, and the links by which the page talks back.
#include "properties/core/blocks/div_preview_page.h"

#include <gtest/gtest.h>

#include "properties/core/blocks/heading_patterns.h"

namespace vlm::props {
namespace {

// The ini text is the whole input: the [patterns] section lists the pictures, and a section named
// after a picture without its extension holds that pattern's settings. A suffix such as "_after"
// picks a companion section. Renaming a picture therefore means renaming its sections too.
TEST(HeadingPatterns, ListRowsBlocksAndColours) {
  const std::string ini =
      "[patterns]\r\ntab_h30_.png\r\nshade.png\r\n\r\nbubble.png\r\n[END]\r\n"
      "[tab_h30_]\r\n&paddingcss=padding:9px;&\r\n[END]\r\n"
      "[bubble]\r\n&bordercss=border:1px solid %color%;&css3=true\r\n[END]\r\n"
      "[bubble_after]\r\n&after_css=color:%color_dark%;&\r\n[END]\r\n";
  const HeadingPatternRows rows = ReadPatternRows(ini);
  // The blank line in the list ends the first row and starts the second. The CRLF line ends must
  // not stay in the names, since each name is compared whole.
  EXPECT_EQ(rows.first, (std::vector<std::string>{"tab_h30_.png", "shade.png"}));
  EXPECT_EQ(rows.second, (std::vector<std::string>{"bubble.png"}));
  EXPECT_EQ(FirstPattern(rows), "tab_h30_.png");
  EXPECT_EQ(FirstPattern({}), "");

  EXPECT_EQ(PatternBlock(ini, "tab_h30_.png"), "&paddingcss=padding:9px;&");
  // The flag comes from "css3=true" in the settings block and not from the picture's name, so the
  // block has to be read first.
  EXPECT_FALSE(IsCss3Pattern(PatternBlock(ini, "tab_h30_.png")));
  EXPECT_TRUE(IsCss3Pattern(PatternBlock(ini, "bubble.png")));
  EXPECT_EQ(PatternBlock(ini, "bubble.png", "_after"), "&after_css=color:%color_dark%;&");
  EXPECT_EQ(PatternBlock(ini, "bubble.png", "_before"), "");
  // The picture is listed but has no section of its own; that gives an empty block, just as the
  // absent "_before" section does.
  EXPECT_EQ(PatternBlock(ini, "shade.png"), "") << "a pattern without settings";

  // One "#" whether or not the colour brings its own.
  for (const char* colour : {"#808080", "808080"})
    EXPECT_EQ(
        FillPatternColours("%color%|%color_lighter%|%color_darker%|%color_light%|%color_dark%|%bg_color%", colour),
        "#808080|#888888|#787878|#C0C0C0|#404040|#ffffff");
  EXPECT_EQ(FillPatternColours("no placeholders", "123456"), "no placeholders");

  // The name is escaped both in the link and in the picture's address: the space in "a b.png"
  // becomes "%20". ReadDivPreviewLink undoes this when the link is clicked.
  const std::string nav = PatternNavigationHtml({"a b.png", "c.png"}, "file:///p/");
  EXPECT_NE(nav.find("<a href=\"selectheader=a%20b.png\"><img class=\"pattern_image\" src=\"file:///p/a%20b.png\""),
            std::string::npos)
      << nav;
  EXPECT_NE(nav.find("selectheader=c.png"), std::string::npos);
  EXPECT_EQ(PatternNavigationHtml({}, "file:///p/"), "");
}

// One skeleton holds every placeholder, so a single comparison of the whole page shows that each
// value lands in its own place and no placeholder is left over.
TEST(DivPreviewPage, PlaceholdersFilled) {
  // The arrow's place falls by 4.2 px for each percent, from 427 at 0 to 7 at 100. At 50 that is 7
  // + 50 × 4.2 = 217, the "left" value the page below expects.
  EXPECT_EQ(PatternArrowOpacity(100), 7);
  EXPECT_EQ(PatternArrowOpacity(50), 217);
  EXPECT_EQ(PatternArrowOpacity(0), 427);

  // %PAGEBG% stands here twice, at the start and at the end, and both must be filled.
  const std::string skeleton =
      "<style>%PAGEBG%.e{max-height:%MAX_EXAMPLE_HEIGHT%}.a{left:%OPAARROW%px}%MORE_CSS%</style>"
      "<script>%PAGE_JS%</script>"
      "%NAV%|%NAV2%|<div class=\"%DIV_CLASS%\"%CONT_CSS%>%MAINDIV%</div>%CURCOLOR%<script>%JS%</script>%PAGEBG%";
  DivPreviewValues values;
  values.script = "go();";
  values.boxStyle = DivPreviewBoxStyle("120");
  values.patternOpacity = 50;
  // Two changes to the box's HTML are expected: "transition" gets the -webkit- prefix, and the box
  // picture's address gets "?d=" with the stamp. A new stamp gives a new address, so a browser
  // won't answer from the cached older picture.
  values.boxHtml = "<div style=\"transition: all 1s;background:url(../extimages/div_3_bg.png)\"></div>";
  values.nav = "N1";
  values.nav2 = "N2";
  values.pageBackground = "background:#fff;";
  // The example height is 45% of the browser's height, cut to whole pixels.
  values.browserHeight = 501;  // 225.45 → 225
  values.colour = "878764";
  values.moreCss = ".x{}";
  values.pageScript = "var a;";
  values.stamp = "77";
  const std::string page = BuildDivPreviewPage(skeleton, values);
  EXPECT_EQ(page,
            "<style>background:#fff;.e{max-height:225px}.a{left:217px}.x{}</style><script>var a;</script>N1|N2|"
            "<div class=\"max\" style=\"position:relative;height:120px;\"><div style=\"-webkit-transition: all "
            "1s;background:url(../extimages/div_3_bg.png?d=77)\"></div></div>878764<script>go();</script>"
            "background:#fff;");

  // A page in the site's root has no folder above it, so each "../" must go. A given class
  // replaces "max", which stands in when divClass is empty.
  values.siteRoot = true;
  values.divClass = "box";
  const std::string root = BuildDivPreviewPage(skeleton, values);
  EXPECT_EQ(root.find("../"), std::string::npos) << root;
  EXPECT_NE(root.find("class=\"box\""), std::string::npos);

  // A bare number such as "120" gets "px"; "auto" and a percentage are kept as they are, and an
  // empty height leaves the declaration out.
  EXPECT_EQ(DivPreviewBoxStyle("auto"), " style=\"position:relative;height:auto;\"");
  EXPECT_EQ(DivPreviewBoxStyle(""), " style=\"position:relative;\"");
  EXPECT_EQ(DivPreviewBoxStyle("50%"), " style=\"position:relative;height:50%;\"");
  // Only the colour's hex digits reach the script.
  EXPECT_EQ(RetractablePreviewScript("40", "300px", "ab'c);x", "25"),
            "$(document).ready(function(){$('.max').rtable({min:40,max:300,acolor:'#abc',asize:25});});");
}

// The page reports to the dialog through the addresses it tries to open. Each row gives such an
// address and the command it must be read as; an address that is no command is followed as an
// ordinary link.
TEST(DivPreviewPage, LinksComeBackAsCommands) {
  using K = DivPreviewLinkKind;
  // In the measured link "h" comes before "w", so the values must be found by name and not by
  // position. In the colour link "%23" is an escaped "#", which is dropped from the value.
  const struct {
    const char* url;
    K kind;
    const char* value;
    int width, height;
  } cases[] = {
      {"file:///p/web/data.html?&h=120&w=300&", K::kMeasured, "", 300, 120},
      {"file:///p/web/reload_frame.html", K::kFollow, "", 0, 0},
      {"file:///p/web/selectheader=tab_h30_.png", K::kSelectPattern, "tab_h30_.png", 0, 0},
      {"file:///p/web/selectheader=a%20b.png", K::kSelectPattern, "a b.png", 0, 0},
      {"file:///p/web/selectopa=35", K::kSelectOpacity, "35", 0, 0},
      {"file:///p/web/clearblocks", K::kClearBlocks, "", 0, 0},
      {"file:///p/web/changecolor", K::kChangeColour, "", 0, 0},
      {"file:///p/web/nfx.html?defcolor=1&color=%23A0B0C0", K::kDefaultColour, "A0B0C0", 0, 0},
      {"https://example.com/", K::kFollow, "", 0, 0},
  };
  // Width and height are compared for each row, so kinds other than kMeasured have to leave them
  // at 0.
  for (const auto& c : cases) {
    const DivPreviewLink link = ReadDivPreviewLink(c.url);
    EXPECT_EQ(link.kind, c.kind) << c.url;
    EXPECT_EQ(link.value, c.value) << c.url;
    EXPECT_EQ(link.width, c.width) << c.url;
    EXPECT_EQ(link.height, c.height) << c.url;
  }
}

}  // namespace
}  // namespace vlm::props
