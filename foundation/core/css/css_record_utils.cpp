/*
 * Helpers around the CSS records: they reset and fill them, set borders, work out how much margin,
 * padding and border add to a size, and swap a box's declarations for one shorthand. Lengths are
 * kept in the records as text, where an empty string means not set, which differs from "0". Widths
 * given to the border setters lose their "px" on the way in, and the measuring functions strip it
 * again before reading the number.
 */
#include "foundation/core/css/css_record_utils.h"

#include <algorithm>
#include <climits>

#include "foundation/core/css/css_box_build.h"
#include "foundation/core/css/css_declarations.h"
#include "foundation/core/css/css_units.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"

namespace vlm {
namespace {

// The wide type lets AddBox double and add lengths without overflowing an int.
long long Pixels(const std::string& length) { return ParseInt(StripPx(length), 0); }

// Value plus or minus twice All, or the two sides that are set; kept in the
// range of an int.
int AddBox(int value, const std::string& all, const std::string& first, const std::string& second, bool subtract) {
  long long added = 0;
  // All wins as soon as it is set, even as "0", and the sides are then ignored. Taking an All of
  // "10px" from 300 gives 280; with All empty, a Left of "5" and no Right, the result is 295.
  if (!all.empty()) {
    added = 2 * Pixels(all);
  } else {
    if (!first.empty()) added += Pixels(first);
    if (!second.empty()) added += Pixels(second);
  }
  const long long result = subtract ? value - added : value + added;
  return static_cast<int>(std::clamp<long long>(result, INT_MIN, INT_MAX));
}

std::string NoneIfEmpty(std::string_view color) { return color.empty() ? "none" : std::string(color); }

void SetSides(std::string_view width, std::string_view style, std::string_view color, BorderSides sides,
              TCssBorderStyle& border) {
  // An empty width switches off all four sides, whatever the flags in sides say, and keeps the
  // widths, styles and colours.
  if (width.empty()) {
    border.TopOn = border.BottomOn = border.LeftOn = border.RightOn = "false";
    return;
  }
  // The references point into the caller's record, so one loop body can write any side. Each row
  // must pair a flag with the fields of that same side; a side not wanted keeps its values,
  // including its on flag.
  struct Side {
    bool wanted;
    std::string &on, &width, &style, &color;
  };
  for (const Side& side :
       {Side{sides.left, border.LeftOn, border.LeftWidth, border.LeftStyle, border.LeftColor},
        Side{sides.right, border.RightOn, border.RightWidth, border.RightStyle, border.RightColor},
        Side{sides.top, border.TopOn, border.TopWidth, border.TopStyle, border.TopColor},
        Side{sides.bottom, border.BottomOn, border.BottomWidth, border.BottomStyle, border.BottomColor}}) {
    if (!side.wanted) continue;
    side.width = StripPx(width);
    side.style = style;
    side.color = NoneIfEmpty(color);
    side.on = "true";
  }
}

}  // namespace

void ClearCssFontStyle(TCssFontStyle& font) {
  // Alpha is carried over the reset, which would otherwise put it back to the record's default.
  const int alpha = font.Alpha;
  font = TCssFontStyle{};
  font.Alpha = alpha;
}

void ClearCssMarginStyle(TCssMarginStyle& margin) { margin = TCssMarginStyle{}; }

void ClearCssTextShadowStyle(TCssTextShadowStyle& shadow) {
  const int alpha = shadow.Alpha;
  shadow = TCssTextShadowStyle{};
  shadow.Alpha = alpha;
}

void ClearCssBoxShadowStyle(TCssBoxShadowStyle& shadow) {
  const int alpha = shadow.Alpha;
  shadow = TCssBoxShadowStyle{};
  shadow.Alpha = alpha;
}

void ClearCssBorderStyle(TCssBorderStyle& border) {
  border = TCssBorderStyle{};
  // The flags are texts, and a side that is off holds "false" rather than an empty string.
  border.LeftOn = border.TopOn = border.RightOn = border.BottomOn = "false";
}

void FillCssMarginSides(TCssMarginStyle& margin) {
  // A side of "0" is set and stays. All is kept as well, so the measuring functions still count
  // twice All afterwards.
  for (std::string* side : {&margin.Right, &margin.Bottom, &margin.Top, &margin.Left})
    if (side->empty()) *side = margin.All;
}

void FillCssPaddingSides(TCssPaddingStyle& padding) {
  for (std::string* side : {&padding.Right, &padding.Bottom, &padding.Top, &padding.Left})
    if (side->empty()) *side = padding.All;
}

void SetCssBorderAll(std::string_view width, std::string_view style, std::string_view color, TCssBorderStyle& border) {
  // Fills the common fields and leaves the four sides and their flags alone. A Width set here
  // takes precedence over the side widths in AddBorderWidth and AddBorderHeight.
  border.Width = StripPx(width);
  border.Style = style;
  border.Color = NoneIfEmpty(color);
}

void SetCssBorderAllSides(std::string_view width, std::string_view style, std::string_view color,
                          TCssBorderStyle& border) {
  SetSides(width, style, color, {.top = true, .bottom = true, .left = true, .right = true}, border);
}

void SetCssBorderSides(std::string_view width, std::string_view style, std::string_view color, BorderSides sides,
                       TCssBorderStyle& border) {
  SetSides(width, style, color, sides, border);
}

int AddMarginWidth(int value, const TCssMarginStyle& margin, bool subtract) {
  return AddBox(value, margin.All, margin.Left, margin.Right, subtract);
}

int AddMarginHeight(int value, const TCssMarginStyle& margin, bool subtract) {
  return AddBox(value, margin.All, margin.Top, margin.Bottom, subtract);
}

int AddPaddingWidth(int value, const TCssPaddingStyle& padding, bool subtract) {
  return AddBox(value, padding.All, padding.Left, padding.Right, subtract);
}

int AddPaddingHeight(int value, const TCssPaddingStyle& padding, bool subtract) {
  return AddBox(value, padding.All, padding.Top, padding.Bottom, subtract);
}

int AddBorderWidth(int value, const TCssBorderStyle& border, bool subtract) {
  return AddBox(value, border.Width, border.LeftWidth, border.RightWidth, subtract);
}

int AddBorderHeight(int value, const TCssBorderStyle& border, bool subtract) {
  return AddBox(value, border.Width, border.TopWidth, border.BottomWidth, subtract);
}

void ReplaceCssBoxShorthand(std::string_view name, std::string_view values, std::string_view all, std::string& css) {
  const std::string base(name);
  // The sides go first and the bare name last: a lookup of "margin" is decided by the first
  // declaration beginning with it, so a "margin-top" still standing in front would hide the
  // shorthand. Markers hold the positions until the new text is ready.
  for (const char* suffix : {"-top", "-right", "-bottom", "-left", ""})
    SetCssDeclaration(base + suffix, kCssReplaceMarker, *suffix == '\0', css);
  if (base == "border-radius") {
    // The prefixed forms are removed without a marker, so they do not influence where the
    // shorthand goes.
    for (const char* prefix : {"-moz-", "-webkit-"})
      for (const char* suffix : {"-top", "-right", "-bottom", "-left", ""})
        SetCssDeclaration(prefix + base + suffix, "", false, css);
  }
  std::string v[4];
  // The list counts its fields from 1, the array from 0.
  for (int i = 0; i < 4; ++i) v[i] = StripPx(GetField(values, i + 1));
  std::string shorthand;
  if (base == "margin")
    shorthand = BuildCssMargin(all, v[0], v[1], v[2], v[3], false, true);
  else if (base == "padding")
    shorthand = BuildCssPadding(all, v[0], v[1], v[2], v[3], false);
  else if (base == "border-radius")
    shorthand = BuildCssBorderRadius(all, v[0], v[1], v[2], v[3], "", "", "", "", "");
  // The text before the first marker stays, the shorthand replaces that marker, and later markers
  // are deleted. "color:red;-rep-;-rep-;" thus becomes "color:red;" followed by the shorthand.
  const size_t first = css.find(kCssReplaceMarker);
  if (first == std::string::npos) {
    css += shorthand;
    return;
  }
  css = css.substr(0, first) + shorthand +
        ReplaceAll(css.substr(first + kCssReplaceMarker.size()), kCssReplaceMarker, "");
}

}  // namespace vlm
