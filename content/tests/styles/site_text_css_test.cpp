/*
 * Builds one small style sheet in memory and checks the CSS the site's style code makes from it,
 * first as one whole text and then by looking for single rules. A fresh sheet goes into each
 * SaveCssToStream call, because the call writes a computed height back into style 0 and a reused
 * sheet would then give other sizes. ExportContext carries settings into a call and results out of
 * it: the text size base and the collected page rules are read back afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/core/export/export_context.h"
#include "content/core/styles/site_text_css.h"
#include "foundation/core/text/search/text_replace.h"

namespace vlm {
namespace {

using richdoc::ParaAlignment;
using richdoc::StyleSheet;
using richdoc::TextStyle;

// The low byte is red and the high byte is blue, the reverse of CSS order, so 0x0000FF comes out
// as #ff0000. Purple reads the same both ways.
constexpr TColor kRed = 0x0000FF, kGreen = 0x00FF00, kPurple = 0x800080;

// Standard styles 0 (body), 4 (link with a dotted border), a hidden group
// 8–15, 16 (bold Verdana) and heading 40; every other style is a page style.
StyleSheet SampleSheet() {
  StyleSheet sheet;
  sheet.textStyles.resize(48);
  // Clears the flag on all 48 slots first. A slot later given a fresh TextStyle{} is standard
  // again, which is why a page style has to clear the flag after its own reset.
  for (auto& style : sheet.textStyles) style.standard = false;
  TextStyle& body = sheet.textStyles[0];
  body = TextStyle{};
  body.fontName = "Arial";
  // Only the size is set and the height stays unset, so the stylesheet has to derive the pixels: a
  // size of 10 gives 13px in the BODY rule.
  body.size = 10;
  TextStyle& link = sheet.textStyles[4];
  link = TextStyle{};
  link.jump = true;
  link.height = 14;
  link.color = kRed;
  link.visitedColor = kPurple;
  link.hoverColor = kGreen;
  // These settings turn into the dotted bottom border of the expected link rule. With un_clr=none
  // the border has the link's own colour, #ff0000.
  link.extraSettings = "un=2&un_clr=none&";
  sheet.textStyles[8] = TextStyle{};
  // The flag on the first style of a group hides all eight. Style 9 has no flag of its own and
  // still gets no rule.
  sheet.textStyles[8].extraSettings = "HIDDEN=true&";
  sheet.textStyles[9] = TextStyle{};
  TextStyle& strong = sheet.textStyles[16];
  strong = TextStyle{};
  strong.fontName = "Verdana";
  strong.size = 12;
  strong.height = 16;
  strong.bold = true;
  TextStyle& h1 = sheet.textStyles[40];
  h1 = TextStyle{};
  h1.fontName = "Georgia";
  h1.height = 24;
  h1.bold = true;
  h1.color = 0x333333;

  // Style 4 and styles 30 to 33 keep their defaults. No rule is expected for 4, yet 31 is centred,
  // 32 right-aligned and 33 justified, so those three rules do not come from an alignment set
  // here.
  sheet.paraStyles.resize(34);
  sheet.paraStyles[1].alignment = ParaAlignment::Center;
  sheet.paraStyles[2].alignment = ParaAlignment::Right;
  sheet.paraStyles[3].alignment = ParaAlignment::Justify;
  sheet.paraStyles[5].firstIndent = 10;
  // Paragraph 6 belongs to the first heading; the expected h1 rule has this centring beside the
  // font of text style 40.
  sheet.paraStyles[6].alignment = ParaAlignment::Center;
  sheet.paraStyles[6].outlineLevel = 1;
  return sheet;
}

// Ends every line with CR LF, the last one too, so that blocks can be joined with + and need no
// separator.
std::string Lines(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) text += std::string(line) + "\r\n";
  return text;
}

// The sample sheet's heading paragraphs, 6 to 29: each its alignment, the
// first centred.
std::string HeadingParagraphRules() {
  std::string rules = ".rvps6{text-align:center;}\r\n";
  for (int n = 7; n <= 29; ++n) rules += ".rvps" + std::to_string(n) + "{text-align:left;}\r\n";
  return rules;
}

// Compares the whole text, so the order of the rules counts as well as their content. Medium and
// large add 3 and 6 pixels to a style's own size: the link goes from 14 to 17 and 20. The page
// body starts from 13 and gives 16 and 19, while .rvts0 starts from the height of 12 kept in the
// style and gives 15 and 18.
TEST(ContentStyles, StylesheetOfASampleSheetIsWrittenRuleByRule) {
  StyleSheet sheet = SampleSheet();
  ExportContext context;
  std::string css;
  SaveCssToStream(sheet, 0, context, {}, css);
  // Written by hand from the rules the stylesheet follows.
  EXPECT_EQ(css, Lines({
                     "hr { color: #000000}",
                     "div,li,h1,h2,h3,h4,h5,h6,p,form{margin:0;padding:0;}",
                     "div.rvps1>div,div.rvps1>table{margin-left: auto;margin-right: auto;}",
                     "div.rvps2>div,div.rvps2>table{margin-left: auto;}",
                     "BODY {margin: 0px 0px 0px 0px;font: 13px Arial, Helvetica, sans-serif;color:#000000;}",
                     "#xm1.medium,#i_page_body.medium{font-size:16px;}",
                     "#xm1.large,#i_page_body.large{font-size:19px;}",
                     ".rvts0,td,p,h4,#xm1{color:#000000;vertical-align:top;text-align:left;}",
                     ".medium .rvts0,.medium td,.medium p,.medium h4{font-size:15px;}",
                     ".large .rvts0,.large td,.large p,.large h4{font-size:18px;}",
                     "a{color:#ff0000;}",
                     "a.rvts4,.rvts4{font-size:14px;color:#ff0000;border-bottom: 1px dotted #ff0000;"
                     "text-decoration: none;}",
                     ".medium .rvts4{font-size:17px;}",
                     ".large .rvts4{font-size:20px;}",
                     "a.rvts4:visited{color: #800080; }",
                     "a.rvts4:hover{color:#00ff00;border:0px;text-decoration:underline;}",
                     ".rvts16{font: bold 16px Verdana, Geneva, Arial, Helvetica, sans-serif;color:#000000;}",
                     ".medium .rvts16{font-size:19px;}",
                     ".large .rvts16{font-size:22px;}",
                     "h1,h1 a{text-align:center;font: bold 24px Georgia,'Times New Roman',Times,serif;"
                     "color:#333333;}",
                     ".medium .rvts40{font-size:27px;}",
                     ".large .rvts40{font-size:30px;}",
                     "li,p,.rvps0{text-align:left;text-indent: 0px;}",
                     ".rvps1{text-align:center;}",
                     ".rvps2{text-align:right;}",
                     ".rvps3{text-align:justify;}",
                     ".rvps5{text-indent: 10px;}",
                 }) + HeadingParagraphRules() +
                     Lines({
                         ".rvps30,.rvps31,.rvps32,.rvps33{}",
                         ".rvps31{text-align:center;}",
                         ".rvps32{text-align:right;}",
                         ".rvps33{text-align:justify;}",
                     }));
  EXPECT_EQ(sheet.textStyles[0].height, 12);  // Size × 1.2 is kept in the style
  // The base is the 13 pixels of the BODY rule, not the 12 just stored as the style's height.
  EXPECT_EQ(context.project.textSizeEmBase, 13);
}

TEST(ContentStyles, LimitedOutputHiddenGroupsAndOtherFlavours) {
  StyleSheet sheet = SampleSheet();
  sheet.textStyles[17] = sheet.textStyles[16];          // variant 1 of group 2
  sheet.textStyles[17].extraSettings = "hidden=TRUE&";  // hides nothing on a variant other than 0
  ExportContext context;
  std::string full;
  SaveCssToStream(sheet, 0, context, {}, full);
  // Searching with the opening brace finds the style's own rule; the medium and large rules have
  // it too, after a prefix.
  EXPECT_NE(full.find(".rvts17{"), std::string::npos);

  // The same context is used again with only this switch changed, so the differences below come
  // from it and from the new sheet.
  context.project.limitedStyles = true;
  std::string limited;
  StyleSheet again = SampleSheet();
  // This copy has no hidden flag, so only the limit can keep style 17 out.
  again.textStyles[17] = again.textStyles[16];
  SaveCssToStream(again, 0, context, {}, limited);
  // Searched without dot or brace, so a medium or large rule for style 17 would fail the test too.
  EXPECT_EQ(limited.find("rvts17"), std::string::npos);
  EXPECT_NE(limited.find(".rvts16{"), std::string::npos);
  // Variants are not dropped everywhere: the link is variant 4 of group 0 and keeps its rule, as
  // does heading style 40.
  EXPECT_NE(limited.find("a.rvts4,.rvts4{"), std::string::npos);
  EXPECT_NE(limited.find("h1,h1 a{"), std::string::npos);

  ExportContext xhtml;
  xhtml.project.htmlOutput = "XHTML";
  std::string xhtmlCss;
  StyleSheet third = SampleSheet();
  SaveCssToStream(third, 0, xhtml, {}, xhtmlCss);
  EXPECT_NE(xhtmlCss.find("form{margin:0;padding:0;}"), std::string::npos);
  // XHTML output keeps the reset rule but leaves out the child selectors that place blocks inside
  // centred paragraphs.
  EXPECT_EQ(xhtmlCss.find("div.rvps1>div"), std::string::npos);
}

TEST(ContentStyles, BodyBoxAndStyleZeroWithAHeight) {
  StyleSheet sheet = SampleSheet();
  // A height that is already set wins over the size of 10: the body becomes 12px instead of 13px,
  // and medium is 12 + 3 = 15px.
  sheet.textStyles[0].height = 12;
  ExportContext context;
  std::string css;
  // The braces give the background first, then the margins in CSS order: top, right, bottom, left.
  SaveCssToStream(sheet, 0, context, {0xFFFFFF, 1, 2, 3, 4}, css);
  EXPECT_NE(css.find("BODY {margin: 1px 2px 3px 4px;background-color:#ffffff;font: 12px Arial"), std::string::npos);
  EXPECT_NE(css.find("#xm1.medium,#i_page_body.medium{font-size:15px;}"), std::string::npos);
  EXPECT_EQ(context.project.textSizeEmBase, 12);
}

TEST(ContentStyles, FontFamiliesDecorationsAndAlignment) {
  ExportContext context;
  EXPECT_EQ(FontFamilyStack("'Courier New'", context), "'Courier New', Courier, monospace");
  EXPECT_EQ(FontFamilyStack("'Nowhere Sans'", context), "'Nowhere Sans'");  // no row, no web font
  // The callback gets the name without its quotes and answers with a full stack, or with an empty
  // string when it does not know the font.
  context.webFontStack = [](const std::string& name) {
    return name == "Nowhere Sans" ? std::string("'Nowhere Sans', sans-serif") : std::string();
  };
  EXPECT_EQ(FontFamilyStack("'Nowhere Sans'", context), "'Nowhere Sans', sans-serif");
  TextStyle style;
  EXPECT_EQ(TextDecorationWords(style), "none");
  // The words come out in a fixed order, with line-through before overline, whatever order the
  // flags were set in.
  style.underline = style.overline = style.strikeOut = true;
  EXPECT_EQ(TextDecorationWords(style), "underline line-through overline");
  // Only the sign picks the word; zero gives empty text, so no alignment is named.
  EXPECT_EQ(VerticalAlignWord(30), "super");
  EXPECT_EQ(VerticalAlignWord(-30), "sub");
  EXPECT_EQ(VerticalAlignWord(0), "");
  EXPECT_EQ(CssColourText(clNone), "");
  EXPECT_EQ(CssColourText(clWindowText), "#000000");
  // The bytes are swapped: blue 99, green 66 and red 33 become #336699.
  EXPECT_EQ(CssColourText(0x996633), "#336699");
}

TEST(ContentStyles, PageStylesGiveDeclarationsAndOneHoverRule) {
  StyleSheet sheet = SampleSheet();
  TextStyle& own = sheet.textStyles[47];
  own = TextStyle{};
  // Without this the style would count as standard, and TextStyleCssText would return nothing, as
  // it does for style 16 below.
  own.standard = false;
  own.fontName = "Arial";
  own.height = 20;
  own.color = kRed;
  own.hoverColor = kGreen;
  // A negative line height is written as pixels without its sign: -30 gives line-height:30px.
  own.mLineHeight = -30;
  ExportContext context;
  const std::string css = TextStyleCssText(sheet, 47, context);
  EXPECT_EQ(css, "font-size:20px;color:#ff0000;line-height:30px;");
  // The text is bare declarations, fit for use inside an element. A hover state needs a selector,
  // so it goes to the context's page rules instead.
  EXPECT_EQ(css.find('{'), std::string::npos);
  // A second call for the same style must not add its hover rule again; the list stays at one
  // entry.
  TextStyleCssText(sheet, 47, context);
  ASSERT_EQ(context.PageRules().size(), 1u);
  EXPECT_EQ(context.PageRules()[0], "a.rvts47:hover{color:#00ff00;}\r\n");
  EXPECT_EQ(TextStyleCssText(sheet, 16, context), "");  // standard styles belong to the stylesheet

  const std::string all = AllTextStylesCssText(sheet, context);
  // Here the page style gets full rules, the hover rule directly after its own, and the line
  // height is not part of them.
  EXPECT_NE(all.find("a.rvts47,.rvts47{font-size:20px;color:#ff0000;}\r\na.rvts47:hover{color:#00ff00;}\r\n"),
            std::string::npos);
  EXPECT_EQ(all.find("rvts9"), std::string::npos);  // in the hidden group

  // The placeholder is replaced by the style's declarations alone; the centring of the h1 rule
  // comes from the paragraph and is absent.
  EXPECT_EQ(ApplyFontCssTemplate(sheet, 40, "h1{%STYLE%}", context),
            "h1{font: bold 24px Georgia,'Times New Roman',Times,serif;color:#333333;}");
}

}  // namespace
}  // namespace vlm
