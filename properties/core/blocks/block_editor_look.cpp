/*
 * Translates the size, colour, border, padding and background texts of a block into the values a
 * richdoc table takes. For CSS, a parser fills a style record first, and the helpers here pick a
 * field from it and turn it into pixels or a colour. Nothing is stored between calls;
 * ApplyBlockBorder alone writes to a table.
 */
#include "properties/core/blocks/block_editor_look.h"

#include "foundation/core/colours/colours.h"
#include "foundation/core/css/css_background_parse.h"
#include "foundation/core/css/css_box_parse.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm::props {
namespace {

int BlockPixels(std::string_view text) { return ParseInt(Trim(ReplaceAllNoCase(text, "px", "")), 0); }

}  // namespace

int BlockLength(std::string_view text, int fallback) {
  const std::string trimmed = Trim(text);
  // The percent sign picks the branch: "50%" gives -50, while "120px" and "120" both give 120.
  if (trimmed.find('%') != std::string::npos) return -ParseInt(Trim(ReplaceFirst(trimmed, "%", "")), fallback);
  return ParseInt(Trim(ReplaceFirstNoCase(trimmed, "px", "")), fallback);
}

richdoc::Colour BlockColour(std::string_view text) {
  return text.empty() || LowerAscii(text) == "none" ? richdoc::kNoColour : HtmlToColor(text);
}

void ApplyBlockBorder(richdoc::Table& table, const std::string& css) {
  TCssBorderStyle border;
  ParseCssBorder(css, border);
  table.borderWidth = BlockPixels(border.Width);
  // A border without a colour, or with "none", is drawn in the window text colour.
  table.borderColor =
      border.Color.empty() || LowerAscii(border.Color) == "none" ? clWindowText : HtmlToColor(border.Color);
  const bool left = ParseBoolExpr(border.LeftOn), top = ParseBoolExpr(border.TopOn);
  const bool right = ParseBoolExpr(border.RightOn), bottom = ParseBoolExpr(border.BottomOn);
  const bool anySide = left || top || right || bottom;
  // Once one side is checked, a side shows only if it is checked itself and its own width is above
  // 0: left on with 2px and the rest off leaves the left line alone.
  const auto shown = [anySide](bool on, const std::string& width) {
    return !anySide || (on && BlockPixels(width) > 0);
  };
  table.borderLeft = shown(left, border.LeftWidth);
  table.borderTop = shown(top, border.TopWidth);
  table.borderRight = shown(right, border.RightWidth);
  table.borderBottom = shown(bottom, border.BottomWidth);
}

int BlockCellPadding(const std::string& css) {
  TCssPaddingStyle padding;
  ParseCssPadding(css, padding, false);
  if (!padding.All.empty()) return BlockPixels(padding.All);
  return padding.Top.empty() ? 0 : BlockPixels(padding.Top);
}

richdoc::Colour BlockBackgroundColour(const std::string& css) {
  TCssBgStyle bg;
  ParseCssBackground(css, bg, true);
  // With a gradient type set, the plain colour is not looked at.
  return BlockColour(bg.GradientType.empty() ? bg.Color : bg.Step1.Color);
}

}  // namespace vlm::props
