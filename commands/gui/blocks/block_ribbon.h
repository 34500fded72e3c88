// The block buttons of the "Tables and Layout" group: each drops down the
// grid picker in the block's shape (a row of columns, or a column of rows)
// and puts the chosen block at the page editor's caret, then opens the
// block's properties on it.
#pragma once

namespace vlm {

class MainWindow;

void InstallBlockButtons(MainWindow& window);

}  // namespace vlm
