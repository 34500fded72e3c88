// Tool-bar choices as style numbers of the shared sheet: the text-style combo
// lists groups 0-4 ("normal", "sub", "L", "XL", "XXL") and then the visible
// custom groups; the paragraph combo an empty entry, "h1" to "h6" and the
// custom paragraph styles. Alignment index: 0 left, 1 center, 2 right,
// 3 justify.
#pragma once
#include <string>
#include <vector>

#include "document/core/style_sheet.h"

namespace vlm::editor {

inline constexpr int kFirstCustomTextStyle = 48;
inline constexpr int kFirstHeadingTextStyle = 40;
inline constexpr int kFirstHeadingParaStyle = 6;
inline constexpr int kLastHeadingParaStyle = 29;
inline constexpr int kFirstCustomParaStyle = 30;
// Variant bits inside a group of eight text styles.
inline constexpr int kBoldVariant = 1, kItalicVariant = 2, kLinkVariant = 4;

// How a text-style command reads the tool bar: 0 a style chosen, 1 bold
// toggled, 2 italic toggled, 4 a link asked for.
enum TextStyleKind { kStyleChosen = 0, kToggleBold = 1, kToggleItalic = 2, kMakeLink = 4 };

// The first style of a custom group hides it with "hidden=TRUE".
bool IsHiddenStyle(const std::string& extraSettings);

// The tool bar's alignment buttons that are down.
struct AlignmentButtons {
  bool center = false;
  bool right = false;
  bool justify = false;
};
// 1 when center is down, else 2 for right, else 3 for justify, else 0.
int GetAlignmentIndex(const AlignmentButtons& down);

// The group of a combo index of a combo that does not list group 5: index 5
// is group 6. Groups above 5 count visible custom groups (CalcTextStyleNo
// skips the hidden ones).
int GetTextStyleGroupFromCombo(int comboIndex);
// The combo index of a style for a combo that lists group 5 at index 5:
// the group for styles below 48, else 5 plus the visible groups 6 to its own.
int GetTextStyleComboIndex(const richdoc::StyleSheet& sheet, int styleNo);

// The style number of a combo group with the bold, italic and link variant;
// a link when Kind asks for one or the current style is a link.
int CalcTextStyleNo(const richdoc::StyleSheet& sheet, int group, int kind, int currentStyleNo, bool bold, bool italic,
                    bool& isLink);

// The same group's standard style with (Link) or without the link variant,
// bold and italic kept: a link takes the template's link style, its colour
// and its hover and visited rules, not a copy of the text's colour. -1 when
// Style is not standard, already is what is asked, or the sheet lacks it.
int StandardLinkVariant(const richdoc::StyleSheet& sheet, int styleNo, bool link);
// The colour text of Style shows in: its own, else a link's that of the
// template's link style, else that of normal text (black without any).
richdoc::Colour ShownTextColour(const richdoc::StyleSheet& sheet, const richdoc::TextStyle& style);

// The paragraph style a paragraph-combo index gives with alignment index A:
// 0 the plain paragraph A, 1-6 the heading of that level, later entries the
// custom style block of the entry.
int ParaStyleForCombo(int comboIndex, int alignment);
bool IsHeadingParaStyle(int paraStyle);
// The reverse for the tool bar: the paragraph-combo entry and the alignment
// index a paragraph style stands for.
int ParagraphComboIndexOf(int paraStyle);
int AlignmentOfParaStyle(int paraStyle);
// The alignment button the tool bar shows down for a paragraph style: 0 left,
// 1 center, 2 right, 3 justify; -1 for style 5, which shows none.
int ToolbarAlignmentOfParaStyle(int paraStyle);
// Whether the text style controls (bold, italic, style combo) apply: plain
// and custom paragraphs; a heading carries its own text style.
bool ParaStyleTakesTextStyles(int paraStyle);

// The entries of the text-style and paragraph combos.
std::vector<std::string> TextStyleComboEntries(const std::vector<std::string>& customGroups);
std::vector<std::string> ParagraphComboEntries(const std::vector<std::string>& customParagraphs);

}  // namespace vlm::editor
