/*
 * Turns tool-bar choices into style changes in the document and copies the style at the caret back
 * into the tool bar's state. With styleIndex at 0 or above, a bold, italic or style choice is
 * applied as a style group plus two flags. With a negative styleIndex it becomes a conversion
 * code, and the editor's conversion event uses ConvertStyle to find the style number that replaces
 * the old one. ConvertStyle reads state_ and the two kept colours, so they must be current before
 * ApplyStyleConversion runs.
 */
#include "editor/core/toolbar/toolbar_binding.h"

#include <cstdlib>

#include "editor/core/styles/style_commands.h"
#include "editor/core/styles/style_groups.h"
#include "editor/core/text/code_points.h"
#include "foundation/core/text/dates/datetime.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/numbers/numbers.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm::editor {

namespace {

// The first style that looks the same; names and the standard flag do not count.
int FindSameLook(const richdoc::StyleSheet& sheet, const richdoc::TextStyle& style) {
  for (int i = 0; i < static_cast<int>(sheet.textStyles.size()); ++i) {
    // A copy, because the next two lines overwrite fields that must stay as they are in the sheet.
    richdoc::TextStyle other = sheet.textStyles[static_cast<size_t>(i)];
    other.styleName = style.styleName;
    other.standard = style.standard;
    if (other == style) return i;
  }
  return -1;
}

}  // namespace

TRVE::TRVE(IEditor& editor) : editor_(editor) {}

// Gives the document's own sheet rather than a copy, so a style that ConvertStyle appends becomes
// part of the document.
richdoc::StyleSheet& TRVE::sheet() { return *editor_.document().styles(); }

int TRVE::GetAlignmentIndex() const {
  return vlm::editor::GetAlignmentIndex({.center = state_.center, .right = state_.right, .justify = state_.justify});
}

void TRVE::ApplyTextStyle(int kind, bool bold, bool italic) {
  UndoGroupGuard group(editor_, "multiStyles");
  if (state_.styleIndex < 0) {
    // An ad-hoc style: bold and italic go through the style conversions.
    togglePending_ = true;
    if (!editor_.HasSelection()) editor_.SelectWord();
    if (kind == kToggleBold) editor_.ApplyStyleConversion(kConvertBold);
    if (kind == kToggleItalic) editor_.ApplyStyleConversion(kConvertItalic);
    return;
  }
  togglePending_ = false;
  TextStyleChoice choice{.kind = kind,
                         .group = GetTextStyleGroupFromCombo(state_.styleIndex),
                         .bold = kind == kToggleBold ? !bold : bold,
                         .italic = kind == kToggleItalic ? !italic : italic};
  ApplyTextStyleToSelection(editor_, choice);
  editor_.SetModified(true);
  // Text that stood in h1 to h6 also gets paragraph entry 0, with the alignment the buttons show.
  if (state_.paragraphIndex >= 1 && state_.paragraphIndex <= 6) ApplyParagraphStyle(GetAlignmentIndex(), 0);
}

void TRVE::ApplyParagraphStyle(int alignment, int comboIndex) {
  ApplyParagraphAlignment(editor_, alignment, comboIndex < 0 ? 0 : comboIndex);
  editor_.SetModified(true);
}

bool TRVE::IsHyperlinkStyle(int styleNo) const { return editor_.document().styles()->Text(styleNo).jump; }

