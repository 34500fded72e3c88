// The "Tables and Layout" group of the Editing Tools ribbon: the Table
// button drops down the grid picker that inserts a table at the page
// editor's caret (with Shift held, a scrollable one); the Blocks button puts
// the selection into a framed box ("Type I", or the kind its menu names);
// "Import Data Into Table" runs the table import wizard.
#pragma once

namespace vlm {

class MainWindow;

void InstallTableRibbon(MainWindow& window);

}  // namespace vlm
