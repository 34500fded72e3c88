// New Page as the whole-program tests drive it: the kind picked from the
// list as a user picks it, the name typed, Ok pressed once it allows it.
#pragma once
#include <QString>
#include <functional>

class QObject;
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
// Runs `answer` on the next New Page dialog once its own loop runs, then
// closes the dialog if the answer left it open, so that a failed step does
// not leave the program waiting.
void WhenNewPageOpens(QObject* owner, std::function<void(QWidget& dialog)> answer);
// Opens New Page on the sample's index page as a user does and adds the
// page once the dialog's own loop runs; the page becomes the current one.
void AddPageWithNewPage(MainWindow& window, const QString& kind, const QString& name);
// The same for a kind New Page offers only to a site with a database (a
// calendar, a shop); the sample has none, and gets one for the dialog's while.
void AddDatabaseKindWithNewPage(MainWindow& window, const QString& kind, const QString& name);

}  // namespace vlm::testing