void TRVE::UpdateToolbar() {
  const int styleNo = editor_.CurrentTextStyle();
  const richdoc::StyleSheet& styles = sheet();
  const richdoc::TextStyle& style = styles.Text(styleNo);
  state_.fontName = style.fontName;
  state_.sizeText = std::to_string(style.height == 0 ? 13 : style.height);
  state_.lineHeightText = LineHeightText(style.mLineHeight);
  // An ad-hoc style has no group or variant in its number, so the buttons come from its own fields
  // and the combo shows no entry.
  if (!style.standard) {
    state_.styleIndex = -1;
    state_.link = style.jump;
    state_.bold = style.bold;
    state_.italic = style.italic;
    return;
  }
  // Built-in styles come in blocks of eight, one block per combo entry. Style 14 gives 14 / 8 = 1;
  // block 5 (40 to 47) has no entry and shows -1.
  if (styleNo < kFirstCustomTextStyle) {
    state_.styleIndex = styleNo / 8 == 5 ? -1 : styleNo / 8;
  } else {
    // A custom style is matched by the first word of its name, in lower case, against the combo's
    // entries. The last match wins, and index 0 stands when nothing matches.
    const std::string word = LowerAscii(style.styleName.substr(0, style.styleName.find(' ')));
    int index = 0;
    for (int i = 0; i < static_cast<int>(state_.styleEntries.size()); ++i)
      if (state_.styleEntries[static_cast<size_t>(i)] == word) index = i;
    state_.styleIndex = IsHiddenStyle(style.extraSettings) ? 0 : index;
  }
  // The place within the block holds the flags: 4 and above is a link, and the rest modulo 4 is 1
  // for bold, 2 for italic, 3 for both. Style 14 has variant 6, so w is 2: an italic link.
  const int variant = styleNo % 8;
  const bool heading = styleNo >= kFirstHeadingTextStyle && styleNo <= kFirstHeadingTextStyle + 5;
  // A heading style can carry a link without a link variant, so the item's tag is looked at too.
  const std::optional<std::string> tag = heading ? editor_.CurrentItemTag() : std::nullopt;
  state_.link = variant >= 4 || (tag && !tag->empty());
  const int w = variant > 3 ? variant - 4 : variant;
  state_.bold = w == 1 || w == 3;
  state_.italic = w == 2 || w == 3;
}

// The 13 matches the size UpdateToolbar shows for a style whose height is 0.
int TRVE::SizePixels() const { return ParseInt(state_.sizeText, 13); }

// Changes a copy of the style, then looks for a style in the sheet with that look and appends the
// copy only when there is none. The result is a style number valid in the sheet; styleNo's own
// entry is left alone, since other text may use it.
int TRVE::ConvertStyle(int styleNo, int kind) {
  richdoc::StyleSheet& styles = sheet();
  richdoc::TextStyle style = styles.Text(styleNo);
  const auto takeSize = [&] {
    const int pixels = SizePixels();
    // Pixels become points at 96 pixels to 72 points: 16 gives 12, and 13 gives 9.75, stored as
    // 10. The height keeps the exact pixels.
    style.size = static_cast<int>(RoundHalfEvenToInt(pixels * 72.0 / 96.0));
    style.height = pixels;
    style.mLineHeight = ParseLineHeight(state_.lineHeightText);
  };
  switch (kind) {
    case kConvertLook:
      takeSize();
      style.color = textColor_;
      break;
    case kConvertBold:
    case kConvertItalic: {
      bool& button = kind == kConvertBold ? state_.bold : state_.italic;
      // A selection may hold several styles, with one call for each. Flipping on the first call
      // alone gives them the same value; flipping on each would make them alternate.
      if (togglePending_) {
        togglePending_ = false;
        button = !button;
      }
      (kind == kConvertBold ? style.bold : style.italic) = button;
      break;
    }
    case kConvertMakeLink:
      // A standard counterpart is returned at once, so the sheet gains no ad-hoc style for it.
      if (const int link = StandardLinkVariant(styles, styleNo, true); link >= 0) return link;
      if (!style.jump) style.color = richdoc::kNoColour;  // the site's link rule colours it
      style.jump = true;
      style.underline = true;
      break;
    case kConvertFont:
      // An empty font name leaves the style's font unchanged.
      if (!state_.fontName.empty()) style.fontName = state_.fontName;
      break;
    case kConvertSize: takeSize(); break;
    case kConvertColour:
      style.color = textColor_;
      takeSize();
      break;
    case kConvertRemoveLink:
      if (const int plain = StandardLinkVariant(styles, styleNo, false); plain >= 0) return plain;
      style.jump = false;
      style.underline = false;
      break;
    case kConvertHoverColour: style.hoverColor = hoverColor_; break;
    default: break;
  }
  const int found = FindSameLook(styles, style);
  if (found < 0) {
    style.standard = false;
    style.styleName = DayCountText(NowDateTime());
    styles.textStyles.push_back(style);
    return static_cast<int>(styles.textStyles.size()) - 1;
  }
  // Finding styleNo itself means the conversion changed nothing in the look; the link conversions
  // then answer with a fixed style number instead.
  if (found == styleNo && kind == kConvertRemoveLink) return 0;
  if (found == styleNo && kind == kConvertMakeLink) return 8;
  return found;
}

