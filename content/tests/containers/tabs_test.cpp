/*
 * Checks the writers for horizontal and vertical tabs, comparing whole outputs with stored pages
 * or searching for fragments of their rules, elements and script. Horizontal tabs read titles from
 * row 0 and contents from row 1; vertical tabs use one row per tab, with the content cell left of
 * the title cell. The helpers set the widths on the table, and the expected pixel values are those
 * widths after borders are added or taken off.
 */
#include <gtest/gtest.h>

#include "content/core/containers/tabs_html.h"
#include "content/tests/containers/container_test_support.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

using testing::ContainerItem;
using testing::StartFor;

// The pieces are joined as plain text, so VLM_FIXTURES_DIR has to end in a separator. The file is
// compared as bytes, so line endings count.
std::string Expected(const std::string& name) {
  return testing::ReadFileBytes(std::string(VLM_FIXTURES_DIR) + "../expected/containers/" + name);
}

std::string Tabs(ExportContext& context, const std::string& tag, int width = 400) {
  richdoc::Item item = ContainerItem({{"T1", "T2"}, {"C1", "C2"}}, tag);
  item.table->bestWidth = width;
  return testing::WriteContainer(WriteTabsHtml, context, item);
}

std::string VerticalTabs(ExportContext& context, const std::string& tag, int width, int tabWidth) {
  richdoc::Item item = ContainerItem({{"C1", "T1"}, {"C2", "T2"}}, tag);
  item.table->bestWidth = width;
  item.table->cell(0, 1).bestWidth = tabWidth;
  return testing::WriteContainer(WriteVerticalTabsHtml, context, item);
}

TEST(ContainersTabs, DefaultsMatchTheExpectedPage) {
  ExportContext context;
  testing::UseContainerFixtures(context);
  EXPECT_EQ(Tabs(context, "%type=tab&id=tb&"), Expected("tabs-defaults.html"));
}

