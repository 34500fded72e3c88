/*
 * Builds the HTML around exported pictures: the attributes of the img tag, CSS buttons that stand
 * in for a picture, and the link or span that encloses either. Parameters arrive as one
 * ampersand-separated string whose values may be URL-encoded. Some calls also register state in
 * the export context, hover rules for the page and numbered button classes, so the order of calls
 * within a test affects the expected names.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/core/buttons/css_button.h"
#include "content/core/export/export_context.h"
#include "content/core/pictures/linked_picture.h"
#include "content/core/pictures/picture_attributes.h"

namespace vlm {
namespace {

TEST(PictureAttributes, StyleAndAttributesFromKeys) {
  ExportContext context;
  struct Row {
    const char* params;
    const char* css1;
    const char* css2;
    bool external;
    const char* expected;
  };
  // BCOLOR is a number with red in the low byte, so 255 becomes #FF0000. Margins are written
  // vertical first, hence 10px 5px for VSPACE=10 and HSPACE=5. The size in css2 is left out for an
  // external picture. A height given through IMAEVE removes the height from the style, and a style
  // given there is merged into it. Double quotes inside boxcss turn into single ones, as they
  // would otherwise end the attribute.
  for (const Row& r : {
           Row{"&BWIDTH=2&BSTYLE=4&BCOLOR=255&", "", "", false, " style=\"border: 2px dotted #FF0000;\" alt=\"\""},
           Row{"", "", "", false, " alt=\"\""},
           Row{"", "float:left;", "width:5px;height:6px;", false,
               " style=\"float:left;width:5px;height:6px;\" alt=\"\""},
           Row{"", "", "width:5px;height:6px;", true, " alt=\"\""},
           Row{"&HSPACE=5&VSPACE=10&", "", "", false, " style=\"margin: 10px 5px;\" alt=\"\""},
           Row{"&BWIDTH=1&BCOLOR=none&", "", "", false, " style=\"border: 1px;\" alt=\"\""},
           Row{"&IMAEVE=height=%229%22&", "", "width:5px;height:6px;", false,
               " style=\"width:5px;\" height=\"9\" alt=\"\""},
           Row{"&IMAEVE=style=%22color:red;width:1px;%22&", "", "width:5px;", false,
               " style=\"width:1px;color:red;\" alt=\"\""},
           Row{"&boxcss=background:url(%22a b.png%22);&", "", "", false,
               " style=\"background:url('a b.png');\" alt=\"\""},
           Row{"&alt=A%22B&title=T&name=n&id=i1&class=big&", "", "", false,
               " alt=\"A&quot;B\" title=\"T\" name=\"n\" id=\"i1\" class=\"big\""},
       }) {
    EXPECT_EQ(BuildPictureAttributes(context, r.params, r.css1, r.css2, r.external), r.expected) << r.params;
  }
}

TEST(PictureAttributes, TransitionsAddHoverRulesAndIdsKeepTheirCharacters) {
  ExportContext context;
  // The call is made for its side effect on the page rules; the returned attributes are not
  // examined.
  std::string attrs = BuildPictureAttributes(
      context, "&class=photo&transitions=transition%3A%20opacity%201s%20ease%200s%200.5%3B&", "", "", false);
  // An ASSERT is needed here because the next lines index the first rule, which must exist.
  ASSERT_EQ(context.PageRules().size(), 1u);
  EXPECT_TRUE(context.PageRules()[0].starts_with(".photo:hover{")) << context.PageRules()[0];
  EXPECT_EQ(context.PageRules()[0].find("\r\n"), std::string::npos);

  // The two bytes C3 A9 are one UTF-8 character, number 233, and the blank becomes a reference
  // too.
  EXPECT_EQ(IdWithCharRefs("caf%C3%A9%20x"), "caf&#233;&#32;x");
  EXPECT_EQ(IdWithCharRefs("plain"), "plain");
  // A lone E9 is not valid UTF-8, so the byte itself is taken as the character number, again 233.
  EXPECT_EQ(IdWithCharRefs("bad%E9x"), "bad&#233;x");
  context.project.utf8Output = true;
  // Character references are used for ids only in UTF-8 output; otherwise the id is just decoded,
  // as the blank in the next case shows.
  EXPECT_EQ(BuildPictureAttributes(context, "&id=caf%C3%A9&", "", "", false), " alt=\"\" id=\"caf&#233;\"");
  context.project.utf8Output = false;
  EXPECT_EQ(BuildPictureAttributes(context, "&id=a%20b&", "", "", false), " alt=\"\" id=\"a b\"");
}

TEST(PictureAttributes, MergeAndWrapperSplit) {
  // A repeated property is overwritten in its old place and a new one is appended, so width
  // changes to 3px before top is added.
  EXPECT_EQ(MergeStyleDeclarations(" style=\"color:red;width:2px;\"", "width:3px;top:0;"),
            " style=\"color:red;width:3px;top:0;\"");
  EXPECT_EQ(BorderStyleName(0), "inset");
  EXPECT_EQ(BorderStyleName(3), "dashed");
  EXPECT_EQ(BorderStyleName(9), "solid");

  std::string size, attrs = " style=\"border:1px;width:50px;height:40px;\" alt=\"\" title=\"T\" class=\"imaboxwrap\"";
  // Both strings are in-out arguments. The border, class and title move to the returned parts for
  // the wrapper, while width and height stay with the picture. The title is also kept in attrs. At
  // width 50 the wrapper class gains tiny.
  PictureWrapperParts parts = SplitPictureWrapperAttributes(50, size, attrs);
  EXPECT_EQ(attrs, " style=\"width:50px;height:40px;\" alt=\"\" title=\"T\" ");
  EXPECT_EQ(parts.styleAttr, "style=\"border:1px;\"");
  EXPECT_EQ(parts.classAttr, "class=\"imaboxwrap tiny\"");
  EXPECT_EQ(parts.titleAttr, "title=\"T\"");

  size = " width=\"7\" height=\"8\"";
  attrs = " alt=\"\" class=\"imaboxwrap\"";
  // Size attributes are converted to a style and size is emptied, so the dimensions are not
  // written twice.
  SplitPictureWrapperAttributes(300, size, attrs);
  EXPECT_EQ(size, "");
  EXPECT_EQ(attrs, " alt=\"\"  style=\"width:7px;height:8px;\"");
}

TEST(CssButtons, ClassesPerStyleAndIconSigns) {
  ExportContext context;
  std::string html;
  const std::string item = "css_button.png|Go|CSS_BUTTON";
  BuildCssButtonLink(context, "", "&css=A&", "href=\"a.html\"", "", item, html);
  // Equal css values share one class, so the repeat is bpr_0 again; css=B then gets bpr_1.
  BuildCssButtonLink(context, "", "&css=A&", "href=\"a.html\"", "", item, html);
  // The caller's class is merged in front of the button's, since a tag may hold only one class
  // attribute.
  BuildCssButtonLink(context, " class=\"big\"", "&css=B&", "href=\"a.html\"", " target=\"_top\"", item, html);
  EXPECT_EQ(html,
            "<a href=\"a.html\" class=\"css_button bpr_0\">Go</a><a href=\"a.html\" class=\"css_button bpr_0\">Go</a>"
            "<a href=\"a.html\" target=\"_top\" class=\"big css_button bpr_1\">Go</a>");

  html.clear();
  // The sign keys do not take part in choosing the class, so this is still bpr_0. Position r puts
  // the icon after the caption with a blank between; without it the icon comes first.
  BuildCssButtonLink(context, "", "&css=A&sign_class=icon-ok&sign_position=r&", "href=\"a.html\"", "", item, html);
  EXPECT_EQ(html, "<a href=\"a.html\" class=\"css_button bpr_0\">Go <i class=\"fa fa-check\"> </i></a>");
  html.clear();
  // A randomizer export adds r_ to the class name, which keeps it apart from the bpr_0 of an
  // ordinary page.
  context.page.randomizerExport = true;
  BuildCssButtonLink(context, "", "&css=A&sign_class=icon-home&", "href=\"a.html\"", "", item, html);
  EXPECT_EQ(html, "<a href=\"a.html\" class=\"css_button bpr_r_0\"><i class=\"fa fa-home\"> </i>Go</a>");

  // The caption is text and the icon class an attribute value.
  html.clear();
  BuildCssButtonLink(context, "", "&css=A&sign_class=x\"><b>&", "href=\"a.html\"", "",
                     "css_button.png|a%3Cb%20%26%20c|CSS_BUTTON", html);
  EXPECT_EQ(
      html,
      "<a href=\"a.html\" class=\"css_button bpr_r_0\"><i class=\"x&quot;&gt;&lt;b&gt;\"> </i>a&lt;b &amp; c</a>");

  EXPECT_EQ(IconClassName("icon-home"), "fa fa-home");
  EXPECT_EQ(IconClassName("icon-ban-circle"), "fa fa-ban");
  EXPECT_EQ(IconClassName("icon-zoom-out"), "fa fa-search-minus");
}

TEST(LinkedPictures, LinksAroundPictures) {
  ExportContext context;
  // Writes one picture with a fixed width and item text; the Go in that text becomes the caption
  // when the file name selects a button.
  auto write = [&](const std::string& params, const std::string& file) {
    std::string html;
    LinkedPicture picture;
    picture.params = params;
    picture.fileName = file;
    picture.itemText = "a.png|Go|";
    picture.width = 100;
    BuildLinkedPictureHtml(context, picture, html);
    return html;
  };
  EXPECT_EQ(write("p.html&TARGET=\"_blank\"&", "a.png"),
            "<a href=\"p.html\" target=\"_blank\"><img alt=\"\" src=\"a.png\"></a>");
  // An HTML entry turns the link into a span followed by a hidden block with the given content.
  EXPECT_EQ(write("p.html&HTML=hi&", "a.png"),
            "<span><img alt=\"\" src=\"a.png\"></span><div class=\"roverhtml\" style=\"display:none;position:absolute;"
            "top:0;left:0;\">\r\n<div style=\"padding:3px;\">hi</div></div>");
  // A roll-over without a link of its own is no link, and the hover still has its picture.
  EXPECT_EQ(write("javascript:void(0);&target=\"main\"&linktype=0&EVENTS=%20rel%3D%22b%2Epng%22%20class%3D%22rover%22"
                  "&name=first&&",
                  "a.png"),
            "<span rel=\"b.png\" class=\"rover\"><img alt=\"\" name=\"first\" src=\"a.png\"></span>");
  // With a real address the roll-over keeps its link, and the target main comes out as _self.
  EXPECT_EQ(write("p.html&target=\"main\"&EVENTS=%20rel%3D%22b%2Epng%22%20class%3D%22rover%22&", "a.png"),
            "<a href=\"p.html\" rel=\"b.png\" target=\"_self\" class=\"rover\"><img alt=\"\" src=\"a.png\"></a>");
  // The quote is percent-encoded so that it cannot end the src attribute.
  EXPECT_EQ(write("p.html&", "x\".png"), "<a href=\"p.html\"><img alt=\"\" src=\"x%22.png\"></a>");
  // The file name css_button.png leads to the button code, so no img is written.
  EXPECT_EQ(write("p.html&", "css_button.png"), "<a href=\"p.html\" class=\"css_button bpr_0\">Go</a>");

  context.project.buttonTemplateHtml = "<div class=\"w_button\">%BUTTON%</div>";
  // A btn_ picture takes its HTML from the project template, where the link replaces %BUTTON%.
  EXPECT_EQ(write("p.html&", "btn_1.png"), "<div class=\"w_button\"><a href=\"p.html\" >Go</a></div>");
}

}  // namespace
}  // namespace vlm
