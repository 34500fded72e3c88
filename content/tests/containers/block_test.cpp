/*
 * Checks the HTML that the block writer produces from a table and the keys in its tag. Most tests
 * go through a helper that builds a one-row table; those needing a table width, a prepared start
 * or no rows call the writer directly. The export context carries the container counter and the
 * page's CSS rules from call to call, so the order of calls on one context matters. Values in the
 * tags are percent-encoded, and the expected texts show them decoded.
 */
#include <gtest/gtest.h>

#include "content/core/containers/block_html.h"
#include "content/tests/containers/container_test_support.h"

namespace vlm {
namespace {

using testing::ContainerItem;
using testing::StartFor;

// Needs at least one column, because the height is stored on cell (0, 0). Widths belong to the
// cells from the left and may be fewer than the columns, but not more. In the output a cell's text
// appears in brackets, as [x].
std::string Block(ExportContext& context, const std::string& tag, const std::vector<std::string>& columns = {"x"},
                  const std::vector<int>& widths = {}, int height = 0) {
  richdoc::Item item = ContainerItem({columns}, tag);
  for (size_t c = 0; c < widths.size(); ++c) item.table->cell(0, static_cast<int>(c)).bestWidth = widths[c];
  item.table->cell(0, 0).bestHeight = height;
  return testing::WriteContainer(WriteBlockHtml, context, item);
}

TEST(ContainersBlock, DefaultIdsNumberTheContainersOfThePage) {
  ExportContext context;
  testing::UseContainerFixtures(context);
  EXPECT_EQ(Block(context, "%type=div&"),
            "\t<div id=\"div_1\" class=\"div\">\r\n[x]\t<div class=\"clear\"></div>\r\n\t</div>\r\n");
  // Comparing find with 0 demands that the output starts with this text, not merely that it
  // contains it.
  EXPECT_EQ(Block(context, "%type=div&").find("\t<div id=\"div_2\" class=\"div\">"), 0u);
  EXPECT_EQ(Block(context, "%type=div&&id=own&").find("\t<div id=\"own\" class=\"div\">"), 0u);
  context.project.htmlOutput = "XHTML";
  // The block with its own id was counted too, so the fourth call on this context gets div_4.
  // XHTML output also adds the align attribute.
  EXPECT_EQ(Block(context, "%type=div&").find("\t<div id=\"div_4\" class=\"div\" align=\"left\">"), 0u);
}

TEST(ContainersBlock, ClassStyleBecomesAPageRuleOnPages) {
  ExportContext context;
  testing::UseContainerFixtures(context);
  const std::string tag = "%type=div&class=box&boxcss=color%3Ared%3B&";
  // The style has left the tag and becomes a rule for the class, which the checks on PageRules
  // confirm.
  EXPECT_EQ(Block(context, tag).find("\t<div id=\"div_1\" class=\"box\">\r\n"), 0u);
  ASSERT_EQ(context.PageRules().size(), 1u);
  EXPECT_EQ(context.PageRules()[0], ".box{color:red;}\r\n");
  // Outside a page record, and for the plain "div" class, the style stays inline.
  context.page.type = -1;
  EXPECT_EQ(Block(context, tag).find("\t<div id=\"div_2\" style=\"color:red;\" class=\"box\">"), 0u);
  context.page.type = 0;
  EXPECT_EQ(Block(context, "%type=div&boxcss=color%3Ared%3B&")
                .find("\t<div id=\"div_3\" style=\"color:red;\" class=\"div\">"),
            0u);
  // Still one rule: neither of the two inline cases above added another.
  EXPECT_EQ(context.PageRules().size(), 1u);
}

TEST(ContainersBlock, ColumnsOfAFramedBlockArePlacedSideBySide) {
  ExportContext context;
  testing::UseContainerFixtures(context);
  const std::string html =
      Block(context, "%type=div&paddingcss=padding%3A10px%3B&head_ima=top.png&", {"a", "b", "c"}, {200, 300, 100}, 300);
  // The box is 300 high with 10 padding on each side, so the columns are 300 - 20 = 280 high.
  // Their left edges add up from the padding: 10, 10 + 200 = 210, 210 + 300 = 510. The last column
  // gives up the horizontal padding, 100 - 20 = 80, so that the row still fits the total width.
  const std::string expected =
      "<div>\r\n"
      "\t<div class=\"div_header\"><img style=\"display:block\" src=\"../extimages/top.png\" alt=\"\"></div>\r\n"
      "\t<div id=\"div_1\" style=\"position:relative;padding:10px;height:300px;\" class=\"div\">\r\n"
      "\t\t<div class=\"dc_0\" style=\"height:280px;width:200px;position:absolute;top:10px;left:10px;\">\r\n"
      "[a]\t\t</div>\r\n"
      "\t\t<div class=\"dc_1\" style=\"height:280px;width:300px;position:absolute;top:10px;left:210px;\">\r\n"
      "[b]\t\t</div>\r\n"
      "\t\t<div class=\"dc_2\" style=\"height:280px;width:80px;position:absolute;top:10px;left:510px;\">\r\n"
      "[c]\t\t</div>\r\n"
      "\t<div class=\"clear\"></div>\r\n"
      "\t</div>\r\n"
      "</div>\r\n";
  EXPECT_EQ(html, expected);
}

TEST(ContainersBlock, ThreePaddingValuesReadAsCss) {
  ExportContext context;
  testing::UseContainerFixtures(context);
  // Three values mean top 10, both sides 5 and bottom 20. The height is 200 - 10 - 20 = 170, the
  // second column starts at 5 + 100 = 105, and the last one shrinks to 100 - 5 - 5 = 90.
  const std::string html = Block(context, "%type=div&paddingcss=padding%3A10px%205px%2020px%3B&foot_ima=f.png&",
                                 {"a", "b"}, {100, 100}, 200);
  EXPECT_NE(html.find("style=\"height:170px;width:100px;position:absolute;top:10px;left:5px;\""), std::string::npos)
      << html;
  EXPECT_NE(html.find("style=\"height:170px;width:90px;position:absolute;top:10px;left:105px;\""), std::string::npos)
      << html;
}

TEST(ContainersBlock, ColumnsWithoutFrameFloatAndKeepTheirOwnKeys) {
  ExportContext context;
  testing::UseContainerFixtures(context);
  // Negative widths are percentages, so -40 becomes 40%. The sections count columns from 1 while
  // the classes count from 0: <c_1> describes dc_0.
  const std::string html = Block(context,
                                 "%type=div&id=b&flex&<c_1>&s1_id=left&s1_title=L&s1_paddingcss=padding%3A5px%3B&"
                                 "s1_backgroundcss=color%3Ablue%3B&s1_hovercss=color%3Ared%3B&<end><c_2>&<end>",
                                 {"a", ""}, {-40, -60});
  EXPECT_NE(html.find("\t<div id=\"b\" style=\"position:relative;\" class=\"flex div\">"), std::string::npos) << html;
  EXPECT_NE(
      html.find("\t\t<div class=\"div_col dc_0 flex_col\" style=\"padding:5px;width:40%;\" id=\"left\" title=\"L\">"),
      std::string::npos)
      << html;
  // An empty cell is written as a line break, so the column is not left without content.
  EXPECT_NE(html.find("\t\t<div class=\"div_col dc_1 flex_col\" style=\"width:60%;\">\r\n<br>\r\n\t\t</div>\r\n"),
            std::string::npos)
      << html;
  // A hover style cannot stand in a style attribute, so it is written as a rule. The column's
  // background goes the same way, because an inline value would win over the hover rule.
  EXPECT_NE(html.find("<zstyle>#b .dc_0{color:blue;}\r\n#b .dc_0:hover{color:red;}\r\n</zstyle>"), std::string::npos)
      << html;
}

TEST(ContainersBlock, ClickableHeaderHidesTheContent) {
  struct Case {
    const char* name;
    std::string keys;
    std::string handlers;
  };
  // Closes each other open header and hides the element after it; not(this) spares the header
  // being used.
  const std::string closeOthers = "$('.div_handle').not(this).removeClass('div_open').next().hide();";
  // With h_event_type=1 the mouse-over opens and the click closes, which takes two handlers;
  // without it a single click handler toggles. h_event picks the effect: 1 show and hide, 2 slide,
  // 3 fade.
  const std::vector<Case> cases = {
      {"slide on mouse-over, closing others", "&h_event=2&h_event_type=1&h_event_close=1&",
       " onmouseover=\"" + closeOthers + "$(this).next().slideDown();$(this).addClass('div_open');\" onclick=\"" +
           closeOthers + "$(this).next().slideUp();$(this).toggleClass('div_open');\""},
      {"show on mouse-over", "&h_event=1&h_event_type=1&",
       " onmouseover=\"$(this).next().show();$(this).addClass('div_open');\" onclick=\"$(this).next().hide();"
       "$(this).removeClass('div_open');\""},
      {"fade on click", "&h_event=3&h_event_arrow=2&",
       " onclick=\"$(this).next().fadeToggle();$(this).toggleClass('div_open');\""},
      {"fade on mouse-over uses jQuery's fades", "&h_event=3&h_event_type=1&",
       " onmouseover=\"$(this).next().fadeIn();$(this).addClass('div_open');\" onclick=\"$(this).next().fadeOut();"
       "$(this).toggleClass('div_open');\""},
  };
  for (const Case& c : cases) {
    ExportContext context;
    testing::UseContainerFixtures(context);
    // The content starts hidden, and the block's padding moves onto the hidden part, so the header
    // itself is not padded.
    const std::string html = Block(context, "%type=div&header_caption=Title&paddingcss=padding%3A4px%3B" + c.keys);
    // Just one case sets an arrow, with the value 2, so the class is fixed here. A case with
    // another arrow value needs this line changed.
    const std::string arrow = c.keys.find("arrow") != std::string::npos ? " h_2" : "";
    EXPECT_NE(html.find("\t\t<div class=\"div_header div_handle" + arrow + "\"" + c.handlers +
                        ">Title</div>\r\n"
                        "\t\t<div style=\"display:none;padding:4px;\">\r\n[x]</div>"),
              std::string::npos)
        << c.name << "\n"
        << html;
  }
}

TEST(ContainersBlock, HeaderFooterRulesAndEffects) {
  ExportContext context;
  testing::UseContainerFixtures(context);
  // Checks several effects in one block: the scroll speed becomes a data attribute, and the header
  // picture gets the ../extimages/ path. The block has a height, so its footer is pinned to the
  // bottom edge; position:relative on the block makes that edge the reference.
  const std::string html = Block(context,
                                 "%type=div&id=fx&prlx=TRUE&prlx_speed=5&&header_css=background%3Aurl(h.png)%3B&"
                                 "&footer_caption=Bye&footer_css=color%3Agrey%3B&&after_css=content%3A''%3B&",
                                 {"x"}, {}, 200);
  EXPECT_NE(html.find("\t<div id=\"fx\" data-speed=\"5\" data-offset=\"0\" style=\"position:relative;height:200px;\" "
                      "class=\"parallax_c div\">"),
            std::string::npos)
      << html;
  EXPECT_NE(html.find("\t\t<div class=\"div_header\" style=\"background:url(../extimages/h.png);\"></div>"),
            std::string::npos)
      << html;
  EXPECT_NE(
      html.find("\t\t<div class=\"div_footer clear\" style=\"color:grey;position:absolute;left:0;right:0;bottom:0;\">"
                "Bye</div>\r\n\t</div>\r\n"),
      std::string::npos)
      << html;
  // A pseudo-element has no tag of its own to carry a style, so after_css becomes a page rule tied
  // to the block's id.
  ASSERT_EQ(context.PageRules().size(), 1u);
  EXPECT_EQ(context.PageRules()[0], "#fx:after{content:'';}");

  // mrq_continuous=1 shows up as data-duplicated. The text compared starts at that attribute, so
  // the duration is not checked.
  const std::string marquee = Block(context, "%type=div&mrq=TRUE&mrq_continuous=1&mrq_direction=up&mrq_duration=5000&");
  EXPECT_NE(marquee.find(" data-duplicated=\"true\" data-gap=\"0\" data-direction=\"up\" class=\"marquee_c div\">"),
            std::string::npos)
      << marquee;
}

TEST(ContainersBlock, PicturesFrameTheBlockWithItsWidthAndMargin) {
  ExportContext context;
  testing::UseContainerFixtures(context);
  richdoc::Item item = ContainerItem({{"x"}},
                                     "%type=div&float=left&xmargin=4&foot_ima=f.png&foot_ima_h=30&"
                                     "footer_caption=F&");
  // The helper sets cell sizes only, so the table's own width is set here and the writer is called
  // directly. With a foot picture an outer div takes over the float, width and margin, and
  // foot_ima_h gives the footer its height.
  item.table->bestWidth = 300;
  std::string html;
  WriteBlockHtml(item, *item.table, StartFor(item), context, html);
  EXPECT_EQ(html.find("<div style=\"float:left;width:300px;display:inline-block;margin: 4px;\">\r\n"), 0u) << html;
  EXPECT_NE(
      html.find(
          "\t</div>\r\n\t<div class=\"div_footer clear\" style=\"height:30px;background:url(../extimages/f.png);\">"
          "F</div>\r\n</div>\r\n"),
      std::string::npos)
      << html;
}

TEST(ContainersBlock, HostileIdsAndClassesStayInsideTheirAttributeAndScript) {
  ExportContext context;
  testing::UseContainerFixtures(context);
  const std::string html =
      Block(context, "%type=div&id=a'b\"c&retr=TRUE&retr_min=50&retr_acolor=ff0000&tabletag=class%3D%22k'x\"y%22&");
  // The same quotes need two kinds of escape: character references inside the HTML attribute,
  // backslashes inside the script's string.
  EXPECT_NE(html.find("\t<div id=\"a&#39;b&quot;c\""), std::string::npos) << html;
  EXPECT_NE(html.find("$(document).ready(function(){$(\".k\\'x\\\"y\").rtable({min:50,max:0,acolor:'#ff0000'});});"),
            std::string::npos)
      << html;
  // retr_min=50 also sets the height written into the style.
  EXPECT_NE(html.find("style=\"height:50px;\""), std::string::npos) << html;
  // The class from tabletag takes the place of the default one.
  EXPECT_EQ(html.find("class=\"div\""), std::string::npos) << html;
}

TEST(ContainersBlock, QuotesInCssStayInsideTheStyleAttributes) {
  ExportContext context;
  testing::UseContainerFixtures(context);
  context.page.type = -1;
  richdoc::Item item = ContainerItem({{"x"}},
                                     "%type=div&boxcss=font-family%3A%22A%20B%22%3B&width=1&head_ima=h.png&"
                                     "margin=TRUE&mar_top=1&");
  item.table->bestWidth = 200;
  ContainerStart start = StartFor(item);
  // Quotes reach the style by two routes, from the decoded boxcss key and from the start the
  // caller hands over. Both must turn into single quotes, because a double quote would end the
  // style attribute early.
  start.style = "background:url(\"t.png\");";
  std::string html;
  WriteBlockHtml(item, *item.table, start, context, html);
  EXPECT_EQ(html.find("<div style=\"width:200px;"), 0u) << html;
  EXPECT_NE(html.find("font-family:'A B';"), std::string::npos) << html;
  EXPECT_NE(html.find("background:url('t.png');"), std::string::npos) << html;
}

TEST(ContainersBlock, EmptyTableWritesTheBoxOnly) {
  ExportContext context;
  testing::UseContainerFixtures(context);
  // The helper cannot build this item, since it touches cell (0, 0) and there are no rows. What
  // remains is the default block without its cell content.
  const richdoc::Item item = ContainerItem({}, "%type=div&");
  std::string html;
  WriteBlockHtml(item, *item.table, StartFor(item), context, html);
  EXPECT_EQ(html, "\t<div id=\"div_1\" class=\"div\">\r\n\t<div class=\"clear\"></div>\r\n\t</div>\r\n");
}

}  // namespace
}  // namespace vlm
