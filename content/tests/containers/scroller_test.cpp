/*
 * Checks the scroller writer, which turns a table into a strip of slides with its own style rules
 * and script. Row 1 supplies the slides, while row 0 has a say in which columns count. One test
 * compares the output with a stored page, the others search it for fragments. Blocks and scrollers
 * draw their default numbers from one counter in the ExportContext, so a block written earlier
 * shifts the scroller's number.
 */
#include <gtest/gtest.h>

#include "content/core/containers/block_html.h"
#include "content/core/containers/scroller_html.h"
#include "content/tests/containers/container_test_support.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

using testing::ContainerItem;
using testing::StartFor;

const std::vector<std::vector<std::string>> kThreeSlides = {{"a", "b", "c"}, {"1", "2", "3"}};

std::string Scroller(ExportContext& context, const std::string& tag,
                     const std::vector<std::vector<std::string>>& cells = kThreeSlides) {
  return testing::WriteContainer(WriteScrollerHtml, context, ContainerItem(cells, tag));
}

std::string ScrollerBlock(ExportContext& context, const std::string& tag) {
  return testing::WriteContainer(WriteBlockHtml, context, ContainerItem({{"x"}}, tag));
}

TEST(ContainersScroller, DefaultsAfterABlockMatchTheExpectedPage) {
  ExportContext context;
  testing::UseContainerFixtures(context);
  // Only the number the block uses up matters here, so its HTML is dropped.
  ScrollerBlock(context, "%type=div&");
  EXPECT_EQ(Scroller(context, "%type=scr&"),
            testing::ReadFileBytes(std::string(VLM_FIXTURES_DIR) + "../expected/containers/scroller-defaults.html"));
}

TEST(ContainersScroller, FooterCountsFromAThousand) {
  ExportContext context;
  testing::UseContainerFixtures(context);
  // Replaces the page begun by the fixtures: a footer's numbers start after 1000, so the block
  // gets 1001 and the scroller 1002.
  context.BeginPage(context.page, PageKind::Footer);
  context.page.globalBlockIds = true;
  EXPECT_NE(ScrollerBlock(context, "%type=div&").find("\t<div id=\"div_g_1001\""), std::string::npos);
  EXPECT_NE(Scroller(context, "%type=scr&").find("<div id=\"t1002\">"), std::string::npos);
}

// An id with quotes is escaped by place: with backslashes inside the script's strings and with
// character entities inside attributes. A number parameter that is empty or holds other text falls
// back to its default.
TEST(ContainersScroller, ParametersShapeRulesAndScript) {
  struct Case {
    const char* name;
    std::string tag;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  };
  // The expected widths follow from slides of 200 pixels. Padding is taken off a slide, so 10px on
  // both sides leaves 180, and in 4px 6px 8px the middle value counts for the sides, leaving 200 -
  // 12 = 188. The window's padding adds to the outside instead: three slides are 600, and 5px on
  // each side makes 610.
  const std::vector<Case> cases = {
      {"scrollbar mode",
       "%type=scr&id=s&scrollby=2&",
       {"#s_tc{display:block;position:relative;width:602px;float:left;}", ",sc:true",
        "#s_prev:hover{}\r\n\r\n.scrollbar_v{background:#3060c0;}\r\n$(document)"},
       {",scrollBymax:1"}},
      {"other preset", "%type=scr&id=s&scrollby=2&scrollbarlayout=grey&", {".scrollbar_v{background:#808080;}"}, {}},
      {"unknown preset writes nothing",
       "%type=scr&id=s&scrollby=2&scrollbarlayout=none&",
       {"}\r\n$(document)"},
       {"scrollbar_v"}},
      {"scroll by page", "%type=scr&id=s&scrollby=1&", {",scrollBymax:1", "width:1802px;}"}, {",sc:true"}},
      {"navigation bar",
       "%type=scr&id=s&navbar=TRUE&nb_numbers=true&nb_hide=1&<c_navbar>color%3Ared%3B<end>",
       {".s_tc_navbar{color:red;}", ".s_tc_navbar_item{}", ".s_tc_navbar .active{}", ",navbar:true,nb_hide:true,delay"},
       {"nb_numbers"}},
      {"no autoplay, own delay",
       "%type=scr&id=s&ani_on=False&delay=500&infinite=1&mw=0&showsl=2&",
       {"({max:3,nb_numbers:false,delay:500,inf:1,mw:0,navw:80,cid:2,cont:'s'})"},
       {"autoplay"}},
      {"not numbers read as defaults",
       "%type=scr&id=s&tab_dur=soon&visiblecount=x&slide_width=&",
       {"slideInt:4000", "max:3", "width:680px;}"},
       {}},
      {"padded slides and window",
       "%type=scr&id=s&scrollpos=1&<c_tab>padding%3A10px%3B<end><c_page>padding%3A5px%3B<end>",
       {"#s{position:relative;display:block;width:610px;}", "float:left;width:180px;height:0px;padding:10px;}",
        "width:600px;padding:5px;}"},
       {}},
      {"three padding values read as CSS",
       "%type=scr&id=s&<c_tab>padding%3A4px%206px%208px%3B<end>",
       {"float:left;width:188px;height:0px;padding:4px 6px 8px;}"},
       {}},
      {"pictures of the window point up",
       "%type=scr&id=s&<c_page>background%3Aurl(extimages/a.png)%3B<end>",
       {"background:url(../extimages/a.png);}"},
       {}},
      {"quotes in the id stay inside",
       "%type=scr&id=a'b\"c&",
       {"$('#a\\'b\\\"c').scrollbar(", "cont:'a\\'b\\\"c'", "<div id=\"a&#39;b&quot;c\"><div id=\"a&#39;b&quot;c_t\">"},
       {}},
  };
  for (const Case& c : cases) {
    ExportContext context;
    testing::UseContainerFixtures(context);
    context.scrollbarCssCache.clear();
    const std::string html = Scroller(context, c.tag);
    // Each search starts at the beginning, so the order in which a case lists its parts does not
    // matter.
    for (const std::string& part : c.present)
      EXPECT_NE(html.find(part), std::string::npos) << c.name << ": " << part << "\n" << html;
    // Some settings show only by what is left out: ani_on=False drops autoplay from the script,
    // and nb_numbers=true drops the nb_numbers:false that is written otherwise.
    for (const std::string& part : c.absent)
      EXPECT_EQ(html.find(part), std::string::npos) << c.name << ": " << part << "\n" << html;
  }
}

