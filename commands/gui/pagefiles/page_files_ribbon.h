// Page Import and Page Export in the Page content group of Editing Tools.
#pragma once

namespace vlm {

class MainWindow;

void InstallPageFilesRibbon(MainWindow& window);

}  // namespace vlm
