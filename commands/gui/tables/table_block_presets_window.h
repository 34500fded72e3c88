// The program's one "Table Blocks Presets" window: made the first time the
// Blocks menu asks for it, shown beside the program without blocking it, and
// only hidden when the user closes it. Table Properties and the template
// editor free it when they close.
#pragma once
#include <string>

namespace vlm {

class Tfrm_framedtables;

// Shows the window for the project (lists and preview made anew), making it
// the first time.
Tfrm_framedtables& ShowTableBlockPresets(const std::string& projectFolder);
// The window while it exists, shown or hidden; nullptr before the first show
// and after it was freed.
Tfrm_framedtables* TableBlockPresetsWindow();
// Closes and frees the window when it exists; the next show makes a new one.
void FreeTableBlockPresets();

}  // namespace vlm