TEST(ContainersScroller, PageDirectionOutputFormAndSlideHeights) {
  ExportContext context;
  testing::UseContainerFixtures(context);
  context.page.bidiMode = 1;
  context.project.htmlOutput = "XHTML";
  context.project.tagEnd = " />";
  richdoc::Item item = ContainerItem({{"a", "b"}, {"1", ""}}, "%type=scr&id=s&<c_tab>padding%3A4px%3B<end>");
  // The 4px padding comes off both dimensions: 150 - 8 = 142 for the height and 200 - 8 = 192 for
  // the width.
  item.table->cell(1, 0).bestHeight = 150;
  std::string html;
  WriteScrollerHtml(item, *item.table, StartFor(item), context, html);
  EXPECT_NE(html.find(",rtl:true"), std::string::npos);
  EXPECT_NE(html.find("width:192px;height:142px;"), std::string::npos);
  EXPECT_NE(html.find("<div align=\"left\" id=\"s\">"), std::string::npos);
  EXPECT_NE(html.find("<div class=\"tb\">[1]</div>\t\t\t\t<div class=\"tb\"><br /></div>"), std::string::npos);
}

TEST(ContainersScroller, MissingRowsAndCoveredCellsWriteNoSlides) {
  ExportContext context;
  testing::UseContainerFixtures(context);
  EXPECT_NE(Scroller(context, "%type=scr&id=s&", {{"a", "b"}}).find("<div id=\"s_tc\">\r\n</div></div></div>\r\n"),
            std::string::npos);
  // An explicit {} passes a table with no rows; leaving the argument out would use kThreeSlides
  // instead.
  EXPECT_NE(Scroller(context, "%type=scr&id=s&", {}).find("<div id=\"s_tc\">\r\n</div></div></div>\r\n"),
            std::string::npos);
  richdoc::Item item = ContainerItem({{"a", "", "c"}, {"1", "2", "3"}}, "%type=scr&id=s&");
  // The span covers the second cell of row 0, and a covered cell there drops its column, so three
  // columns give two slides. NormalizeSpans has to run after this change and before the writer
  // reads the table.
  item.table->cell(0, 0).colSpan = 2;
  item.table->NormalizeSpans();
  std::string html;
  WriteScrollerHtml(item, *item.table, StartFor(item), context, html);
  EXPECT_EQ(testing::CountOf(html, "<div class=\"tb\">"), 2);
}

}  // namespace
}  // namespace vlm
