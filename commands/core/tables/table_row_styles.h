// A table's CSS row layout: four bracket blocks of its parameters, "[1]" the
// header row, "[2]" the odd rows, "[3]" the even rows and "[4]" the footer
// row, each the CSS of its border, corners, background, padding and margins
// and the rows it applies to. Older tables keep a block's look in the
// older box-style keys, read when its CSS keys are missing.
#pragma once
#include <string>

namespace vlm {

enum TableRowPage { kRowHeader = 1, kRowOdd = 2, kRowEven = 3, kRowFooter = 4 };

struct TableRowStyle {
  std::string border, radius, background, padding, margin;  // CSS declarations
  bool used = false;                                        // header and footer: the first or last row takes the look
  bool sortable = false;                                    // header: the table sorts by a click on its header
};

TableRowStyle ReadTableRowStyle(const std::string& rowStyles, TableRowPage page);
// The text with the page's block replaced, or appended when it has none.
std::string WriteTableRowStyle(const std::string& rowStyles, TableRowPage page, const TableRowStyle& style);

}  // namespace vlm
