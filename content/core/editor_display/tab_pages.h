// Tab containers show one page at a time in the editor: the page of the
// selected tab (horizontal tabs, scrollers, horizontal lists) or of the
// selected row (vertical tabs), at the place of the first page.
#pragma once
#include "document/core/document.h"

namespace vlm {

inline constexpr int kContainerTabs = 3;
inline constexpr int kContainerVerticalTabs = 4;
inline constexpr int kContainerSpecialPages = 5;
inline constexpr int kContainerScroller = 7;
inline constexpr int kContainerHorizontalList = 8;

// Tabs, scrollers and horizontal lists: row 1 holds the pages.
bool ShowsTabPagesInRow(int containerType);

// Content width of a page in row 1: the table's best width (its current
// width when that is a percentage) less padding, border and 4 pixels; never
// below 1.
int TabPageWidth(const richdoc::Table& table, int currentWidth);
// Content height of a page in column 0 of vertical tabs, from the table's
// height likewise.
int TabPageHeight(const richdoc::Table& table, int currentHeight);

// Entering cell (Row, Col) selects what it shows: a tab header selects its
// column; the selected row follows the cell.
void FollowEnteredCell(richdoc::Table& table, int row, int col);

// The special-pages block while it shows only its placeholder.
inline bool ShowsPlaceholder(const richdoc::Table& table) {
  return table.containerType == kContainerSpecialPages && table.placeholder;
}

}  // namespace vlm
