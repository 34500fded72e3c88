/*
 * Checks how a block's "&key=value&" parameters turn into its style, id, title and class, and into
 * CSS rules for the page. BuildContainerAttributes returns the attributes and border widths, while
 * hover effects are added to the context as page rules, since a style attribute cannot hold them.
 * The smaller converters for backgrounds, container CSS, paddings and scrollbars are tested alone.
 */
#include <gtest/gtest.h>

#include "content/core/export/export_context.h"
#include "content/core/layout/container_attributes.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

TEST(ContentParamsContainers, MergedCssGoesFirstInsideTheStyleAttribute) {
  // A missing final semicolon is added so that declarations can be joined.
  EXPECT_EQ(MergeStyleAttribute("", "color:red"), "style=\"color:red;\"");
  // The merged CSS goes in front, so for the same property the block's existing declaration comes
  // later and wins.
  EXPECT_EQ(MergeStyleAttribute("style=\"a:1;\"", "b:2;"), "style=\"b:2;a:1;\"");
  // Attributes without a style are returned as they are, and the CSS is not added.
  EXPECT_EQ(MergeStyleAttribute(" class=\"x\"", "b:2;"), " class=\"x\"");
  // Double quotes become single ones, as they would otherwise end the attribute.
  EXPECT_EQ(MergeStyleAttribute("", "font-family:\"A\" ;"), "style=\"font-family:'A' ;\"");
}

TEST(ContentParamsContainers, BlockAttributesFromItsKeys) {
  struct Row {
    const char* params;
    const char* style;
    BorderWidths borders;
  };
  // A side's own width overrides the general one: border_width=2 with border_l_width=3 gives 3 on
  // the left, and the sides not switched on stay 0. Four equal paddings shrink to one value;
  // otherwise they are written as top, right, bottom, left. An opacity of 100 changes nothing and
  // writes no CSS. With full_css that text is the style, and the border_width next to it adds
  // nothing.
  for (const Row& r : {
           Row{"%type=div&", "", {0, 0, 0, 0}},
           Row{"&border_width=2&border_l=TRUE&border_l_width=3&",
               " style=\"border-left: 3px solid #000000;\"",
               {3, 0, 0, 0}},
           Row{"&padding=TRUE&pad_top=5&pad_left=5&pad_right=5&pad_bottom=5&", " style=\"padding:5px;\"", {0, 0, 0, 0}},
           Row{"&padding=TRUE&pad_top=1&pad_left=0&pad_right=0&pad_bottom=0&",
               " style=\"padding: 1px 0px 0px 0px;\"",
               {0, 0, 0, 0}},
           Row{"&div_display=flex&", " style=\"display:flex;display: -webkit-box;\"", {0, 0, 0, 0}},
           Row{"&opa=TRUE&opa_value=100&", "", {0, 0, 0, 0}},
           Row{"&position=absolute&left=4&zindex=2&", " style=\"z-index:2;left:4px;position:absolute;\"", {0, 0, 0, 0}},
           Row{"&full_css=color%3A%22x%22%3B&border_width=4&", " style=\"color:'x';\"", {0, 0, 0, 0}},
       }) {
    // A new context for each row keeps page rules from one row out of the next.
    ExportContext context;
    const ContainerAttributes a = BuildContainerAttributes(context, true, r.params);
    EXPECT_EQ(a.style, r.style) << r.params;
    EXPECT_EQ(a.borders.left, r.borders.left) << r.params;
    EXPECT_EQ(a.borders.top, r.borders.top) << r.params;
    EXPECT_EQ(a.borders.right, r.borders.right) << r.params;
    EXPECT_EQ(a.borders.bottom, r.borders.bottom) << r.params;
  }
  ExportContext context;
  const ContainerAttributes empty = BuildContainerAttributes(context, true, "");
  // Joining the three strings checks in one step that they are all empty.
  EXPECT_EQ(empty.idAttr + empty.titleAttr + empty.className, "");
  EXPECT_FALSE(empty.idForLi);

  const ContainerAttributes named =
      BuildContainerAttributes(context, false, "&id=b1&title=say%20%22hi%22&class=box&idforli=TRUE&");
  EXPECT_EQ(named.idAttr, " id=\"b1\"");
  EXPECT_EQ(named.titleAttr, " title=\"say &quot;hi&quot;\"");
  EXPECT_EQ(named.className, "box");
  EXPECT_TRUE(named.idForLi);
  EXPECT_EQ(BuildContainerAttributes(context, true, "&id=a\"b&").idAttr, " id=\"a&quot;b\"");
}

