/*
 * Decides which of a container's four style blocks applies to a row. ReadRowStyleBlocks collects
 * codes and styles once, and PickRowStyle then chooses for each row, while PickRowStyleClass needs
 * the codes alone and answers with a class name. Both go from the special rows to the general
 * ones, with kApplyOther as the last resort.
 */
#include "content/core/layout/row_styles.h"

#include <algorithm>
#include <initializer_list>

#include "content/core/params/object_params.h"
#include "content/core/params/style_params_css.h"
#include "content/core/writer/writer_utils.h"

namespace vlm {
namespace {

// The first block (1 to 4) whose code is one of Wanted, 0 when none.
int FirstBlockWith(const std::array<int, 4>& codes, std::initializer_list<int> wanted) {
  // Block order decides, not the order in wanted: codes 4, 1, 0, 0 searched for 1 or 4 give block
  // 1.
  for (int i = 0; i < 4; ++i)
    if (std::find(wanted.begin(), wanted.end(), codes[i]) != wanted.end()) return i + 1;
  return 0;
}

}  // namespace

RowStyleBlocks ReadRowStyleBlocks(std::string_view params, bool withCss) {
  RowStyleBlocks blocks;
  for (int n = 1; n <= 4; ++n) {
    const std::string section = ParamSection(params, n);
    int& code = blocks.codes[n - 1];
    code = StrToIntNone(ParamValue(section, "applyto", "0"), 0);
    if (code <= 0) continue;
    if (!withCss) {
      blocks.styles[n - 1] = section;
    } else if (std::string css = StyleParamsToCss(section); !css.empty()) {
      blocks.styles[n - 1] = " style=\"" + css + "\"";
    }
  }
  return blocks;
}

RowStyleChoice PickRowStyle(int row, bool isLast, const RowStyleBlocks& blocks) {
  RowStyleChoice choice;
  auto take = [&](int block) {
    // Finding no block leaves an earlier choice untouched.
    if (block == 0) return;
    choice.blockNo = block;
    choice.style = blocks.styles[block - 1];
  };
  const auto& codes = blocks.codes;
  if (isLast) take(FirstBlockWith(codes, {kApplyLastRow}));
  if (row == 0) {
    if (choice.blockNo == 0) take(FirstBlockWith(codes, {kApplyFirstRow}));
    // Tests the style, not the block number, so a first-row block without CSS can give way: with
    // codes 1, 2 and block 2 empty, block 1 is taken.
    if (choice.style.empty()) take(FirstBlockWith(codes, {kApplyAll, kApplyFirstRow, kApplyOdd}));
  }
  if (choice.blockNo == 0 && row % 2 == 0) take(FirstBlockWith(codes, {kApplyAll, kApplyOdd}));
  if (choice.blockNo == 0 && row % 2 == 1) take(FirstBlockWith(codes, {kApplyAll, kApplyEven}));
  // Also reached when the chosen block has an empty style; a kApplyOther block then replaces its
  // number too.
  if (choice.style.empty()) take(FirstBlockWith(codes, {kApplyOther}));
  return choice;
}

// Looks only at block numbers, never at styles. Row 0 can differ from PickRowStyle: codes 1, 2, 0,
// 0 give block 1 and s0 here, but block 2 there if it has a style.
RowClassChoice PickRowStyleClass(int row, bool isLast, const std::array<int, 4>& codes) {
  int block = 0;
  if (isLast) block = FirstBlockWith(codes, {kApplyLastRow});
  if (block == 0 && row == 0) block = FirstBlockWith(codes, {kApplyAll, kApplyFirstRow, kApplyOdd});
  if (block == 0 && row % 2 == 0) block = FirstBlockWith(codes, {kApplyAll, kApplyOdd});
  if (block == 0 && row % 2 == 1) block = FirstBlockWith(codes, {kApplyAll, kApplyEven});
  if (block == 0) block = FirstBlockWith(codes, {kApplyOther});
  RowClassChoice choice;
  choice.blockNo = block;
  if (block > 0) choice.className = "s" + std::to_string(block - 1);
  return choice;
}

void AssignEvenOddRowStyles(const std::array<int, 4>& codes, const std::string& name, int blockNo, std::string& oddName,
                            std::string& evenName) {
  if (blockNo < 1 || blockNo > 4) return;
  const int code = codes[blockNo - 1];
  // Codes 2, 4 with blockNo 2 store the name as evenName, because the first-row block swaps the
  // roles. Names already set are kept, so the first matching block wins.
  const bool swapped = std::find(codes.begin(), codes.end(), int{kApplyFirstRow}) != codes.end();
  const int oddCode = swapped ? kApplyEven : kApplyOdd;
  const int evenCode = swapped ? kApplyOdd : kApplyEven;
  if (oddName.empty() && code == oddCode) oddName = name;
  if (evenName.empty() && code == evenCode) evenName = name;
}

}  // namespace vlm
