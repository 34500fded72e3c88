/*
 * Converts between combo indexes, alignment and the style numbers of the sheet. Text styles come
 * in groups of eight, the low three bits holding bold, italic and link. Paragraph styles 0 to 3
 * are plain, 6 to 29 headings in blocks of six per alignment, and from 30 on custom blocks of
 * four, one per alignment. ParaStyleForCombo builds a paragraph number, and ParagraphComboIndexOf
 * and AlignmentOfParaStyle take it apart. The sheet is consulted for hidden groups, links and
 * colours.
 */
#include "editor/core/styles/style_groups.h"

namespace vlm::editor {

bool IsHiddenStyle(const std::string& extraSettings) { return extraSettings.find("hidden=TRUE") != std::string::npos; }

int GetAlignmentIndex(const AlignmentButtons& down) { return down.center ? 1 : down.right ? 2 : down.justify ? 3 : 0; }

int GetTextStyleGroupFromCombo(int comboIndex) { return comboIndex > 4 ? comboIndex + 1 : comboIndex; }

int GetTextStyleComboIndex(const richdoc::StyleSheet& sheet, int styleNo) {
  if (styleNo < kFirstCustomTextStyle) return styleNo / 8;
  int index = 5;
  // With the group at 48 hidden, style 60 passes 48 uncounted and 56 counted, giving index 6.
  for (int first = kFirstCustomTextStyle; first <= styleNo; first += 8)
    if (!IsHiddenStyle(sheet.Text(first).extraSettings)) ++index;
  return index;
}

int CalcTextStyleNo(const richdoc::StyleSheet& sheet, int group, int kind, int currentStyleNo, bool bold, bool italic,
                    bool& isLink) {
  int result = 0;
  isLink = kind == kMakeLink || sheet.Text(currentStyleNo).jump;
  if (isLink) result += kLinkVariant;
  int adjusted = group;
  if (group > 5) {
    const int count = static_cast<int>(sheet.textStyles.size());
    int passed = 0;
    // Each hidden group met on the way pushes the result one group further. Group 7 with the group
    // at 48 hidden passes 56 and 64 and ends as 8, so the base style is 64, or 65 in bold.
    for (int first = kFirstCustomTextStyle; passed < group - 5 && first < count; first += 8) {
      if (IsHiddenStyle(sheet.textStyles[static_cast<size_t>(first)].extraSettings))
        ++adjusted;
      else
        ++passed;
    }
  }
  if (group > 0) result += 8 * adjusted;
  if (bold) result += kBoldVariant;
  if (italic) result += kItalicVariant;
  return result;
}

int StandardLinkVariant(const richdoc::StyleSheet& sheet, int styleNo, bool link) {
  const int count = static_cast<int>(sheet.textStyles.size());
  if (styleNo < 0 || styleNo >= count) return -1;
  const richdoc::TextStyle& style = sheet.Text(styleNo);
  const bool linkVariant = styleNo % 8 >= kLinkVariant;
  // Also refuses a style whose number and jump flag disagree, since adding or taking off the link
  // bit would leave its group.
  if (!style.standard || style.jump == link || linkVariant == link) return -1;
  const int other = link ? styleNo + kLinkVariant : styleNo - kLinkVariant;
  if (other >= count) return -1;
  const richdoc::TextStyle& variant = sheet.Text(other);
  // The target must itself be a standard style with the wanted link state: style 9 asked for a
  // link gives 13 only then.
  return variant.standard && variant.jump == link ? other : -1;
}

richdoc::Colour ShownTextColour(const richdoc::StyleSheet& sheet, const richdoc::TextStyle& style) {
  if (style.color != richdoc::kNoColour) return style.color;
  // kLinkVariant serves as a style number here, the link style of group 0; a sheet too short to
  // have it falls back to style 0.
  const int inherited = style.jump && sheet.textStyles.size() > kLinkVariant ? kLinkVariant : 0;
  if (sheet.textStyles.empty() || sheet.Text(inherited).color == richdoc::kNoColour) return clBlack;
  return sheet.Text(inherited).color;
}

int ParaStyleForCombo(int comboIndex, int alignment) {
  if (comboIndex <= 0) return alignment;
  if (comboIndex <= 6) return comboIndex + 6 * alignment + 5;
  // The first custom entry, 7, with alignment 1 gives 1 + 28 + 2 = 31, the second style of the
  // block at 30.
  return alignment + 4 * comboIndex + 2;
}

bool IsHeadingParaStyle(int paraStyle) {
  return paraStyle >= kFirstHeadingParaStyle && paraStyle <= kLastHeadingParaStyle;
}

int ParagraphComboIndexOf(int paraStyle) {
  // Style 13 is 7 past the first heading: 7 % 6 + 1 = level 2, and AlignmentOfParaStyle gets 7 / 6
  // = 1.
  if (IsHeadingParaStyle(paraStyle)) return (paraStyle - kFirstHeadingParaStyle) % 6 + 1;
  if (paraStyle >= kFirstCustomParaStyle) return 7 + (paraStyle - kFirstCustomParaStyle) / 4;
  return 0;
}

int AlignmentOfParaStyle(int paraStyle) {
  if (IsHeadingParaStyle(paraStyle)) return (paraStyle - kFirstHeadingParaStyle) / 6;
  if (paraStyle >= kFirstCustomParaStyle) return (paraStyle - kFirstCustomParaStyle) % 4;
  return paraStyle >= 0 && paraStyle <= 3 ? paraStyle : 0;
}

int ToolbarAlignmentOfParaStyle(int paraStyle) {
  constexpr int kNoAlignmentParaStyle = 5;
  if (paraStyle == kNoAlignmentParaStyle) return -1;
  // Gives 2, right, where AlignmentOfParaStyle would answer 0.
  if (paraStyle == 4) return (paraStyle + 2) % 4;  // counted as the custom styles are
  return AlignmentOfParaStyle(paraStyle);
}

bool ParaStyleTakesTextStyles(int paraStyle) {
  return paraStyle < kFirstHeadingParaStyle || paraStyle >= kFirstCustomParaStyle;
}

std::vector<std::string> TextStyleComboEntries(const std::vector<std::string>& customGroups) {
  // Five fixed entries put the first custom group at index 5, which GetTextStyleGroupFromCombo
  // maps to group 6.
  std::vector<std::string> entries{"normal", "sub", "L", "XL", "XXL"};
  entries.insert(entries.end(), customGroups.begin(), customGroups.end());
  return entries;
}

std::vector<std::string> ParagraphComboEntries(const std::vector<std::string>& customParagraphs) {
  // Seven fixed entries put the first custom style at index 7, as ParaStyleForCombo expects.
  std::vector<std::string> entries{"", "h1", "h2", "h3", "h4", "h5", "h6"};
  entries.insert(entries.end(), customParagraphs.begin(), customParagraphs.end());
  return entries;
}

}  // namespace vlm::editor
