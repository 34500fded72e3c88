// The border panel's five rows (all sides, top, right, bottom, left) as the
// controls hold them, and their exchange with the border record.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/css/css_records.h"

namespace vlm::props {

// One row: its check, width and style as typed, the colour the record takes
// (see RecordColour) and the alpha percent.
struct BorderRow {
  bool on = false;
  std::string width, style, colour;
  int alpha = 100;
};

enum BorderRowIndex { kRowAll = 0, kRowTop, kRowRight, kRowBottom, kRowLeft };
using BorderRows = std::array<BorderRow, 5>;

// The record the panel writes: side flags "TRUE"/"FALSE" from the side
// checks; the all-sides check has no flag of its own.
TCssBorderStyle BorderRowsToStyle(const BorderRows& rows);
// The rows a record shows; the all-sides check is on when no side is.
BorderRows BorderStyleToRows(const TCssBorderStyle& style);
bool NoSideOn(const BorderRows& rows);

// A width typed into a row: the row's check follows whether it is a whole
// number of at least 1 ("px", "pt" or "%" after it allowed), and a checked row without a style gets "solid".
void ApplyTypedWidth(BorderRow& row);

// The border panel's line styles, in list order.
const std::vector<std::string>& BorderStyleItems();

}  // namespace vlm::props
