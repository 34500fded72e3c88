// The "Tables and Layout" group of the Editing Tools ribbon: the Table
// button drops down the grid picker that inserts a table at the page
// editor's caret (with Shift held, a scrollable one).
#pragma once

namespace vlm {

class MainWindow;

void InstallTableRibbon(MainWindow& window);

}  // namespace vlm
