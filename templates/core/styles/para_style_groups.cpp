/*
 * Turns the dialog's values for one paragraph item into its four styles, one per alignment, and
 * back, and adds, hides, lists and saves items. Storing gives all four the same values and varies
 * just the alignment, while showing reads the first. A header item also has one heading text
 * style, shared by its four alignments. The panels' CSS is kept whole inside style tags in
 * extraSettings, beside the values copied into the style's own fields.
 */
#include "templates/core/styles/para_style_groups.h"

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

using richdoc::ParaAlignment;
using richdoc::ParaStyle;
using richdoc::StyleSheet;
using richdoc::TextStyle;

// The order must match ParaItemMembers, because StoreParaItem pairs the two by position.
constexpr std::array<ParaAlignment, 4> kParaItemAlignments{ParaAlignment::Left, ParaAlignment::Center,
                                                           ParaAlignment::Right, ParaAlignment::Justify};
constexpr const char* kParaExampleText =
    "Etiam commodo dui eget wisi. Donec iaculis gravida nulla. Donec quis nibh at felis congue commodo. Etiam "
    "bibendum elit eget erat.";
constexpr const char* kParaExampleMore =
    " Aliquam erat volutpat. Pellentesque sapien. Cras elementum. Nulla pulvinar eleifend sem. Cum sociis natoque "
    "penatibus et magnis dis parturient montes, nascetur ridiculus mus.";

bool IsHiddenParaStyle(const ParaStyle& style) { return ContainsNoCase(style.extraSettings, "hidden=TRUE"); }

// The styles of an item, in the order of their alignments.
std::array<int, 4> ParaItemMembers(int item) {
  // Headers lie in rows of six, one row per alignment: H2, item 7, has styles 7, 13, 19 and 25.
  // Other items are four in a row, such as 30 to 33.
  if (IsHeaderParaItem(item)) return {item, item + 6, item + 12, item + 18};
  return {item, item + 1, item + 2, item + 3};
}

// An empty side takes the all-sides value, while a typed 0 stays 0: padding 10px with top 4px
// gives 4 above and 10 on the other sides.
int ParaSideValue(const std::string& side, const std::string& all) {
  return ParseInt(StripPx(side.empty() ? all : side), 0);
}

// Writes the panel's values into the one text style of a heading. Unlike in a text group, bold,
// italic and text indent are the user's choice here.
void StoreHeadingFont(TextStyle& style, const std::string& name, const FontPanelFields& font) {
  style.styleName = name;
  style.fontName = font.fontName;
  style.height = ParseInt(StripPx(font.size), 0);
  style.size = static_cast<int>(RoundHalfEvenToInt(style.height * 72.0 / 96.0));
  style.color = font.color;
  // A link style, so the site's sheet writes the heading's rule and its links'.
  style.jump = true;
  style.underline = font.decoration == 1;
  style.strikeOut = font.decoration == 2;
  style.bold = font.bold;
  style.italic = font.italic;
  style.backColor = font.backColor;
  style.extraSettings.clear();
  style.mFontStyle.clear();
  // A bare number counts as a percentage: 120 is written as line-height:120%. With no value the
  // CSS has no line-height and mLineHeight returns to 100, which ShowHeadingFont shows as empty.
  if (!font.lineHeight.empty())
    style.mFontStyle = "line-height:" + font.lineHeight + (IsUnitless(font.lineHeight) ? "%;" : ";");
  else
    style.mLineHeight = 100;
  if (!font.textIndent.empty()) style.mFontStyle += "text-indent:" + font.textIndent + ";";
  if (!font.textTransform.empty()) style.mFontStyle += "text-transform:" + font.textTransform + ";";
  style.mVariant = font.variant;
  style.charSpacing = ParseInt(StripCssUnits(font.letterSpacing), 0);
}

std::string MFontStyleValue(const TextStyle& style, const char* key) {
  if (!ContainsNoCase(style.mFontStyle, key)) return {};
  return ExtractBetween(style.mFontStyle, key, ";");
}

