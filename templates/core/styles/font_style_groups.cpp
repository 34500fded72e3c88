/*
 * Turns one set of dialog values into the eight text styles of a group and back, and lists and
 * saves the groups. A group starts at style group * 8; positions 0 to 3 are plain text, 4 to 7
 * links, and positions 0 and 4 are the ones read back. Some values travel as key=value pairs in
 * extraSettings or as CSS in mFontStyle, so the writing and reading functions must agree on keys
 * and terminators. Hiding a group just marks it, which keeps later group numbers unchanged.
 */
#include "templates/core/styles/font_style_groups.h"

#include <array>

#include "content/core/styles/style_numbering.h"
#include "foundation/core/css/css_units.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/numbers/numbers.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_search.h"
#include "properties/core/preview_frame/style_list_page.h"

namespace vlm {
namespace {

using richdoc::StyleSheet;
using richdoc::TextStyle;

constexpr std::array<const char*, 5> kFontTemplateGroupNames{"normal", "sub", "L", "XL", "XXL"};
constexpr int kFontHeadingGroup = 5;

std::string FontGroupColourText(TColor colour) { return colour == clNone ? "none" : ColorToHtml(colour); }

std::string FontGroupFlag(bool on) { return on ? "1" : "0"; }

// ShowFontGroup reads a value up to the next ampersand, so the last one needs the closing
// ampersand too: weight 700 ends the text with font_weight=700&.
std::string FontGroupPlainParameters(const FontGroupFields& fields) {
  return "&textsh=" + fields.textShadow + "&font_weight=" + fields.font.weight + "&";
}

// The keys differ up to the equals sign (un=, un_h=, un_h_b=), so a search for one does not stop
// at another. ShowFontGroup takes the shadow from the plain style, not from here.
std::string FontGroupLinkParameters(const FontGroupFields& fields) {
  return "un=" + std::to_string(fields.linkDecoration) + "&un_clr=" + FontGroupColourText(fields.linkDecorationColor) +
         "&un_h=" + std::to_string(fields.hoverDecoration) +
         "&un_h_clr=" + FontGroupColourText(fields.hoverDecorationColor) +
         "&un_h_b=" + FontGroupFlag(fields.hoverBold) + "&un_h_i=" + FontGroupFlag(fields.hoverItalic) +
         "&textsh=" + fields.textShadow;
}

// Fills one of the eight styles. Position 4 and up are links, and the rest of the number gives
// bold and italic: 6 is an italic link (6 % 2 is 0, 6 % 4 is 2). Position 4 itself takes both from
// the link fields instead.
void StoreFontGroupStyle(TextStyle& style, int position, const FontGroupFields& fields, const std::string& name) {
  style.styleName = name;
  style.fontName = fields.font.fontName;
  style.height = ParseInt(StripPx(fields.font.size), 0);
  // Pixels become points at 96 to the inch: a height of 16 gives size 12.
  style.size = static_cast<int>(RoundHalfEvenToInt(style.height * 72.0 / 96.0));
  style.color = fields.font.color;
  const bool link = position >= 4;
  style.jump = link;
  style.underline = fields.font.decoration == 1;
  style.strikeOut = fields.font.decoration == 2;
  style.bold = position % 2 == 1;
  style.italic = position % 4 >= 2;
  if (!link) {
    style.backColor = fields.font.backColor;
    // Of the plain styles, position 0 alone keeps shadow and weight, as ShowFontGroup reads them
    // there. The assignment replaces the old text, so a hidden mark goes too.
    style.extraSettings = position == 0 ? FontGroupPlainParameters(fields) : std::string();
  } else {
    style.color = fields.linkColor;
    // The exact decoration travels in "un="; the flags give what they can.
    if (fields.linkDecoration >= 1 && fields.linkDecoration <= 3) style.underline = true;
    if (fields.linkDecoration == 4) style.strikeOut = true;
    if (position == 4) {
      style.bold = fields.linkBold;
      style.italic = fields.linkItalic;
    }
    style.hoverColor = fields.hoverColor;
    style.hoverBackColor = fields.hoverBackColor;
    style.extraSettings = FontGroupLinkParameters(fields);
    style.visitedColor = fields.visitedColor;
    style.backColor = fields.linkBackColor;
  }
  // Cleared first, since with no line height the text transform is appended to what is there, and
  // repeated stores would pile up.
  style.mFontStyle.clear();
  if (!fields.font.lineHeight.empty())
    style.mFontStyle = "line-height:" + fields.font.lineHeight + ";";
  else
    style.mLineHeight = 100;
  if (!fields.font.textTransform.empty()) style.mFontStyle += "text-transform:" + fields.font.textTransform + ";";
  style.mVariant = fields.font.variant;
  style.charSpacing = ParseInt(StripCssUnits(fields.font.letterSpacing), 0);
}

// CSS in mFontStyle wins over mLineHeight, which StoreFontGroupStyle leaves as it was when it
// writes a line-height. Without that CSS, 100 shows as empty, 150 as 150% and -20 as 20px.
std::string FontGroupLineHeightText(const TextStyle& style) {
  if (ContainsNoCase(style.mFontStyle, "line-height:")) return ExtractBetween(style.mFontStyle, "line-height:", ";");
  if (style.mLineHeight == 100) return {};
  // A negative line height is kept in pixels.
  return style.mLineHeight < 0 ? std::to_string(-style.mLineHeight) + "px" : std::to_string(style.mLineHeight) + "%";
}

// A link without stored parameters has just its underline flag to go by, so link and hover
// decoration then show the same value, 1 or 0.
int FontGroupDecorationShown(const TextStyle& link, const char* key) {
  if (!link.extraSettings.empty()) return ParseInt(ExtractBetween(link.extraSettings, key, "&", "1"), 1);
  return link.underline ? 1 : 0;
}

std::string FontGroupLinkExample(int linkStyle, std::string_view inner) {
  return "<a class=\"rvts" + std::to_string(linkStyle) + "\" href=\"javascript:void(); \">" + std::string(inner) +
         "</a>";
}

std::string FontGroupTextExample(int textStyle, std::string_view inner) {
  return "<span class=\"rvts" + std::to_string(textStyle) + "\">" + std::string(inner) + "</span>";
}

std::string FontGroupEditingExample(int first) {
  std::string html = "<p class=\"example\">" + FontGroupTextExample(first, "text");
  for (const std::string& part :
       {FontGroupLinkExample(first + 4, "Hyperlink"), FontGroupTextExample(first, "<b>bold</b>"),
        FontGroupLinkExample(first + 4, "<b>Hyperlink</b>"), FontGroupTextExample(first, "<i>italic</i>"),
        FontGroupLinkExample(first + 4, "<i>Hyperlink</i>")})
    html += "&nbsp;" + part + "<br>";
  return html + "</p>";
}

}  // namespace

bool IsHiddenTextStyle(const TextStyle& style) { return ContainsNoCase(style.extraSettings, "hidden=TRUE"); }

std::string FontGroupName(const StyleSheet& sheet, int group) {
  if (group >= 0 && group < static_cast<int>(kFontTemplateGroupNames.size())) return kFontTemplateGroupNames[group];
  if (group == kFontHeadingGroup) return "XXXL";
  return sheet.Text(group * 8).styleName;
}

// Needs all eight styles to exist: group 6 takes styles 48 to 55, so a sheet with fewer than 56 is
// left untouched without notice. Group must be 0 or more.
void StoreFontGroup(StyleSheet& sheet, int group, const FontGroupFields& fields) {
  const int first = group * 8;
  if (first + 8 > static_cast<int>(sheet.textStyles.size())) return;
  // A template group keeps its fixed name.
  const std::string name = group < kFirstCustomTextGroup ? FontGroupName(sheet, group) : fields.name;
  for (int position = 0; position < 8; ++position)
    StoreFontGroupStyle(sheet.textStyles[first + position], position, fields, name);
}

// Reverses StoreFontGroup from positions 0 and 4 alone. Differences in the other six styles are
// not shown, and the next store overwrites them.
FontGroupFields ShowFontGroup(const StyleSheet& sheet, int group) {
  const TextStyle& plain = sheet.Text(group * 8);
  const TextStyle& link = sheet.Text(group * 8 + 4);
  FontGroupFields fields;
  fields.name = FontGroupName(sheet, group);
  fields.font.fontName = plain.fontName;
  // A style with no pixel height falls back to its point size: 12 gives 16px.
  const int height = plain.height != 0 ? plain.height : static_cast<int>(RoundHalfEvenToInt(plain.size * 96.0 / 72.0));
  fields.font.size = std::to_string(height) + "px";
  fields.font.color = plain.color;
  fields.font.backColor = plain.backColor;
  fields.linkColor = link.color;
  fields.linkBackColor = link.backColor;
  fields.linkBold = link.bold;
  fields.linkItalic = link.italic;
  fields.hoverColor = link.hoverColor;
  fields.hoverBackColor = link.hoverBackColor;
  fields.visitedColor = link.visitedColor;
  const int weight = ParseInt(ExtractBetween(plain.extraSettings, "font_weight=", "&"), 0);
  fields.font.weight = weight < 1 ? std::string() : std::to_string(weight);
  fields.linkDecoration = FontGroupDecorationShown(link, "un=");
  fields.hoverDecoration = FontGroupDecorationShown(link, "un_h=");
  // Underline wins if both flags are set, as the panel's list holds one choice.
  fields.font.decoration = plain.underline ? 1 : plain.strikeOut ? 2 : 0;
  fields.linkDecorationColor = HtmlToColor(ExtractBetween(link.extraSettings, "un_clr=", "&", "none"));
  fields.hoverDecorationColor = HtmlToColor(ExtractBetween(link.extraSettings, "un_h_clr=", "&", "none"));
  fields.hoverBold = ParseBoolExpr(ExtractBetween(link.extraSettings, "un_h_b=", "&", "0"));
  fields.hoverItalic = ParseBoolExpr(ExtractBetween(link.extraSettings, "un_h_i=", "&", "0"));
  fields.font.lineHeight = FontGroupLineHeightText(plain);
  if (ContainsNoCase(plain.mFontStyle, "text-transform:"))
    fields.font.textTransform = ExtractBetween(plain.mFontStyle, "text-transform:", ";");
  fields.font.variant = plain.mVariant;
  fields.font.letterSpacing = plain.charSpacing < 1 ? std::string() : std::to_string(plain.charSpacing) + "px";
  fields.textShadow = ExtractBetween(plain.extraSettings, "textsh=", "&");
  return fields;
}

// Appends, so the stored parameters survive. The leading ampersand closes the value before it,
// such as the shadow that ends a link's parameters.
void HideFontGroup(StyleSheet& sheet, int group) {
  const int first = group * 8;
  for (int i = first; i < first + 8 && i < static_cast<int>(sheet.textStyles.size()); ++i)
    sheet.textStyles[i].extraSettings += "&hidden=TRUE&";
}

StyleSheet StyleDialogWorkingCopy(const StyleSheet& editorSheet) {
  StyleSheet working = editorSheet;
  // Trimming works from the end and stops at the first standard style, so the remaining numbers do
  // not shift: of 60 styles with the last four not standard, 56 remain.
  auto& styles = working.textStyles;
  while (static_cast<int>(styles.size()) > 47 && !styles.back().standard) styles.pop_back();
  return working;
}

// One pass builds the list and, for the group being edited, a block put in front of it. A hidden
// group is left out of both and of names.
std::string FontStylesListHtml(const StyleSheet& sheet, bool editing, int currentGroup, std::string& names) {
  names.clear();
  std::string editingBlock;
  std::string list = props::StyleSectionHtml(
                         {"inner_head", "TEMPLATE STYLES", "Changes will be lost when you change template. ", false}) +
                     "<br><br>";
  const int count = static_cast<int>(sheet.textStyles.size());
  for (int group = 0; group * 8 < count; ++group) {
    // The heading group gets no entry; its turn in the loop places the custom section's heading,
    // which therefore needs a sheet of more than 40 styles.
    if (group == kFontHeadingGroup) {
      list += "<br><br>" +
              props::StyleSectionHtml(
                  {"inner_head_custom", "CUSTOM STYLES", "changes will persist when you change template", true}) +
              "<br><br>";
      continue;
    }
    const int first = group * 8;
    // The first style speaks for its group, since HideFontGroup marks all eight.
    if (IsHiddenTextStyle(sheet.textStyles[first])) continue;
    const std::string name = FontGroupName(sheet, group);
    names += name + "|";
    const bool current = editing && group == currentGroup;
    if (current) editingBlock = props::StyleEditingHtml(name, FontGroupEditingExample(first));
    list += props::StyleEntryHtml(
        {.number = group,
         .name = name,
         .userStyle = group >= kFirstCustomTextGroup,
         .editing = current,
         .nameInDelete = true,
         .exampleHtml = FontGroupTextExample(first, "text") + "&nbsp;" + FontGroupLinkExample(first + 4, "Hyperlink")});
  }
  return editingBlock + list;
}

// The ranges meet at 48, the first style of group 6, without overlap. ProjectFolder must end in a
// slash, as names are joined on directly, and the subfolder has to exist before its file is
// written.
void SaveFontStyles(const StyleSheet& editorSheet, const StyleSheet& working, const std::string& projectFolder) {
  EnsureFolder(projectFolder + "template_user/");
  SaveTextStylesToIni(editorSheet, working, projectFolder + "template_user/styles.ini", "RIDO2000", 0, 47);
  SaveTextStylesToIni(editorSheet, working, projectFolder + "customstyles.ini", "CUSTOM", 48,
                      static_cast<int>(working.textStyles.size()) - 1);
}

}  // namespace vlm
