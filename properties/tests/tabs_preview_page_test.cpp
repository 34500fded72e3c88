// The tabs dialog's preview page: the sections of horizontal and vertical
// tabs reach their placeholders, the block's markup follows the tabs'
// position, sizes are worked out from the block's table, and the shipped
// skeletons leave no placeholder unfilled.
#include "properties/core/blocks/tabs_preview_page.h"

#include <gtest/gtest.h>

#include <regex>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/testing/program_home.h"

namespace vlm::props {
namespace {

// Letters and brackets around each placeholder let the tests see which text went where, and also
// that a place stayed empty. The plain ".htabs .n{}" is there to see the skeleton's class replaced
// by the block's.
const char* const kHorizontalSkeleton =
    "H[%HTABS_CSS%]D[%DISPLAY%]X[%EXTRA_CSS%]S[%SCRIPTS%]CH[%CONT_HEIGHT%]CW[%CONT_WIDTH%]CC[%CONT_CSS%]"
    "AL[%ACTTAB_CSS_LEFT%]AF[%ACTTAB_CSS_FONT%]AD[%ACTTAB_CSS_DIV%]TL[%TAB_CSS_LEFT%]TF[%TAB_CSS_FONT%]"
    "TD[%TAB_CSS_DIV%]I[%INNER_STYLE%]P[%PAGE_CSS%]M[%MENU_CSS%].htabs .n{}T[%TABS%]C[%CHARSET%]B[%PAGEBG%]";

// The section_end comments mark where the titles and the pages end, which lets the two parts
// change places. The block has two classes; the first, tb, is the one used in the styles.
const char* const kHorizontalMarkup =
    "<div id=\"tb\" class=\"tb extra\">\n\t<div class=\"n\">TITLES\t</div><!--section_end-->\n"
    "\t<div class=\"d\">PAGES\t</div><!--section_end-->\n<div style=\"clear:left\"></div></div>";

// Each style mixes declarations that belong in different places, such as text colour beside
// padding, so that the page has to take them apart.
TabsPreviewValues HorizontalValues() {
  TabsPreviewValues v;
  v.params.tab =
      "padding:4px;color:#ff0000;font-size:12px;background-image:url(extimages/t.png);"
      "<left_bg>background:url(extimages/l.png) no-repeat left;</left_bg>";
  v.params.acttab = "color:#cc3300;background-color:#eeeeee;";
  v.params.page = "padding:6px;margin-top:3px;border:1px solid #000000;";
  v.params.strip = "margin:2px;";
  v.params.cont = "background:url(extimages/c.png);";
  v.params.tabwidth = "80";
  v.markup = kHorizontalMarkup;
  v.pageWidth = "400";
  v.scriptsUrl = "file:///program/";
  v.charsetName = "iso-8859-1";
  v.pageBackground = "background:#ffffff;";
  return v;
}

TEST(TabsPreviewPage, HorizontalSectionsReachTheirPlaceholders) {
  const std::string page = BuildTabsPreviewPage(kHorizontalSkeleton, HorizontalValues());
  // The preview of a page outside the site root sits one folder deeper, so picture addresses get
  // "../" in front.
  EXPECT_TRUE(Contains(page, "TL[background:url(../extimages/l.png) no-repeat left;]")) << page;
  EXPECT_TRUE(Contains(page, "TF[color:#ff0000;font-size:12px;]")) << "the tab's text";
  // The tab's style is split in three: the left background, the text's colour and size, and this
  // remainder, to which the tab width of 80 is added.
  EXPECT_TRUE(Contains(page, "TD[padding:4px;background-image:url(../extimages/t.png);width:80px;]")) << page;
  EXPECT_TRUE(Contains(page, "AF[color:#cc3300;]AD[background-color:#eeeeee;]")) << page;
  EXPECT_TRUE(Contains(page, "I[padding:6px;]")) << "the page area's padding goes inside";
  // The padding is moved to an inner element. Left on the page area, it would add to the 400 set
  // there as width.
  EXPECT_TRUE(Contains(page, "P[border:1px solid #000000;width:400px;]")) << "without its top margin: " << page;
  // 400 for the page area and 1 for its border on either side.
  EXPECT_TRUE(Contains(page, "CW[width:402px;]")) << "the page area's borders widen the block: " << page;
  EXPECT_TRUE(Contains(page, "CH[]")) << "no height without one";
  EXPECT_TRUE(Contains(page, "CC[background:url(../extimages/c.png);]"));
  // The rule for ".htabs" now names the block's first class.
  EXPECT_TRUE(Contains(page, "M[margin:2px;].tb .n{}")) << "the skeleton's class is the block's";
  // Without animation the style rules show the active page and hide the others, so an extra rule
  // is needed. With animation the script does it.
  EXPECT_TRUE(Contains(page, "D[block]X[.hdiv.ct_act{display:block;}")) << "not animated: the classes switch the pages";
  EXPECT_TRUE(Contains(page, "<script src=\"file:///program/jquery_utils.js\"></script>"));
  // None of these values were set, so the call shows the defaults: 3000 between changes, 1000 for
  // a change, stopping on click.
  EXPECT_TRUE(Contains(page,
                       "$(\"#tb\").x_tabs({dir:\"h\",slideInt:3000,transDur:1000,updAct:\"click\",anim:false,"
                       "autoplay:false})"))
      << page;
  EXPECT_TRUE(Contains(page, "C[iso-8859-1]B[background:#ffffff;]"));
  EXPECT_TRUE(Contains(page, "TITLES\t</div><!--section_end-->\n\t<div class=\"d\">")) << "tabs on top come first";
}

TEST(TabsPreviewPage, HorizontalPositionsAndHeights) {
  TabsPreviewValues v = HorizontalValues();
  // Bottom right has two effects: the titles float right, and the pages move in front of them in
  // the markup.
  v.params.tabspos = 3;  // bottom right
  v.params.animated = true;
  v.params.autoplay = true;
  v.params.stopOn = "mouseover";
  v.pageHeight = "150";
  v.titleHeight = 30;
  v.pageWidth = "50%";
  const std::string page = BuildTabsPreviewPage(kHorizontalSkeleton, v);
  EXPECT_TRUE(Contains(page, "M[float:right;margin:2px;]")) << page;
  EXPECT_TRUE(Contains(page, "PAGES\t</div><!--section_end-->\n\t<div class=\"n\">TITLES")) << "pages above the titles";
  EXPECT_TRUE(Contains(page, "D[none]X[]")) << "animated: the script shows the pages";
  // The "anim:false" of the unanimated call is gone here.
  EXPECT_TRUE(Contains(page, "updAct:\"mouseover\",autoplay:true})")) << page;
  // 30 for the titles, 150 for the page and 2 for its two borders.
  EXPECT_TRUE(Contains(page, "CH[height:182px;]")) << "titles, page and the page's borders: " << page;
  // A percentage is passed on as it is, since border pixels cannot be added to it.
  EXPECT_TRUE(Contains(page, "CW[width:50%;]")) << page;
  EXPECT_TRUE(Contains(page, "P[border:1px solid #000000;width:50%;height:150px;]")) << page;
}

// %TAB_CSS% stands here twice with two meanings: the first takes the container's style, the second
// the tab's. The order in the skeleton therefore matters.
const char* const kVerticalSkeleton =
    "#vtabs_d{float:left;}#vtabs_n{float:left;}.vtabs_ddi{position:relative;overflow:hidden;}"
    "V[%VTABS_CSS%]IP[%INNERPAGE_CSS%]K[%TAB_CSS%]S[%SCRIPTS%]BW[%BODY_WIDTH%]CW[%CONT_WIDTH%]CH[%CONT_HEIGHT%]"
    "A[%ACTTAB_CSS%]TC[%TAB_CSS%]P[%PAGE_CSS%]TH[%TAB_HEIGHT%]TW[%TAB_WIDTH%]T[%TABS%]";

// The <padding> part of the page style is kept apart from the rest and goes to the inner page. The
// block's width has a unit and its height has none; both forms are read as pixels.
TabsPreviewValues VerticalValues() {
  TabsPreviewValues v;
  v.params.vertical = true;
  v.params.strip = "border:1px solid #000000;";
  v.params.page = "<padding>padding:5px;</padding>border:2px solid #333333;background:url(extimages/p.png);";
  v.params.cont = "background-color:#eeeeee;";
  v.params.tab = "color:#111111;";
  v.params.acttab = "color:#cc3300;";
  v.markup = "<div id=\"side\"><div id=\"side_inner\">PAGES</div></div>";
  v.blockWidth = "600px";
  v.blockHeight = "300";
  v.titleColumnWidth = 150;
  v.scriptsUrl = "file:///program/";
  return v;
}

TEST(TabsPreviewPage, VerticalSectionsAndWidths) {
  const std::string page = BuildTabsPreviewPage(kVerticalSkeleton, VerticalValues());
  // The ids of the skeleton are replaced by the block's own, and the position decides which of the
  // two parts floats left.
  EXPECT_TRUE(Contains(page, "#side_d{float:left;}#side_n{float:right;}")) << "titles on the right: " << page;
  EXPECT_TRUE(Contains(page, ".side_ddi{position:relative;overflow:hidden;}"));
  EXPECT_TRUE(Contains(page, "IP[padding:5px;]K[background-color:#eeeeee;]")) << page;
  EXPECT_TRUE(Contains(page, "A[color:#cc3300;]TC[color:#111111;]")) << "the second %TAB_CSS% is the tab's";
  EXPECT_TRUE(Contains(page, "P[border:2px solid #333333;background:url(../extimages/p.png);]")) << page;
  // 600 less the title column with its borders (152), less the page's (4).
  EXPECT_TRUE(Contains(page, "BW[width:444px;]")) << page;
  // The container keeps the full 600; the subtraction above is for the page area alone.
  EXPECT_TRUE(Contains(page, "CW[width:600px;]CH[height:300px;]"));
  // No tab width was given, so it is worked out from the column: 150 less the 1px border on each
  // side. No tab height was given either, and that place stays empty.
  EXPECT_TRUE(Contains(page, "TH[]TW[148px]")) << "the column less its borders: " << page;
  EXPECT_TRUE(
      Contains(page, "$(\"#side\").x_tabs({dir:\"v\",slideInt:6000,transDur:1000,updAct:\"click\",autoplay:false})"));

  // The same block with its titles on the left, its own tab sizes, a percentage as width and a
  // page in the site root.
  TabsPreviewValues left = VerticalValues();
  left.params.tabspos = 1;
  left.params.contoverflow = "auto";
  left.params.tabwidth = "120";
  left.params.tabheight = "24";
  left.blockWidth = "80%";
  left.siteRoot = true;
  const std::string other = BuildTabsPreviewPage(kVerticalSkeleton, left);
  EXPECT_TRUE(Contains(other, "#side_d{float:right;}#side_n{float:left;}")) << other;
  EXPECT_TRUE(Contains(other, ".side_ddi{position:relative;overflow:auto;}"));
  // 1000 - 152 - 4 = 844. The 152 still comes from the title column of 150 and its borders, not
  // from the tab width of 120.
  EXPECT_TRUE(Contains(other, "BW[width:844px;]")) << "a percentage counts as 1000: " << other;
  EXPECT_TRUE(Contains(other, "CW[]")) << "a percentage sets no width";
  // A tab width that is given is used as it stands, without taking the borders off.
  EXPECT_TRUE(Contains(other, "TH[height:24px;]TW[120px]"));
  EXPECT_TRUE(Contains(other, "url(extimages/p.png)")) << "a page in the site root names pictures from there";
}

TEST(TabsPreviewPage, ShippedSkeletonsLeaveNoPlaceholder) {
  // The skeletons are taken from the built program folder, so a placeholder added to them without
  // code to fill it is caught here.
  const std::string chrome = LoadTextFile(testing::BuiltProgramFolder() + "webtemplates/___shared/dialogs_chrome.ini");
  for (const auto& [block, values] : {std::pair{"tabbed.ini", HorizontalValues()}, {"vtabbed.ini", VerticalValues()}}) {
    const std::string skeleton = GetTextSection(chrome, block, false);
    // Stops the test when the section is missing. An empty skeleton has no placeholder left over
    // and would pass the next check for the wrong reason.
    ASSERT_TRUE(Contains(skeleton, "%TABS%")) << block;
    const std::string page = BuildTabsPreviewPage(skeleton, values);
    std::smatch left;
    // The pattern wants capitals or underscores between two percent signs, so a width like 100% in
    // the styles does not match.
    EXPECT_FALSE(std::regex_search(page, left, std::regex("%[A-Z_]+%"))) << block << ": " << left.str();
    // With the default position the titles and pages are not swapped, so the markup must appear in
    // the page unchanged.
    EXPECT_TRUE(Contains(page, values.markup)) << block;
  }
}

// An export carries its styles in front of the block, in xstyle for horizontal and xvstyle for
// vertical tabs. The markup is what follows the closing tag, without the line breaks around it.
// With no such carrier the result is empty and the paragraph is not taken for a block.
TEST(TabsPreviewPage, MarkupFollowsTheStyleCarrier) {
  EXPECT_EQ(TabsMarkupOfExport("<xstyle type=\"text/css\">.a{}</xstyle>\n<div id=\"t\"></div>\n", false),
            "<div id=\"t\"></div>");
  EXPECT_EQ(TabsMarkupOfExport("<xvstyle>x</xvstyle><div id=\"v\"></div>", true), "<div id=\"v\"></div>");
  EXPECT_EQ(TabsMarkupOfExport("<p>no block</p>", false), "");
}

}  // namespace
}  // namespace vlm::props