FontPanelFields ShowHeadingFont(const TextStyle& style) {
  FontPanelFields font;
  font.fontName = style.fontName;
  font.size = std::to_string(style.height) + "px";
  font.color = style.color;
  font.backColor = style.backColor;
  font.decoration = style.underline ? 1 : style.strikeOut ? 2 : 0;
  font.bold = style.bold;
  font.italic = style.italic;
  font.lineHeight = MFontStyleValue(style, "line-height:");
  // With no line-height in the CSS, mLineHeight is shown as a bare number, which StoreHeadingFont
  // then writes as a percentage: 150 becomes 150%.
  if (font.lineHeight.empty() && style.mLineHeight != 100) font.lineHeight = std::to_string(style.mLineHeight);
  font.textIndent = MFontStyleValue(style, "text-indent:");
  font.textTransform = MFontStyleValue(style, "text-transform:");
  font.variant = style.mVariant;
  font.letterSpacing = style.charSpacing > 0 ? std::to_string(style.charSpacing) + "px" : std::string();
  return font;
}

std::string ParaSmallExample(int item) {
  if (IsHeaderParaItem(item)) {
    // The example uses the real heading tag: item 6 gives h1, item 11 gives h6.
    const std::string tag = "h" + std::to_string(item - 5);
    return "<" + tag + ">Etiam commodo dui eget wisi</" + tag + ">";
  }
  return "<p class=\"rvps" + std::to_string(item) + "\">" + kParaExampleText + "</p>";
}

std::string ParaLargeExample(int item) {
  if (IsHeaderParaItem(item)) return ParaSmallExample(item);
  return "<p class=\"rvps" + std::to_string(item) + "\">" + kParaExampleText + kParaExampleMore + "</p>";
}

}  // namespace

std::string GetParaStyleName(const StyleSheet& sheet, int index) { return sheet.Para(index).styleName; }

std::string ParaItemName(const StyleSheet& sheet, int item) {
  return item == 0 ? std::string("p") : GetParaStyleName(sheet, item);
}

// Does nothing if the item's last style is missing: item 30 needs 34 paragraph styles, so a new
// item must come from AddParaGroup first.
void StoreParaItem(StyleSheet& sheet, int item, const ParaItemFields& fields) {
  const std::array<int, 4> members = ParaItemMembers(item);
  if (members[3] >= static_cast<int>(sheet.paraStyles.size())) return;
  for (int position = 0; position < 4; ++position) {
    ParaStyle& style = sheet.paraStyles[members[position]];
    style.styleName = fields.name;
    style.alignment = kParaItemAlignments[position];
    // Replaces the whole text, hidden mark included. ShowParaItem finds the CSS again by the same
    // tags.
    style.extraSettings = "<style>" + fields.panelsCss + "</style>";
    style.backgroundColor = fields.backgroundColor;
    style.borderStyle = fields.borderStyle;
    style.borderColor = fields.borderColor;
    style.borderWidth = ParseInt(fields.borderWidth, 0);
    style.borderInternalWidth = 0;
    style.borderLeft = fields.borderLeft;
    style.borderTop = fields.borderTop;
    style.borderRight = fields.borderRight;
    style.borderBottom = fields.borderBottom;
    style.leftIndent = ParaSideValue(fields.paddingLeft, fields.padding);
    style.rightIndent = ParaSideValue(fields.paddingRight, fields.padding);
    style.spaceBefore = ParaSideValue(fields.paddingTop, fields.padding);
    style.spaceAfter = ParaSideValue(fields.paddingBottom, fields.padding);
    style.firstIndent = ParseInt(StripCssUnits(fields.textIndent), 0);
    // Empty means 100 percent, which ShowParaItem shows as empty again.
    style.lineSpacing = ParseInt(StripCssUnits(fields.lineHeight), 100);
  }
  // Headers 6 to 11 use text styles 40 to 45. If the sheet is too short for that, the paragraph
  // styles are still stored and the heading font is skipped.
  if (IsHeaderParaItem(item) && item + 34 < static_cast<int>(sheet.textStyles.size()))
    StoreHeadingFont(sheet.textStyles[item + 34], fields.name, fields.heading);
}

// Reads the item's first style, which StoreParaItem keeps equal to the others but for alignment.
// Paddings stay empty in the result, and storing them empty would set the indents and spacing to
// 0, so they must be filled in before a store.
ParaItemFields ShowParaItem(const StyleSheet& sheet, int item) {
  const ParaStyle& style = sheet.Para(item);
  ParaItemFields fields;
  fields.name = ParaItemName(sheet, item);
  fields.panelsCss = ExtractBetweenCS(style.extraSettings, "<style>", "</style>");
  fields.backgroundColor = style.backgroundColor;
  fields.borderStyle = style.borderStyle;
  fields.borderColor = style.borderColor;
  fields.borderWidth = std::to_string(style.borderWidth);
  fields.borderLeft = style.borderLeft;
  fields.borderTop = style.borderTop;
  fields.borderRight = style.borderRight;
  fields.borderBottom = style.borderBottom;
  fields.textIndent = style.firstIndent == 0 ? std::string() : std::to_string(style.firstIndent) + "px";
  fields.lineHeight = style.lineSpacing == 100 ? std::string() : std::to_string(style.lineSpacing);
  if (IsHeaderParaItem(item)) fields.heading = ShowHeadingFont(sheet.Text(item + 34));
  return fields;
}

