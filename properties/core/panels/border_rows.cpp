/*
 * Maps the five panel rows to the flat border record and back. One table of member pointers says
 * which record fields belong to which side row, and both directions loop over it, so a side is
 * described in a single place. The all-sides row is copied separately: its check is dropped on
 * writing and worked out again from the four sides on reading.
 */
#include "properties/core/panels/border_rows.h"

#include "foundation/core/css/css_units.h"
#include "foundation/core/text/numbers/number_text.h"

namespace vlm::props {
namespace {

using B = TCssBorderStyle;
// Member pointers let one loop reach the differently named fields of each side.
struct SideFields {
  BorderRowIndex row;
  std::string B::*on;
  std::string B::*width;
  std::string B::*style;
  std::string B::*colour;
  int B::*alpha;
};

constexpr SideFields kSides[] = {
    {kRowTop, &B::TopOn, &B::TopWidth, &B::TopStyle, &B::TopColor, &B::AlphaTop},
    {kRowRight, &B::RightOn, &B::RightWidth, &B::RightStyle, &B::RightColor, &B::AlphaRight},
    {kRowBottom, &B::BottomOn, &B::BottomWidth, &B::BottomStyle, &B::BottomColor, &B::AlphaBottom},
    {kRowLeft, &B::LeftOn, &B::LeftWidth, &B::LeftStyle, &B::LeftColor, &B::AlphaLeft},
};

}  // namespace

TCssBorderStyle BorderRowsToStyle(const BorderRows& rows) {
  TCssBorderStyle style;
  style.Width = rows[kRowAll].width;
  style.Style = rows[kRowAll].style;
  style.Color = rows[kRowAll].colour;
  style.AlphaAll = rows[kRowAll].alpha;
  for (const SideFields& side : kSides) {
    const BorderRow& row = rows[side.row];
    // The flag is stored as text; BorderStyleToRows turns it back with ParseBoolExpr.
    style.*side.on = row.on ? "TRUE" : "FALSE";
    style.*side.width = row.width;
    style.*side.style = row.style;
    style.*side.colour = row.colour;
    style.*side.alpha = row.alpha;
  }
  return style;
}

BorderRows BorderStyleToRows(const TCssBorderStyle& style) {
  BorderRows rows;
  // The false is only a placeholder, since the side checks are not read yet.
  rows[kRowAll] = {false, style.Width, style.Style, style.Color, style.AlphaAll};
  for (const SideFields& side : kSides)
    rows[side.row] = {ParseBoolExpr(style.*side.on), style.*side.width, style.*side.style, style.*side.colour,
                      style.*side.alpha};
  // Must follow the loop: before it, all rows are still off and this would come out true.
  rows[kRowAll].on = NoSideOn(rows);
  return rows;
}

bool NoSideOn(const BorderRows& rows) {
  return !rows[kRowTop].on && !rows[kRowRight].on && !rows[kRowBottom].on && !rows[kRowLeft].on;
}

void ApplyTypedWidth(BorderRow& row) {
  // "3px" is as much a width as "3": the unit must not clear the check.
  row.on = ParseInt(StripCssUnits(row.width), 0) >= 1;
  // Clearing the check leaves the style alone, and a style already chosen is kept.
  if (row.on && row.style.empty()) row.style = "solid";
}

const std::vector<std::string>& BorderStyleItems() {
  static const std::vector<std::string> items{"solid", "dashed", "dotted", "ridge", "groove", "inset", "outset"};
  return items;
}

}  // namespace vlm::props
