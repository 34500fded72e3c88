// New Page as the whole-program tests drive it: the kind picked from the
// list as a user picks it, the name typed, Ok pressed once it allows it.
#pragma once
#include <QString>

class QWidget;

namespace vlm {
class MainWindow;
}

namespace vlm::testing {

// Picks the kind in the open dialog and names the page; a test failure when
// the dialog does not offer the kind.
void ChooseNewPage(QWidget& dialog, const QString& kind, const QString& name);
// Presses Ok when the dialog allows adding the page; whether it did.
bool PressNewPageOk(QWidget& dialog);
// Both: the page is added, or a test failure names the kind.
void AddInNewPage(QWidget& dialog, const QString& kind, const QString& name);
// Opens New Page on the sample's index page as a user does and adds the
// page once the dialog's own loop runs; the page becomes the current one.
void AddPageWithNewPage(MainWindow& window, const QString& kind, const QString& name);

}  // namespace vlm::testing