// Fills the sheet up to 30 first, so a custom item does not land on a number of the default or the
// headers. Styles 0 to 3 are copied in order, which brings their alignments along. A sheet of 10
// styles grows to 34 and the result is 30.
int AddParaGroup(StyleSheet& sheet, const std::string& name) {
  while (static_cast<int>(sheet.paraStyles.size()) < kFirstCustomParaStyle) sheet.paraStyles.emplace_back();
  const int first = static_cast<int>(sheet.paraStyles.size());
  for (int i = 0; i < 4; ++i) {
    // A copy, not a reference, because push_back may move the vector's storage.
    ParaStyle style = sheet.Para(i);
    style.styleName = name;
    style.standard = true;
    sheet.paraStyles.push_back(style);
  }
  return first;
}

// Numbers below 30 are ignored, so the default and the headers cannot be hidden. Removing the
// styles instead would shift the numbers of later items. The mark goes after the style tags, which
// leaves the CSS readable.
void HideParaGroup(StyleSheet& sheet, int item) {
  if (item < kFirstCustomParaStyle) return;
  for (int i = item; i < item + 4 && i < static_cast<int>(sheet.paraStyles.size()); ++i)
    sheet.paraStyles[i].extraSettings += "&hidden=TRUE&";
}

// The default and the six headers are listed whatever the sheet holds, and names gets just the
// custom items that are not hidden.
std::string ParaStylesListHtml(const StyleSheet& sheet, bool editing, int currentItem, std::string& names) {
  names.clear();
  std::string editingBlock;
  std::string list = editing ? "<br><br>" : "";
  const auto entry = [&](int item, const std::string& name, bool custom) {
    const bool current = editing && item == currentItem;
    if (current) editingBlock = props::StyleEditingHtml(name, ParaLargeExample(item));
    list += props::StyleEntryHtml({.number = item,
                                   .name = name,
                                   .userStyle = custom,
                                   .editing = current,
                                   .nameInDelete = true,
                                   .exampleHtml = ParaSmallExample(item)});
  };
  list += props::StyleSectionHtml({"inner_head_custom", "DEFAULT PARAGRAPH STYLE", "", false}) + "<br>";
  entry(0, "default", false);
  list += props::StyleSectionHtml(
              {"inner_head_custom", "HEADER STYLES", "changes will be lost when you change template", false}) +
          "<br><br>";
  for (int item = 6; item <= 11; ++item) entry(item, "H" + std::to_string(item - 5), false);
  list += "<br>" +
          props::StyleSectionHtml(
              {"inner_head_custom", "CUSTOM PARAGRAPH STYLES", "changes will persist when you change template", true}) +
          "<br><br>";
  const int count = static_cast<int>(sheet.paraStyles.size());
  // Steps by whole items, so the custom range must stay in complete blocks of four from 30; a
  // stray style would make later items start at the wrong number.
  for (int item = kFirstCustomParaStyle; item < count; item += 4) {
    if (IsHiddenParaStyle(sheet.paraStyles[item])) continue;
    const std::string name = ParaItemName(sheet, item);
    names += name + "|";
    entry(item, name, true);
  }
  return editingBlock + list;
}

// ProjectFolder must end in a slash, as names are joined on directly. The subfolder is made first
// because styles.ini is written into it.
void SaveParaStyles(const StyleSheet& editorSheet, const StyleSheet& working, const std::string& projectFolder) {
  EnsureFolder(projectFolder + "template_user/");
  SaveParaStylesToIni(editorSheet, working, working, projectFolder + "template_user/styles.ini", "RIDO2000", 0, 29);
  SaveParaStylesToIni(editorSheet, working, working, projectFolder + "customstyles.ini", "CUSTOM",
                      kFirstCustomParaStyle, static_cast<int>(working.paraStyles.size()) - 1);
}

}  // namespace vlm
