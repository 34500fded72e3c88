// The editor text styles of a converted template: headings and body text from
// the exported sheet's fonts and colours, links from its link rules, written
// as "textstyles.ini" and "textstyles.css" of the work folder.
#include <string>

#include "content/core/export/export_context.h"
#include "content/core/styles/site_text_css.h"
#include "content/core/styles/style_numbering.h"
#include "foundation/core/colours/colours.h"
#include "foundation/core/css/css_font_parse.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/numbers/numbers.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_case.h"
#include "generation/core/styles/font_family_list.h"
#include "templates/core/import/export_converter.h"
#include "templates/core/import/export_css_text.h"

namespace vlm {
namespace {

constexpr int kTextStylesWritten = 48;  // 0–39 body and link styles, 40–45 headings, two spare

TCssFontStyle ParsedFont(std::string_view css) {
  TCssFontStyle font;
  ParseCssFont(css, font, true);
  return font;
}

// The result refers to one of the two arguments, so both must outlive its use; the callers pass
// font members, not temporaries.
const std::string& FirstSet(const std::string& first, const std::string& second) {
  return first.empty() ? second : first;
}

}  // namespace

// Fills one text style from the rule of selector, or from altSelector when the first gives no
// declarations. The line break put before altSelector makes the searched text begin a line. A
// family, size, colour or line height the rule lacks comes from headingFont_, which has to be
// filled beforehand.
void ExportConverter::SetTextStyleFromCss(const std::string& selector, const std::string& altSelector, int styleIndex) {
  std::string declarations = RuleDeclarations(cssText_, selector), rule = RuleChunk(cssText_, selector);
  if (declarations.empty() && !altSelector.empty()) {
    declarations = RuleDeclarations(cssText_, "\r\n" + altSelector);
    rule = RuleChunk(cssText_, "\r\n" + altSelector);
  }
  // The editor sets the margins of its paragraphs itself.
  if (Contains(rule, "margin:")) {
    // The edit is made on a copy because the unchanged rule text is what ReplaceFirst looks for in
    // the sheet.
    std::string edited = rule;
    RemoveChunk(edited, "margin", ";");
    cssText_ = ReplaceFirst(cssText_, rule, edited);
  }
  workFont_ = ParsedFont(declarations);
  // Growing the vector can move its elements, so the reference to the style is taken after this
  // line.
  if (static_cast<int>(styleSheet_.textStyles.size()) <= styleIndex) styleSheet_.textStyles.resize(styleIndex + 1);
  richdoc::TextStyle& style = styleSheet_.textStyles[styleIndex];

  const std::string& family = FirstSet(workFont_.Family, headingFont_.Family);
  if (!family.empty()) style.fontName = CssFamilyToFontName(family, true);
  // A size that is missing or out of range counts as 20 pixels. Dividing by 1.33 turns pixels into
  // points: 16 gives 12.03 and is stored as 12, 20 gives 15.04 and is stored as 15.
  const int pixels = lengths_.Read("font-size:", FirstSet(workFont_.Size, headingFont_.Size), 20);
  style.size = static_cast<int>(RoundHalfEvenToInt(pixels / 1.33));
  const std::string& colour = FirstSet(workFont_.Color, headingFont_.Color);
  if (!colour.empty()) style.color = HtmlToColor(colour);
  // Unlike the family or colour, italic is set on each call and does not fall back to
  // headingFont_: a rule without a font-style makes the style upright.
  style.italic = LowerAscii(workFont_.FontStyle) == "italic";
  const std::string& lineHeight = FirstSet(workFont_.LineHeight, headingFont_.LineHeight);
  if (Contains(lineHeight, "%")) {
    // A percentage has no fixed pixel value, so it is kept as CSS text; a length of 24 pixels goes
    // to the branch below and is stored as -24.
    style.mFontStyle += "line-height:" + lineHeight + ";";
  } else if (const int linePixels = lengths_.Read("line-height:", lineHeight, 0); linePixels > 0) {
    style.mLineHeight = -linePixels;  // negative: pixels
  }
  if (!workFont_.Variant.empty() || !headingFont_.Variant.empty()) style.mVariant = 1;
}

void ExportConverter::SetBodyTextStyles() {
  const std::string body = P(".art-PostContent, .art-PostContent p");
  for (int n = 0; n < 4; ++n) SetTextStyleFromCss(body, P("#art-main"), n);
  std::string declarations = RuleDeclarations(cssText_, body);
  if (declarations.empty()) declarations = RuleDeclarations(cssText_, P("#art-main"));
  // This replaces the font the loop left in workFont_. The body declarations are joined on so that
  // a family or colour the rule does not give can come from them; WriteTextStyles later uses both.
  workFont_ = ParsedFont(declarations + bodyDeclarations_);
  bodyFontFamily_ = workFont_.Family;
  bodyColor_ = workFont_.Color;
}

void ExportConverter::WriteTextStyles() {
  // The loop below indexes up to 39 and the save names 47 as its last style, so a shorter list has
  // to grow first.
  if (static_cast<int>(styleSheet_.textStyles.size()) < kTextStylesWritten)
    styleSheet_.textStyles.resize(kTextStylesWritten);
  const std::string fontName = bodyFontFamily_.empty() ? std::string() : CssFamilyToFontName(bodyFontFamily_, false);
  // Family and colour of the body replace what SetTextStyleFromCss stored in styles 0 to 3, while
  // their size, italics and line height stay. Headings from 40 on are not touched.
  for (int n = 0; n < 40; ++n) {
    richdoc::TextStyle& style = styleSheet_.textStyles[n];
    if (!fontName.empty()) style.fontName = fontName;
    if (!bodyColor_.empty()) style.color = HtmlToColor(bodyColor_);
    // Past this point there are link styles alone. They already have the body colour, which
    // remains when the sheet gives no link colour.
    if (!style.jump) continue;
    if (!linkColor_.empty()) style.color = HtmlToColor(linkColor_);
    if (!linkHoverColor_.empty()) style.hoverColor = HtmlToColor(linkHoverColor_);
    if (!linkVisitedColor_.empty()) style.visitedColor = HtmlToColor(linkVisitedColor_);
    if (linkDecoration_ == "none") style.bold = style.italic = style.underline = style.strikeOut = false;
  }
  SaveTextStylesToIni(styleSheet_, styleSheet_, job_.workFolder + "textstyles.ini", "RIDO2000", 0,
                      kTextStylesWritten - 1);
  ExportContext context;
  std::string css;
  CssBodyBox editor;
  editor.color = clWhite;  // the import dialog's editor background replaces it
  SaveCssToStream(styleSheet_, 0, context, editor, css);
  SaveTextFile(job_.workFolder + "textstyles.css", css);
}

}  // namespace vlm
