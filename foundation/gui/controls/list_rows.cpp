/*
 * Moves the current list entry by taking it out and inserting it again.
 */
#include "foundation/gui/controls/list_rows.h"

#include <QListWidget>

namespace vlm {

bool MoveCurrentRow(QListWidget& list, int step) {
  const int row = list.currentRow();
  const int target = row + step;
  if (row < 0 || target < 0 || target >= list.count()) return false;
  // The target stays valid after the removal: in three rows, moving row 1 to 2 appends to the two
  // left.
  list.insertItem(target, list.takeItem(row));
  list.setCurrentRow(target);
  return true;
}

}  // namespace vlm
