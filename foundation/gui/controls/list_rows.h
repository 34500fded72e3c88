// Ordering the entries of a list box by hand (Up and Down buttons).
#pragma once

class QListWidget;

namespace vlm {

// Moves the current entry Step places (-1 up, 1 down), never past either
// end, and keeps it current; false when nothing moved.
bool MoveCurrentRow(QListWidget& list, int step);

}  // namespace vlm
