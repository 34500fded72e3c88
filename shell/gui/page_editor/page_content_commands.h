// The inserts of the Page content group of the Editing Tools page: pictures
// from files (Insert Pictures and the Picture button), special characters,
// a horizontal rule, placeholder text and an HTML code object.
#pragma once

namespace vlm {

class MainWindow;

void InstallPageContentCommands(MainWindow& window);

}  // namespace vlm
