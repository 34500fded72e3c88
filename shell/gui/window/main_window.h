// The program's main window, made of parts: the ribbon, the command bar, the
// page area, the page tree and the status bar. It wires their actions to the
// shell's commands and takes the update downloader's status messages; the
// rules themselves live in shell/core.
#pragma once
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <set>

#include "shell/core/commands/build_commands.h"
#include "shell/core/update/update_status_message.h"
#include "shell/core/window/close_steps.h"

class QAction;
class QActionEvent;
class QActionGroup;
class QMenu;
class QSplitter;
class QToolBar;

namespace vlm {

class PageAreaHost;
class RibbonBar;
class ShellStatusBar;
class UpdateAlert;

class MainWindow : public QMainWindow, public UpdateStatusTarget, public BuildCommandHost, public CloseHost {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  RibbonBar& Ribbon() { return *ribbon_; }
  ShellStatusBar& Status() { return *status_; }
  PageAreaHost& PageArea() { return *pageArea_; }
  // Where the page tree's view goes while a project is bound.
  QWidget& TreeHost() { return *treeHost_; }
  UpdateAlert& Alert();
  // An action by its object name (nullptr when there is none).
  QAction* Action(const QString& objectName) const;

  // Placement from MAINPOS, kept on a screen.
  void ApplyStoredPlacement(const std::string& mainPos);
  // The right-hand panel's width (the page tree).
  void SetTreeWidth(int width);
  int TreeWidth() const;
  void SetBound(bool bound);
  // The ribbon's height and compact form for the screen the window is on.
  void FitRibbonToScreen();
  // The ribbon's and command bar's buttons show the desktop theme's icons.
  void ShowButtonIcons();
  // Rebuilds the application menu's recent projects from LASTUSED.
  void BuildRecentProjectsMenu();
  // Shows or hides the program-state menu items (their help-context numbers).
  void ApplyMenuStates();
  void ApplyMenuStatesFor(int appState);
  // The help command: the entry of the ribbon page in front, else of the current page.
  void ShowContextHelp();
  // A command whose dialog another part of the program owns: enabled once
  // its handler is set.
  void SetCommandHandler(const QString& objectName, std::function<void()> handler);
  // A command of the window's own whose dialogs another part provides
  // through a port (New Project): enabled once that port is installed.
  void EnableCommand(const QString& objectName);
  // The preview drop-down: the installed browsers, then Online Preview.
  void FillPreviewMenu();
  bool Starting() const { return starting_; }
  void SetStarting(bool starting) { starting_ = starting; }

  // UpdateStatusTarget
  void ShowUpdateAlert(const std::string& text) override;
  void SetRibbonCaption(const std::string& text) override;
  void RestoreRibbonCaption() override;
  // The program's own caption (the open project's), as opposed to an update
  // run's passing status.
  void SetOwnCaption(const std::string& text);
  bool UpdateSplashVisible() const override;
  // BuildCommandHost
  void ShowStatus(int panel, const std::string& text) override;
  void SetProgressMax(int maximum) override;
  void SetProgress(int position) override;
  // CloseHost
  void RemovePopupWatch() override;
  MainWindowPlacement CurrentPlacement() const override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // A command added to the window waits for a project unless it works without one.
  void actionEvent(QActionEvent* event) override;

 private:
  QAction* MakeAction(const char* objectName, const QString& caption, const QString& shortcut = {});
  void CreateCommands();
  void CreateRibbonPages();
  void CreateCommandBar();
  void RunBuild(BuildCommand command);
  void RunOnlineUpdate();
  void ShowAbout();
  void RunSaveAs();
  void RunNewProject();
  void AddStateItem(QMenu* menu, QAction* action, long long helpContext);

  RibbonBar* ribbon_;
  QToolBar* commandBar_;
  QSplitter* splitter_;
  PageAreaHost* pageArea_;
  QWidget* treeHost_;
  ShellStatusBar* status_;
  QPointer<UpdateAlert> alert_;
  QMenu* previewMenu_ = nullptr;
  std::map<QString, QAction*> actions_;
  std::map<QAction*, long long> stateItems_;  // program-state menu items and their help contexts
  // The window's commands that need an open project: disabled together while
  // none is open, each keeping its own enabled state for when one opens.
  QActionGroup* projectCommands_;
  std::set<QActionGroup*> projectGroups_;  // groups of their own (the editing modes)
  bool bound_ = false;
  bool starting_ = true;
  std::string ownCaption_;  // empty: the program's name
};

}  // namespace vlm
