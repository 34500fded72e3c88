#include "properties/core/blocks/div_editor_look.h"

#include "foundation/core/colours/colours.h"
#include "foundation/core/css/css_background_parse.h"
#include "foundation/core/css/css_box_parse.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm::props {
namespace {

// Pixels, or minus the number for a percentage; `fallback` without a number.
int DivLength(const std::string &text, int fallback) {
  const std::string trimmed = Trim(text);
  if (trimmed.find('%') != std::string::npos)
    return -ParseInt(Trim(ReplaceFirst(trimmed, "%", "")), fallback);
  return ParseInt(Trim(ReplaceFirstNoCase(trimmed, "px", "")), fallback);
}

bool DivSizeSet(const std::string &text) {
  const std::string trimmed = Trim(text);
  return !trimmed.empty() && LowerAscii(trimmed) != "auto";
}

richdoc::Colour DivColourOf(const std::string &text) {
  return text.empty() || LowerAscii(text) == "none" ? richdoc::kNoColour
                                                    : HtmlToColor(text);
}

void ApplyDivBorder(richdoc::Table &table, const std::string &css) {
  TCssBorderStyle border;
  ParseCssBorder(css, border);
  table.borderWidth =
      ParseInt(Trim(ReplaceAllNoCase(border.Width, "px", "")), 0);
  table.borderColor = LowerAscii(border.Color) == "none" || border.Color.empty()
                          ? clWindowText
                          : HtmlToColor(border.Color);
  const bool left = ParseBoolExpr(border.LeftOn),
             top = ParseBoolExpr(border.TopOn);
  const bool right = ParseBoolExpr(border.RightOn),
             bottom = ParseBoolExpr(border.BottomOn);
  const bool anySide = left || top || right || bottom;
  const auto shown = [&](bool on, const std::string &width) {
    return !anySide ||
           (on && ParseInt(Trim(ReplaceAllNoCase(width, "px", "")), 0) > 0);
  };
  table.borderLeft = shown(left, border.LeftWidth);
  table.borderTop = shown(top, border.TopWidth);
  table.borderRight = shown(right, border.RightWidth);
  table.borderBottom = shown(bottom, border.BottomWidth);
}

void ApplyDivPadding(richdoc::Table &table, const std::string &css) {
  TCssPaddingStyle padding;
  ParseCssPadding(css, padding, false);
  const auto pixels = [](const std::string &text) {
    return ParseInt(Trim(ReplaceAllNoCase(text, "px", "")), 0);
  };
  if (!padding.All.empty()) {
    table.cellPadding = pixels(padding.All);
  } else {
    table.cellPadding = 0;
    if (!padding.Top.empty())
      table.cellPadding = pixels(padding.Top);
  }
}

void ApplyDivColumn(richdoc::Cell &cell, const std::string &block, int column) {
  const std::string n = std::to_string(column);
  TCssBgStyle bg;
  ParseCssBackground(UrlDecode(DivColumnValue(block, "backgroundcss")), bg,
                     true);
  cell.color = DivColourOf(bg.Color);
  const std::string width = DivColumnValue(block, "s" + n + "_div_width");
  cell.bestWidth = Trim(width).empty() ? 0 : DivLength(width, 0);
  TCssBorderStyle border;
  ParseCssBorder(UrlDecode(DivColumnValue(block, "bordercss")), border);
  const bool anySide =
      ParseBoolExpr(border.LeftOn) || ParseBoolExpr(border.TopOn) ||
      ParseBoolExpr(border.RightOn) || ParseBoolExpr(border.BottomOn);
  const bool all =
      ParseInt(Trim(ReplaceAllNoCase(border.Width, "px", "")), 0) > 0;
  cell.borderLeft = anySide ? ParseBoolExpr(border.LeftOn) : all;
  cell.borderTop = anySide ? ParseBoolExpr(border.TopOn) : all;
  cell.borderRight = anySide ? ParseBoolExpr(border.RightOn) : all;
  cell.borderBottom = anySide ? ParseBoolExpr(border.BottomOn) : all;
}

} // namespace

int DivBestWidth(const std::string &text) {
  return DivSizeSet(text) ? DivLength(text, 100) : -100;
}

int DivBestHeight(const std::string &text) {
  return DivSizeSet(text) ? DivLength(text, 100) : 0;
}

void ApplyDivEditorLook(richdoc::Table &table, const DivBlockParams &params) {
  TCssBgStyle bg;
  ParseCssBackground(UrlDecode(params.Get("backgroundcss")), bg, true);
  table.color = bg.GradientType.empty() ? DivColourOf(bg.Color)
                                        : DivColourOf(bg.Step1.Color);
  ApplyDivBorder(table, UrlDecode(params.Get("bordercss")));
  ApplyDivPadding(table, UrlDecode(params.Get("paddingcss")));
  table.bestWidth = DivBestWidth(params.Get("div_width"));
  const int height = DivBestHeight(params.Get("div_height"));
  if (height != 0)
    table.options |= kDivRowSizing;
  else
    table.options &= ~kDivRowSizing;
  table.options |= kDivIgnoreContentHeight;
  if (table.rows.empty())
    return;
  for (richdoc::Cell &cell : table.rows[0].cells)
    cell.bestHeight = height;
  if (params.columns.size() > 1)
    for (size_t c = 0;
         c < params.columns.size() && c < table.rows[0].cells.size(); ++c)
      ApplyDivColumn(table.rows[0].cells[c], params.columns[c],
                     static_cast<int>(c) + 1);
}

} // namespace vlm::props
