// Row style blocks of list and table containers: sections 1 to 4 of a
// container text, each with an "applyto=" code and its own box-style keys.
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace vlm {

// The "applyto=" codes; rows are counted from 0 here, so row 0 is odd.
enum RowStyleApplyTo { kApplyNone = 0, kApplyAll, kApplyFirstRow, kApplyEven, kApplyOdd, kApplyLastRow, kApplyOther };

struct RowStyleBlocks {
  std::array<int, 4> codes{};
  std::array<std::string, 4> styles;  // ` style="…"`, or the section itself without CSS
};

// With WithCss a block's style is its CSS as a style attribute (empty when it
// has none); without, the section text. A block coded 0 or less has no style.
RowStyleBlocks ReadRowStyleBlocks(std::string_view params, bool withCss);

struct RowStyleChoice {
  int blockNo = 0;  // 1 to 4, 0 for none
  std::string style;
};
RowStyleChoice PickRowStyle(int row, bool isLast, const RowStyleBlocks& blocks);

struct RowClassChoice {
  int blockNo = 0;
  std::string className;  // "s0" to "s3", empty for none
};
// The same choice for rows styled by class; for row 0 the first block coded
// All, First Row Only or Odd wins.
RowClassChoice PickRowStyleClass(int row, bool isLast, const std::array<int, 4>& codes);

// Records Name, given to block BlockNo, as the odd-row or even-row name of an
// accordion; a First Row Only block swaps the two roles.
void AssignEvenOddRowStyles(const std::array<int, 4>& codes, const std::string& name, int blockNo, std::string& oddName,
                            std::string& evenName);

}  // namespace vlm
