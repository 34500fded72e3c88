/*
 * Checks the HTML that the box list and accordion writers produce from small tables. Each test
 * hands a tag string of parameters and numbered blocks, with the cell texts, to a writer and then
 * searches the output or compares it whole. Cells appear as bracketed text, so a match shows which
 * cell landed where. The ExportContext carries container numbers, page rules and the once-per-page
 * CSS from call to call, so the order of calls within a test matters, and BeginPage restarts the
 * numbers and the CSS.
 */
#include <gtest/gtest.h>

#include "content/core/containers/box_list_html.h"
#include "content/core/containers/scroller_html.h"
#include "content/tests/containers/container_test_support.h"

namespace vlm {
namespace {

using testing::ContainerItem;
using testing::CountOf;
using testing::StartFor;

std::string BoxList(ExportContext& context, const std::string& tag,
                    const std::vector<std::vector<std::string>>& cells) {
  return testing::WriteContainer(WriteBoxListHtml, context, ContainerItem(cells, tag));
}

// Row 1 holds titles and contents in pairs. Row 0 is blank because the slides are read from the
// second row.
std::string Accordion(ExportContext& context, const std::string& tag,
                      const std::vector<std::vector<std::string>>& cells = {{"", "", "", ""},
                                                                            {"t1", "c1", "t2", "c2"}}) {
  return testing::WriteContainer(WriteAccordionHtml, context, ContainerItem(cells, tag));
}

// The value is percent-encoded, and the closing & ends the parameter, so the string can stand
// straight before a mark such as [/1].
const std::string kRed = "backgroundcss=color%3Ared%3B&";

// Block 2 (applyto=5) replaces block 1 (applyto=1) on r4 instead of adding to it, so of five rows
// four carry icssbl_1 and the last carries icssbl_2.
TEST(ContainersBoxList, RowsTakeTheirRowStyleBlocks) {
  ExportContext context;
  testing::UseContainerFixtures(context);
  const std::string html =
      BoxList(context, "%type=ul&[0]&id=bl&[/0][1]&applyto=1&" + kRed + "[/1][2]&applyto=5&" + kRed + "[/2]",
              {{"r0"}, {"r1"}, {"r2"}, {"r3"}, {"r4"}});
  EXPECT_EQ(CountOf(html, "<div class=\"<!--icssbl_1=color:red;-->\">"), 4) << html;
  EXPECT_NE(html.find("[r3]</div><div class=\"<!--icssbl_2=color:red;-->\">[r4]</div></div>\r\n"), std::string::npos)
      << html;
  EXPECT_EQ(html.find("<div id=\"bl\" class=\"verAcc li_1\">\r\n"), 0u) << html;
}

TEST(ContainersBoxList, DefaultIdsCountAllContainersOfThePage) {
  ExportContext context;
  testing::UseContainerFixtures(context);
  std::string before;
  const richdoc::Item scroller = ContainerItem({{"a"}, {"1"}}, "%type=scr&");
  // The scrollers' HTML is not looked at; they only use up numbers 1 and 2, which is why the list
  // below becomes va3.
  WriteScrollerHtml(scroller, *scroller.table, StartFor(scroller), context, before);
  WriteScrollerHtml(scroller, *scroller.table, StartFor(scroller), context, before);
  const std::string html = BoxList(context, "%type=ul&[1]&applyto=1&" + kRed + "[/1]", {{"r0"}, {"r1"}});
  EXPECT_EQ(html.find("<div id=\"va3\" class=\"verAcc li_1\">"), 0u) << html;
  EXPECT_EQ(CountOf(html, "icssva3_1="), 2);
  // The list counter restarts with the page.
  context.BeginPage(context.page);
  EXPECT_NE(BoxList(context, "%type=ul&", {{"r0"}}).find("id=\"va1\" class=\"verAcc li_1\""), std::string::npos);
}

// The toggler names styles by block number: the applyto=4 block becomes tog and the applyto=3
// block ele, giving faq_1 and faq_2. With accordion_row=3 and an added applyto=2 block the two
// swap and rel becomes 2. Without an applyto=3 block ele is written as xx.
TEST(ContainersBoxList, AccordionListNamesItsTogglesAndElements) {
  struct Case {
    const char* name;
    std::string tag;
    std::string toggler;
  };
  const std::string odd = "[1]&applyto=4&" + kRed + "[/1]", even = "[2]&applyto=3&" + kRed + "[/2]";
  const std::vector<Case> cases = {
      {"odd rows toggle", "%type=ul&accordion=TRUE&[0]&id=faq&[/0]" + odd + even,
       "<!--<toggler id=\"faq\" tog=\"faq_1\" ele=\"faq_2\" rel=\"0\">-->"},
      {"first-row block swaps",
       "%type=ul&accordion=TRUE&accordion_row=3&[0]&id=faq&[/0]" + odd + even + "[3]&applyto=2&" + kRed + "[/3]",
       "<!--<toggler id=\"faq\" tog=\"faq_2\" ele=\"faq_1\" rel=\"2\">-->"},
      {"no element block", "%type=ul&accordion=TRUE&[0]&id=faq&[/0]" + odd,
       "<!--<toggler id=\"faq\" tog=\"faq_1\" ele=\"xx\" rel=\"0\">-->"},
  };
  for (const Case& c : cases) {
    ExportContext context;
    testing::UseContainerFixtures(context);
    const std::string html = BoxList(context, c.tag, {{"q1"}, {"a1"}, {"q2"}, {"a2"}});
    EXPECT_NE(html.find("</div>" + c.toggler + "</div>\r\n"), std::string::npos) << c.name << "\n" << html;
  }
}

TEST(ContainersBoxList, OwnAttributesWidthAndRowIds) {
  ExportContext context;
  testing::UseContainerFixtures(context);
  richdoc::Item item = ContainerItem({{"r0"}, {""}}, "%type=ul&[0]&id=x\"y&idforli=TRUE&title=Hi&[/0]");
  // A negative bestWidth is a percentage: -50 comes out as width:50%, while the 500 in the
  // accordion test below gives pixels.
  item.table->bestWidth = -50;
  ContainerStart start = StartFor(item);
  start.extraAttributes = " data-x=\"1\"";
  std::string html;
  WriteBoxListHtml(item, *item.table, start, context, html);
  EXPECT_NE(html.find("<div id=\"x&quot;y\" title=\"Hi\" data-x=\"1\" style=\"width:50%;\" class=\"verAcc li_1\">"),
            std::string::npos)
      << html;
  // Row ids add a zero-based index to the escaped list id, and an empty cell keeps its div with
  // nothing inside.
  EXPECT_NE(html.find("<div id=\"x&quot;y_0\">[r0]</div><div id=\"x&quot;y_1\"></div>"), std::string::npos) << html;
}

TEST(ContainersBoxList, SvgStyleBecomesAPageRuleOnPagesOnly) {
  const std::string tag = "%type=ul&[0]&id=s&boxcss=-svg-background%3Aurl(a.svg)%3B&[/0]";
  ExportContext context;
  testing::UseContainerFixtures(context);
  EXPECT_EQ(BoxList(context, tag, {{"r"}}).find("style="), std::string::npos);
  ASSERT_EQ(context.PageRules().size(), 1u);
  EXPECT_EQ(context.PageRules()[0].rfind("#s{", 0), 0u);
  context.page.type = -1;
  // The first list's rule would otherwise still be there and fail the emptiness check at the end.
  context.ClearPageRules();
  EXPECT_NE(BoxList(context, tag, {{"r"}}).find("style="), std::string::npos);
  EXPECT_TRUE(context.PageRules().empty());
}

// initialSlide counts from 1: a 2 marks the second title active, while a 1 leaves both titles
// unmarked.
TEST(ContainersAccordion, BaseCssOnceAndTheInitialSlide) {
  ExportContext context;
  testing::UseContainerFixtures(context);
  const std::string first = Accordion(context, "%type=hul&&initialSlide=2&");
  const std::string second = Accordion(context, "%type=hul&&initialSlide=1&");
  EXPECT_EQ(CountOf(first + second, ".horAcc dl{margin:0;padding:0;}"), 1);
  EXPECT_NE(first.find("<dt>[t1]</dt>\t\t\t\t<dd>[c1]</dd>\t\t\t\t<dt class=\"active\">[t2]</dt>"), std::string::npos)
      << first;
  EXPECT_EQ(CountOf(second, "class=\"active\""), 0);
  EXPECT_NE(second.find("id=\"ha2\""), std::string::npos);
  // The next page writes the base CSS again.
  context.BeginPage(context.page);
  EXPECT_EQ(CountOf(Accordion(context, "%type=hul&"), ".horAcc dl{"), 1);
}

TEST(ContainersAccordion, PartsOptionsAndMissingCells) {
  ExportContext context;
  testing::UseContainerFixtures(context);
  // Set after UseContainerFixtures, which would otherwise put its own template folder back. The
  // output expected below starts without the base CSS.
  context.project.templateFolder = std::string(VLM_FIXTURES_DIR) + "containers/no-template/";
  // Three columns make one title and content pair plus a lone title, which still gets a dd holding
  // only a line break, as the empty content of t1 does.
  richdoc::Item item =
      ContainerItem({{"", "", ""}, {"t1", "", "t2"}},
                    "%type=hul&&onhover=TRUE&autostart=true&[0]&id=acc&paddingcss=padding%3A1px%3B&[/0]"
                    "[1]&bordercss=border%3A0%3B&[/1][2]&overflowx=auto&[/2][3]&margincss=margin%3A2px%3B&[/3]");
  item.table->bestWidth = 500;
  item.table->cell(1, 0).bestHeight = 120;
  std::string html;
  WriteAccordionHtml(item, *item.table, StartFor(item), context, html);
  const std::string expected =
      "<xstyle type=\"text/css\">\r\n"
      "#acc dl{overflow:hidden;height:120px;padding:1px; }\r\n"
      "#acc dt{border:0;}\r\n"
      "#acc dt.active,#acc dt.hover{margin:2px;}\r\n"
      "#acc dd{overflow:auto}\r\n"
      "$(document).ready(function(){$(\"#acc\").easyAccordion({onHover:1,autoStart:1})});\r\n"
      "</xstyle>\r\n"
      "<div class=\"horAcc\"  id=\"acc\" style=\"width:500px;\">\r\n"
      "<dl>\r\n"
      "\t\t\t\t<dt>[t1]</dt>\t\t\t\t<dd><br></dd>\t\t\t\t<dt>[t2]</dt>\t\t\t\t<dd><br></dd></dl>\r\n"
      "</div>\r\n";
  EXPECT_EQ(html, expected);
  // Without a second row only the frame is written.
  EXPECT_NE(Accordion(context, "%type=hul&", {{"a", "b"}}).find("<dl>\r\n</dl>\r\n</div>\r\n"), std::string::npos);
}

}  // namespace
}  // namespace vlm