void TRVE::ChangeTextProperties(int kind) {
  if (state_.styleIndex < 0) {
    editor_.ApplyStyleConversion(kind == kToggleBold ? kConvertBold : kConvertItalic);
    return;
  }
  // The click has toggled the pressed button already.
  ApplyTextStyle(kind, kind == kToggleBold ? !state_.bold : state_.bold,
                 kind == kToggleItalic ? !state_.italic : state_.italic);
}

void TRVE::ApplyPickedColour(TColor colour, bool hover) {
  TColor& kept = hover ? hoverColor_ : textColor_;
  const TColor before =
      hover ? sheet().Text(editor_.CurrentTextStyle()).hoverColor : sheet().Text(editor_.CurrentTextStyle()).color;
  // Stored before the conversion because ConvertStyle reads the kept colour. It is kept even when
  // the caret's style already has this colour and no conversion runs.
  kept = colour;
  if (colour != before) editor_.ApplyStyleConversion(hover ? kConvertHoverColour : kConvertColour);
}

bool TRVE::KeyDown(ToolbarKey key, bool ctrl, bool shift) {
  // Tested before the general Ctrl branch, which returns for any other Ctrl key and takes just B
  // and I.
  if (ctrl && shift && key == ToolbarKey::Space) {
    editor_.InsertNonBreakingSpace();
    return true;
  }
  if (ctrl) {
    if (key == ToolbarKey::B) ApplyTextStyle(kToggleBold, state_.bold, state_.italic);
    if (key == ToolbarKey::I) ApplyTextStyle(kToggleItalic, state_.bold, state_.italic);
    return key == ToolbarKey::B || key == ToolbarKey::I;
  }
  const int styleNo = editor_.CurrentTextStyle();
  if (key == ToolbarKey::Enter && IsHeadingParaStyle(editor_.CurrentParaStyle())) {
    // The paragraph after a heading is plain text with the same alignment.
    editor_.InsertParagraphBreak(GetAlignmentIndex());
    editor_.SetTypingStyle(0);
    return true;
  }
  const bool editKey =
      key == ToolbarKey::Space || key == ToolbarKey::Enter || key == ToolbarKey::Backspace || key == ToolbarKey::Delete;
  const richdoc::TextStyle& style = sheet().Text(styleNo);
  // Only standard styles encode the link in their number. Taking off the variant gives the block's
  // plain style, 14 - 6 = 8, and the function still returns false so that the editor handles the
  // key itself.
  if (editKey && style.standard && styleNo % 8 >= 4 && !editor_.HasSelection()) {
    const Position& caret = editor_.selection().caret;
    const richdoc::Document& doc = editor_.currentDocument();
    const bool atEnd =
        caret.item < doc.count() && caret.offset >= static_cast<int>(CodePointCount(doc.item(caret.item).text));
    // Typing after a link does not extend it.
    if (atEnd) editor_.SetTypingStyle(styleNo - styleNo % 8);
  }
  return false;
}

// The sign of the result holds the unit: percentages are positive, other numbers negative. An
// empty text means 100.
int TRVE::ParseLineHeight(const std::string& text) {
  std::string value = Trim(text);
  if (value.empty()) return 100;
  // Must be read before the loop below strips the percent sign.
  const bool percent = value.find('%') != std::string::npos;
  for (const char* unit : {"px", "%", "pt"}) value = ReplaceAll(value, unit, "");
  const int number = ParseInt(Trim(value), 0);
  return percent ? number : -number;
}

// A trip through ParseLineHeight keeps the value: -12 shows as "12" and reads back as -12. A
// stored 0 is the exception, since its empty text reads back as 100.
std::string TRVE::LineHeightText(int stored) {
  if (stored < 0) return std::to_string(-stored);
  if (stored == 0 || stored == 100) return "";
  return std::to_string(stored) + "%";
}

}  // namespace vlm::editor
