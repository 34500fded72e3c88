/*
 * Tells which containers keep their pages in row 1, how large a page is, and what becomes selected
 * when a cell is entered.
 */
#include "content/core/editor_display/tab_pages.h"

#include <algorithm>

namespace vlm {

bool ShowsTabPagesInRow(int containerType) {
  return containerType == kContainerTabs || containerType == kContainerScroller ||
         containerType == kContainerHorizontalList;
}

int TabPageWidth(const richdoc::Table& table, int currentWidth) {
  const int width = table.bestWidth > 0 ? table.bestWidth : currentWidth;
  // Width 300, padding 5 and border 1 give 300 - 10 - 2 - 4 = 284.
  return std::max(1, width - 2 * table.cellPadding - 2 * table.borderWidth - 4);
}

int TabPageHeight(const richdoc::Table& table, int currentHeight) {
  return std::max(1, currentHeight - 2 * table.cellPadding - 2 * table.borderWidth - 4);
}

void FollowEnteredCell(richdoc::Table& table, int row, int col) {
  table.selectedRow = row;
  if (ShowsTabPagesInRow(table.containerType)) {
    // Entering a page in row 1 leaves the selected tab alone.
    if (row != 1) table.selectedTab = col;
  } else if (table.containerType == kContainerVerticalTabs) {
    table.selectedTab = col;
  }
}

}  // namespace vlm
