// What the control sweep presses and what it watches. A control is a ribbon
// button, a menu entry or a key of the main window; a press is looked at from
// outside: windows and dialogs that opened, questions and messages, the page
// document, the page table, the settings and files, the page view, the
// launchers and the clipboard.
#pragma once
#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QHash>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <string>
#include <vector>

class QAbstractButton;
class QComboBox;
class QTabWidget;
class QAction;
class QMenu;
class QToolBar;
class QWidget;

namespace vlm {
class MainWindow;
class PageEditorHost;
}  // namespace vlm

namespace vlm::testing {

class RecordingProcessStarter;
class RecordingSink;
class RecordingUrlOpener;
class ScriptedNamePrompter;
class ScriptedPrompter;

struct SweptControl {
  QString name;  // the objectName, else the caption (with its submenu's)
  QString text;
  QString path;  // where a user finds it
  QPointer<QAction> action;
  QPointer<QAbstractButton> button;
  QKeySequence keys;                   // a key of the window: pressed on the keyboard
  std::vector<QPointer<QMenu>> menus;  // the menus a user opens to reach it
  QPointer<QAbstractButton> opener;    // the ribbon button that drops them down

  // Tells the menus on the way that they open, as a user's click would.
  void OpenMenus() const;
  // The control once its menus opened: a menu that fills itself anew as it
  // opens has its entry found again by its caption.
  SweptControl Opened() const;
  // Visible and enabled where the user would press it.
  bool Usable() const;
  bool Checked() const;
  void Press(QWidget& window) const;
};

// The buttons of every ribbon page (and of the application menu) with the
// entries of their drop-down menus.
std::vector<SweptControl> RibbonControls(QWidget& ribbon);
std::vector<SweptControl> ToolBarControls(QToolBar& bar);
// The entries of a menu and its submenus that are visible and enabled now.
std::vector<SweptControl> MenuControls(QMenu& menu, const QString& path);
// The keys of the window's own actions.
std::vector<SweptControl> KeyControls(QWidget& window);

// Whether something besides the menus and buttons that show the action
// answers its triggered or toggled signal: the action has a command.
bool HasHandler(QAction& action);
// Commands that deliberately sit on no control of the main window, with the
// reason; null for every other action.
const char* ReachedOnlyElsewhere(const QAction& action);

// Controls no sweep presses (ending the program, updating it, opening
// another project): each has a test of its own, named here.
const char* LeftAloneBySweeps(const SweptControl& control);

// "class 'title' at x,y w×h on a W×H screen" for a window that leaves the
// free area of its screen, else "".
QString WindowOffScreen(const QWidget& window);

// What does not fit of a window a user opened: "class 'title' at …" when it
// leaves the screen (with the title bar a desktop adds), "title: name: text
// (…)" for each caption or tree or list row cut short, and "title: button
// 'text' lies outside" for a button past the window's or the screen's edge
// (one in a scroll area is reached by scrolling).
QStringList WindowFitFaults(QWidget& window);

// Under a window manager, which frames and places a window a moment after
// it shows or grows and tells no one when: waits until the window's frame has
// stayed the same over a few rounds of events, so it is measured where the
// user sees it. Elsewhere windows are placed at once.
void WaitUntilPlaced(const QWidget& window);

// Closes every modal dialog and pop-up menu as soon as it shows (a dialog
// once it has the keys), answering it as Cancel, and counts them.
class DialogCloser : public QObject {
 public:
  DialogCloser();
  // From now on, before a dialog is cancelled, each of its buttons that
  // neither ends it nor reaches the network and was not pressed in a dialog
  // of its kind yet is pressed once, and each of its tabs is turned to once
  // per kind, so that the dialogs and windows those open are met (and
  // measured) too, and the tabs measured.
  void PressDialogButtons() { pressButtons_ = true; }
  bool PressesDialogButtons() const { return pressButtons_; }
  // From now on a file chooser titled `title` is answered with `file`
  // (accepted, not cancelled), so that what the chosen file opens is met too.
  void AnswerFileChooser(const QString& title, const QString& file) { fileAnswers_.insert(title, file); }
  // The buttons of a tool window (a window of its own that is no dialog)
  // pressed as a dialog's are, its tabs turned to, what they open measured;
  // returns when done, the window closed, and says whether it pressed any.
  bool PressWindowButtons(QWidget& window);
  QStringList seen;              // "class 'title'" of each
  QStringList offScreen;         // the dialogs that did not fit on the screen
  QStringList clipped;           // "title: control: text" of captions cut short in them
  QStringList misfits;           // WindowFitFaults of every dialog and window the sweep opened, and
                                 // the dialogs whose keys go to no field as they open
  QStringList pressedInDialogs;  // "title: caption" of each dialog button pressed
  QSet<QString> classes;         // the class of each dialog and window met, and the classes above it