// One section can feed several rules: left_bg goes to the list item, color to the children of the
// tab row, and the border stays on the tab itself. The absolute position and top of c_page are
// dropped, while its padding moves to the content block. A 2px border widens the outer box to 400
// + 2 * 2 = 404.
TEST(ContainersTabs, ParametersShapeRulesElementsAndScript) {
  struct Case {
    const char* name;
    std::string tag;
    std::vector<std::string> inOrder;  // each found after the one before
    std::vector<std::string> absent;
  };
  // An id is written in several forms: quotes and the semicolon become underscores in the script
  // variable, quotes are escaped twice in the selector because that string sits inside the
  // setTimeout string, and they become entities in attributes.
  const std::vector<Case> cases = {
      {"tabs above right",
       "%type=tab&id=tb&tabspos=2&",
       {".tb .n ul{float:right;padding:0px;", "\t<div class=\"n\">", "</ul>\r\n\t</div><!--section_end-->",
        "\t<div class=\"d\">"},
       {}},
      {"tabs below",
       "%type=tab&id=tb&tabspos=1&class=box&",
       {"<div id=\"tb\" class=\"tb\">\r\n\t<div class=\"d\">", "\t\t</div>\r\n\t</div>\r\n\t<div class=\"n\">",
        "</ul>\r\n\t</div>\r\n<div style=\"clear:left\"></div></div>"},
       {"float:right", "tb box"}},
      {"class of tabs above", "%type=tab&id=tb&class=box&", {"<div id=\"tb\" class=\"tb box\">"}, {}},
      {"animated",
       "%type=tab&id=tb&mo_on=TRUE&tab_dur=2000&dur=300&stop_on=hover&ani_on=FALSE&",
       {".tb .di{display:none;}",
        "x_tabs({dir:\"h\",s:\".\",slideInt:2000,transDur:300,updAct:\"hover\",autoplay:false})",
        "<li class=\"litab ct\"><div class=\"htab ct\">[T1]", "<div class=\"hdiv\">[C1]"},
       {"litab ct_act", "hdiv ct_act", ".hdiv.ct{display:none;}", "ah:0"}},
      {"content height",
       "%type=tab&id=tb&contheight=300&ani_on=false&",
       {".tb .hdiv{position:absolute;left:0px;", ",ah:0})"},
       {}},
      {"no autoplay, no height", "%type=tab&id=tb&ani_on=false&", {".tb .hdiv{left:0px;overflow:hidden;"}, {"ah:0"}},
      {"a content height of 0 is none, as a new block has it",
       "%type=tab&id=tb&contheight=0&ani_on=false&",
       {".tb .hdiv{left:0px;overflow:hidden;"},
       {"ah:0", "absolute"}},
      {"tab and text CSS",
       "%type=tab&id=tb&tabwidth=80&tabheight=30px&params=FX:1&"
       "<c_tab>%3Cleft_bg%3Epadding%3A2px%3B%3C%2Fleft_bg%3Ecolor%3Ared%3Bborder%3A1px%20solid%3B<end>"
       "<c_acttab>text-decoration%3Aunderline%3B<end>",
       {".tb .n .litab{float:left;display:inline;padding:2px;}",
        ".tb .n .htab{float:left;display:inline;cursor:pointer;text-decoration:none;border:1px "
        "solid;width:80px;height:30px;}",
        ".tb .n>*{color:red;}", ".tb .n div.ct_act{width:80px;height:30px;}",
        ".tb .n .ct_act>*{text-decoration:underline;}", ",fx:1})',500)"},
       {"left_bg"}},
      {"content area",
       "%type=tab&id=tb&<c_page>position%3Aabsolute%3Bleft%3A0%3Btop%3A20px%3Bpadding%3A4px%3B<end>",
       {".tb .d{float:left;width:400px;position:relative;left:0;}", ".tb .hdiv{padding:4px;}"},
       {"top:", "absolute;left:0;"}},
      {"older section form",
       "%type=tab&id=tb&<c>border%3A2px%20solid%3B<end>",
       {".tb{position:relative;width: 404px;}", "width:400px;border:2px solid;}"},
       {}},
      {"svg box becomes a page rule",
       "%type=tab&id=tb&<c_cont>-svg-background%3Aurl(x.svg)%3B<end>",
       {"<div id=\"tb\" class=\"tb\">"},
       {"svg"}},
      {"hostile id",
       "%type=tab&id=a'b\"c;x&",
       {"setTimeout('tab_a_b_c_x=$(\".a\\\\\\'b\\\\\\\"c;x\").x_tabs(",
        "<div id=\"a&#39;b&quot;c;x\" class=\"a&#39;b&quot;c;x\">"},
       {}},
  };
  for (const Case& c : cases) {
    ExportContext context;
    testing::UseContainerFixtures(context);
    const std::string html = Tabs(context, c.tag);
    // End of the last part found; searching on from here is what enforces the order.
    size_t from = 0;
    for (const std::string& part : c.inOrder) {
      const size_t at = html.find(part, from);
      EXPECT_NE(at, std::string::npos) << c.name << ": " << part << "\n" << html;
      // A missing part leaves the position alone, so the parts after it are still checked. Moving
      // past the whole match keeps two parts from matching the same text.
      if (at != std::string::npos) from = at + part.size();
    }
    for (const std::string& part : c.absent)
      EXPECT_EQ(html.find(part), std::string::npos) << c.name << ": " << part << "\n" << html;
  }
}

TEST(ContainersTabs, SvgContentBoxGoesToThePageRules) {
  ExportContext context;
  testing::UseContainerFixtures(context);
  Tabs(context, "%type=tab&id=tb&<c_cont>-svg-background%3Aurl(x.svg)%3B<end>");
  ASSERT_EQ(context.PageRules().size(), 1u);
  // The rule is kept in the context and addressed by the id, not by the class that the tabs' own
  // rules use.
  EXPECT_EQ(context.PageRules()[0], "#tb{-svg-background:url(x.svg);}");
}