TEST(ContentParamsContainers, TransitionsAddAHoverRuleForTheClassOrTheId) {
  ExportContext context;
  // The decoded value is "transition: opacity 1s ease 0s 50;". Its last number is the hover value
  // in percent, so 50 becomes 0.50 in the rule, and the part before it stays in the block's style.
  BuildContainerAttributes(context, true, "&class=box&transitions=transition%3A%20opacity%201s%20ease%200s%2050%3B&");
  // Stops the test here if there is no rule, as the next line reads the first one.
  ASSERT_EQ(context.PageRules().size(), 1u);
  EXPECT_EQ(context.PageRules()[0], ".box:hover{opacity: 0.50;}\r\n");
  EXPECT_EQ(BuildContainerAttributes(context, true,
                                     "&class=box&transitions=transition%3A%20opacity%201s%20ease%200s%2050%3B&")
                .style,
            " style=\"transition:opacity 1s ease 0s;\"");

  // Without a class the rule is bound to the id and marked !important. A separate context is used
  // so that the count starts at zero.
  ExportContext byId;
  BuildContainerAttributes(byId, true, "&id=b1&transitions=transition%3A%20opacity%201s%20ease%200s%2050%3B&");
  ASSERT_EQ(byId.PageRules().size(), 1u);
  EXPECT_EQ(byId.PageRules()[0], "#b1:hover{opacity: 0.50 !important;}\r\n");
}

TEST(ContentParamsContainers, BackgroundsAndContainerCss) {
  // With a hover background both states become rules and the inline CSS stays empty, because an
  // inline background would outrank the :hover rule.
  const BackgroundCss hover =
      BackgroundParamsToCss("../", "&backgroundcss=background%3Aurl(a.png)%3B&hovercss=background%3Ared%3B&", "#d1");
  EXPECT_EQ(hover.css, "");
  EXPECT_EQ(hover.hoverRules, "#d1{background:url(../a.png);}\r\n#d1:hover{background:red;}\r\n");
  // Without a hover part the CSS is returned for inline use. The folder prefix is not added again
  // to an address that already starts with it.
  EXPECT_EQ(BackgroundParamsToCss("../", "&backgroundcss=background%3Aurl(../a.png)%3B&", "#d1").css,
            "background:url(../a.png);");

  EXPECT_EQ(ContainerCssParamsToCss("&bordercss=border%3A1px%3B&margincss=margin%3A2px%3B&"), "border:1px;margin:2px;");
  // Visible is the CSS default for overflow, so nothing is written for it.
  EXPECT_EQ(ContainerCssParamsToCss("&overflowx=visible&"), "");
  EXPECT_EQ(ContainerCssParamsToCss("&overflowx=auto&"), "overflow:auto");
}

TEST(ContentParamsContainers, PaddingSidesFromCss) {
  // Percent-encoded and plain text are both accepted. Two values mean vertical, then horizontal.
  const PaddingSides two = ParsePaddingSides("padding%3A%205px%2010px%3B");
  EXPECT_EQ(two.top, 5);
  EXPECT_EQ(two.bottom, 5);
  EXPECT_EQ(two.left, 10);
  EXPECT_EQ(two.right, 10);
  const PaddingSides all = ParsePaddingSides("padding:3px;");
  // Four sides of 3 add up to 12.
  EXPECT_EQ(all.left + all.top + all.right + all.bottom, 12);
}

TEST(ContentParamsContainers, ScrollbarPresetsAreReadOnce) {
  testing::TempFolder program;
  // Presets are looked up by name between the section's start and [END]; an unknown name gives an
  // empty string.
  program.Write("presets/scroller.def", "x\r\n[SCROLLBARS_CSS]\r\n[thin]width:4px;[/thin]\r\n[END]\r\n");
  ExportContext context;
  context.project.programFolder = program.path();
  EXPECT_EQ(GetScrollbarCss(context, "thin"), "width:4px;");
  EXPECT_EQ(GetScrollbarCss(context, "wide"), "");
  // The file now says something else, but the context keeps what it read first, so a changed
  // preset file does not show up during its lifetime.
  program.Write("presets/scroller.def", "[SCROLLBARS_CSS][thin]changed[/thin][END]");
  EXPECT_EQ(GetScrollbarCss(context, "thin"), "width:4px;");

  // A context whose program folder has no such file gets an empty string, which also shows that
  // the presets read above are not shared with it.
  ExportContext missing;
  missing.project.programFolder = program.path() + "nothing/";
  EXPECT_EQ(GetScrollbarCss(missing, "thin"), "");
}

}  // namespace
}  // namespace vlm