  // Notes the classes of a dialog or window the sweep met.
  void Met(const QWidget& window);

 private:
  void Poll();
  // Answers the dialog as Cancel, noting the size it closes with.
  void Close(QWidget& dialog);
  struct ToPress {
    QPointer<QAbstractButton> button;
    QString key;               // its name and caption, or its place, the same at each opening
    QPointer<QComboBox> list;  // or a list whose entry `entry` opens a dialog
    int entry = -1;
  };
  // The dialog's buttons that neither end it nor leave it, and the entries
  // of its presets lists that open a dialog, not pressed or chosen in a
  // dialog of its kind yet.
  std::vector<ToPress> ButtonsNotPressed(QWidget& dialog) const;
  bool StartPressing(QWidget& dialog);
  // Turns one of the dialog's tab widgets to a page not turned to yet in
  // this opening, and measures the dialog there; false when none is left.
  bool TurnToAnotherTab(QWidget& dialog);
  void PressNext();
  QTimer timer_;
  bool pressButtons_ = false;
  QHash<QString, QSet<QString>> pressedIn_;  // each dialog kind's buttons pressed, by key
  int lookedAgain_ = 0;                      // rounds of looking for buttons a press showed
  QSet<QPair<QTabWidget*, int>> turned_;     // the tab pages turned to in this opening
  QSet<QString> turnedKinds_;                // the dialog kinds whose every tab was turned to
  static constexpr int kRoundsOfPresses = 3;
  QHash<QString, QSize> openedAt_;  // each dialog kind's size when it first opened
  QHash<QString, QSize> closedAt_;  // and when it last closed
  QPointer<QWidget> pressing_;      // the dialog whose buttons are being pressed
  QPointer<QWidget> activating_;    // the dialog waited for until it takes the keys
  bool settling_ = false;           // waiting for the window manager to place it
  int pollsForKeys_ = 0;
  // How long a dialog may wait for the keys, counted in polls, not time: a
  // busy machine only polls less often.
  static constexpr int kPollsForKeys = 2000;
  std::vector<ToPress> toPress_;
  QHash<QString, QString> fileAnswers_;  // file chooser title -> file chosen
  QPointer<QWidget> answered_;           // the chooser answered last
};

// Where the outcome of a press may show.
struct SweepWitnesses {
  MainWindow* window = nullptr;
  PageEditorHost* editor = nullptr;
  std::string projectFolder;
  DialogCloser* dialogs = nullptr;
  ScriptedPrompter* prompter = nullptr;
  RecordingSink* messages = nullptr;
  ScriptedNamePrompter* names = nullptr;
  RecordingUrlOpener* opener = nullptr;
  RecordingProcessStarter* starter = nullptr;
};

// Everything a press can change, taken before and after it.
struct SweepState {
  std::size_t dialogs = 0, prompts = 0, messages = 0, names = 0, opened = 0, started = 0, clipboard = 0;
  QSet<QWidget*> windows;
  std::string document, selection;
  int textStyle = 0, paraStyle = 0;
  std::string table, settings, sourceFiles, generatedFiles, view, controls;
};

class SweepWatch : public QObject {
 public:
  explicit SweepWatch(const SweepWitnesses& witnesses);
  SweepState Take() const;
  // Whether the dialogs' own buttons are pressed before they are cancelled
  // (then a dialog may well change the page).
  bool PressesDialogButtons() const { return w_.dialogs->PressesDialogButtons(); }
  // What differs between the two states, one word each ("dialog", "document" ...).
  QStringList Outcomes(const SweepState& before, const SweepState& after) const;
  // The texts of the questions asked since the state was taken.
  QStringList QuestionsSince(const SweepState& before) const;
  // Closes the windows that opened since the state was taken; where the
  // dialogs' buttons are pressed, a tool window's are pressed first. True
  // when it pressed any: what they changed is not in the state taken before.
  bool CloseWindowsSince(const SweepState& before) const;

 private:
  SweepWitnesses w_;
  std::size_t clipboardChanges_ = 0;
};

}  // namespace vlm::testing