TEST(ContainersVerticalTabs, PercentWidthMeasuresAgainstTheContentWidth) {
  ExportContext context;
  testing::UseContainerFixtures(context);
  EXPECT_EQ(VerticalTabs(context, "%type=vtab&id=vt&", -80, 200), Expected("vertical-tabs-percent.html"));
  // A content width of 0 counts as the default; a narrower one widens the tabs.
  context.project.contentWidth = 0;
  EXPECT_NE(VerticalTabs(context, "%type=vtab&id=vt&", -80, 200).find("width:20%;}"), std::string::npos);
  // The 200 pixel tabs are 200 / 500 = 40 percent of the content width, which leaves 60 percent
  // for the content. The table's own 80 percent does not enter into this.
  context.project.contentWidth = 500;
  EXPECT_NE(VerticalTabs(context, "%type=vtab&id=vt&", -80, 200).find("#vt_d{width:60%;}"), std::string::npos);
}

TEST(ContainersVerticalTabs, PixelWidthsPositionsAndParts) {
  ExportContext context;
  testing::UseContainerFixtures(context);
  // The content is 600 - 150 = 450 wide, less 2 * 2 for the border of c_page, which gives 446; the
  // tab list is 150 - 2 * 1 = 148. The padding section inside c_page goes to the content blocks,
  // while the border stays on the inner frame. With no id in the tag, the page's first container
  // is named vtabs1.
  const std::string html =
      VerticalTabs(context,
                   "%type=vtab&tabsbottom=true&contheight=250&tabheight=40&params=X:2&ani_on=false&"
                   "<c_vtab>border%3A1px%20solid%3B<end><c_page>border%3A2px%20solid%3B%3Cpadding%3Epadding%3A6px%3B%"
                   "3C%2Fpadding%3E<end>"
                   "<c_acttab>color%3Ablue%3B<end>",
                   600, 150);
  for (const char* part :
       {"#vtabs1_d,#vtabs1_di{width:446px;height:250px;}", "#vtabs1_d{float:right;}", "#vtabs1 .vdiv{padding:6px;}",
        "#vtabs1_inner{border:2px solid;}",
        "#vtabs1_n{float:left;overflow:hidden;position:relative;z-index:4;height:250px;width:148px;border:1px solid;}",
        "overflow:hidden;height:40px;}", "#vtabs1_n div.ct_act{color:blue;}", "autoplay:false,x:2})',500)",
        "<div id=\"vtabs1\"><div id=\"vtabs1_inner\">"})
    EXPECT_NE(html.find(part), std::string::npos) << part << "\n" << html;
}

TEST(ContainersVerticalTabs, ContentCellsTakeTheCellStyle) {
  ExportContext context;
  testing::UseContainerFixtures(context);
  richdoc::Item item = ContainerItem({{"C1", "T1"}, {"", "T2"}, {"C3", ""}}, "%type=vtab&id=vt&");
  ContainerStart start = StartFor(item);
  start.cellStyle = [](const richdoc::Table& table, const richdoc::Cell& cell) {
    // Compares addresses, so the writer has to pass the table's own cells and not copies. An empty
    // result leaves the style attribute out, as the second row shows.
    return &cell == &table.cell(0, 0) ? std::string("background: #ff0000;") : std::string();
  };
  std::string html;
  WriteVerticalTabsHtml(item, *item.table, start, context, html);
  EXPECT_NE(html.find("<div class=\"vt_ddi\" style=\"background: #ff0000;\">[C1]</div></div>"), std::string::npos);
  EXPECT_NE(html.find("<div class=\"vt_ddi\"><br></div></div>"), std::string::npos);
  // The third row has no title text but still counts as a tab.
  EXPECT_EQ(testing::CountOf(html, "<li class=\"litab ct\">"), 3);
}

}  // namespace
}  // namespace vlm
