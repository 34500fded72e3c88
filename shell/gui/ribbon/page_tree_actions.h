// The page tree's commands as actions of the main window, with their keys,
// so the tree's pop-up menu and the keyboard reach the same commands.
#pragma once
#include <QStringList>

namespace vlm {

class MainWindow;

// Creates the actions (object names act…) on the window.
void CreatePageTreeActions(MainWindow& window);
// The object names in the order the pop-up lists them; "" for a separator.
QStringList PageTreePopupActionNames();

}  // namespace vlm
