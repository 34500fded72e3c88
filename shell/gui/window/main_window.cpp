/*
 * Builds the main window from its parts and keeps their state in step with whether a project is
 * bound. The constructor makes the ribbon, splitter and status bar, then the actions, then the
 * ribbon pages and command bar that look those actions up by name, and ends unbound. An action
 * added to the window passes through actionEvent, which puts it under a group that SetBound later
 * switches as a whole. Placement and closing follow decisions taken in shell/core and are carried
 * out here.
 */
#include "shell/gui/window/main_window.h"

#include "shell/gui/window/action_icons.h"

#include <algorithm>

#include <QAction>
#include <QActionEvent>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

#include "shell/core/window/screen_layout.h"
#include "shell/core/window/window_placement_rules.h"
#include "shell/gui/startup/splash_screen.h"
#include "shell/gui/update/update_alert.h"
#include "shell/gui/window/page_area_host.h"
#include "shell/gui/window/popup_watch.h"
#include "shell/gui/window/ribbon_bar.h"
#include "shell/gui/window/shell_status_bar.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/ports/page_view_port.h"
#include "site/core/project/program_state.h"

namespace vlm {
namespace {

// The window's commands that work with no project open: help, program
// settings, projects, the ribbon's size and the end of the program.
bool MainWindowCommandWorksWithoutProject(const QString& objectName) {
  // These names must match the object names given in CreateCommands. A command missing from the
  // set counts as one that needs a project and stays disabled until SetBound(true).
  static const std::set<QString> kWithoutProject = {
      "actHelp", "actAbout",      "actOnlineUpdate",   "actVersionInfo", "actSupportForum",  "actWebsite",
      "actExit", "actNewProject", "actManageProjects", "actOptions",     "actMinimizeRibbon"};
  return kWithoutProject.count(objectName) > 0;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName("frmMain");
  // The group has to exist before CreateCommands runs, because each addAction there reaches
  // actionEvent at once and that adds the action to this group.
  projectCommands_ = new QActionGroup(this);
  // A QActionGroup is exclusive by default, which would make its checkable actions uncheck one
  // another. This group serves just to enable and disable them together.
  projectCommands_->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
  projectCommands_->setEnabled(false);
  setWindowTitle(QApplication::applicationName());
  ribbon_ = new RibbonBar(this);
  setMenuWidget(ribbon_);

  splitter_ = new QSplitter(Qt::Horizontal, this);
  splitter_->setObjectName("MainSplitter");
  pageArea_ = new PageAreaHost(splitter_);
  treeHost_ = new QWidget(splitter_);
  treeHost_->setObjectName("TreeHost");
  auto* treeLayout = new QVBoxLayout(treeHost_);
  treeLayout->setContentsMargins(0, 0, 0, 0);
  splitter_->addWidget(pageArea_);
  splitter_->addWidget(treeHost_);
  // Extra width goes to the page area, while the tree keeps its width when the window is resized.
  splitter_->setStretchFactor(0, 1);
  splitter_->setStretchFactor(1, 0);
  setCentralWidget(splitter_);

  status_ = new ShellStatusBar(this);
  setStatusBar(status_);
  // A double-click on the status bar uncovers the browser under the page editor.
  connect(status_, &ShellStatusBar::DoubleClicked, this, [] { pageViewPort().ShowPageEditor(false); });
  // The page-size caption follows the page area.
  connect(pageArea_, &PageAreaHost::Resized, this, [this] {
    // starting_ is true until SetStarting(false), so resizes during start-up do not reach the
    // port.
    if (!starting_) mainWindowPort().SetPageEditedCaption("x");
  });
  // The actions come first: the next two calls fetch them with Action(), which gives nullptr for a
  // name not yet made.
  CreateCommands();
  CreateRibbonPages();
  CreateCommandBar();
  SetBound(false);
}

MainWindow::~MainWindow() = default;

UpdateAlert& MainWindow::Alert() {
  // alert_ is a QPointer and turns null if the alert is destroyed, so a later call makes a new one
  // instead of using a dead pointer.
  if (!alert_) alert_ = new UpdateAlert(this);
  return *alert_;
}

QAction* MainWindow::Action(const QString& objectName) const {
  const auto found = actions_.find(objectName);
  return found == actions_.end() ? nullptr : found->second;
}

void MainWindow::ApplyStoredPlacement(const std::string& mainPos) {
  std::vector<ScreenArea> screens;
  const QList<QScreen*> all = QGuiApplication::screens();
  QScreen* primary = QGuiApplication::primaryScreen();
  // The primary screen heads the list, and the loop below skips it so that it is not entered
  // twice.
  if (primary) {
    const QRect a = primary->availableGeometry();
    screens.push_back({a.x(), a.y(), a.width(), a.height()});
  }
  for (QScreen* screen : all) {
    if (screen == primary) continue;
    const QRect a = screen->availableGeometry();
    screens.push_back({a.x(), a.y(), a.width(), a.height()});
  }
  const MainWindowPlacement placed = DecidePlacement(ParseMainPos(mainPos), screens);
  if (placed.maximized) {
    // A maximised window takes the primary screen's area first, so it is maximised there; the
    // placement's own rectangle is not used in this case.
    if (primary) setGeometry(primary->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
  } else {
    setWindowState(windowState() & ~Qt::WindowMaximized);
    setGeometry(placed.left, placed.top, placed.width, placed.height);
  }
}

MainWindowPlacement MainWindow::CurrentPlacement() const {
  MainWindowPlacement placement;
  placement.maximized = isMaximized();
  // While maximised, geometry() is the full-screen rectangle. The normal one is stored, so the
  // window can later be restored to its former size.
  const QRect normal = isMaximized() ? normalGeometry() : geometry();
  placement.left = normal.x();
  placement.top = normal.y();
  placement.width = normal.width();
  placement.height = normal.height();
  return placement;
}

void MainWindow::FitRibbonToScreen() {
  if (const QScreen* shown = screen())
    ribbon_->FitScreen(RibbonPagesHeight(shown->logicalDotsPerInch()),
                       UseCompactRibbon(shown->availableGeometry().width()));
}

void MainWindow::ShowButtonIcons() {
  ApplyThemeIcons(*ribbon_);
  ApplyThemeIcons(*commandBar_);
}

void MainWindow::SetTreeWidth(int width) {
  // Before the first layout the splitter may have no width, so the window's stands in. A total of
  // 1200 and a width of 300 give 900 and 300; a total of 350 gives 100 and 300, which QSplitter
  // scales down to the room it has.
  const int total = splitter_->width() > 0 ? splitter_->width() : this->width();
  splitter_->setSizes({std::max(total - width, 100), width});
}

int MainWindow::TreeWidth() const { return treeHost_->width(); }

void MainWindow::SetBound(bool bound) {
  bound_ = bound;
  projectCommands_->setEnabled(bound);
  for (QActionGroup* group : projectGroups_) group->setEnabled(bound);
  pageArea_->setVisible(true);
  treeHost_->setVisible(bound);
  // Every ribbon page works on the open project; the application menu stays.
  ribbon_->SetPagesEnabled(bound);
  // The program state changes after the unbinding: the menus follow the binding.
  ApplyMenuStatesFor(bound ? kProjectBound : kNoProjectBound);
}

void MainWindow::ShowUpdateAlert(const std::string& text) { Alert().ShowAlert(QString::fromLocal8Bit(text.c_str())); }

void MainWindow::SetRibbonCaption(const std::string& text) {
  const QString caption = QString::fromStdString(text);
  ribbon_->SetCaption(caption);
  setWindowTitle(caption);
}

void MainWindow::RestoreRibbonCaption() {
  if (ownCaption_.empty()) {
    ribbon_->SetCaption({});
    setWindowTitle(QApplication::applicationName());
  } else {
    SetRibbonCaption(ownCaption_);
  }
}

void MainWindow::SetOwnCaption(const std::string& text) {
  // Kept so that RestoreRibbonCaption can bring it back after SetRibbonCaption has shown a passing
  // text.
  ownCaption_ = text;
  SetRibbonCaption(text);
}

bool MainWindow::UpdateSplashVisible() const {
  const SplashScreen* splash = CurrentSplash();
  return splash && splash->UpdateMode() && splash->isVisible();
}

void MainWindow::ShowStatus(int panel, const std::string& text) {
  status_->SetPanelText(panel, QString::fromStdString(text));
}

void MainWindow::SetProgressMax(int maximum) { status_->SetProgressMax(maximum); }

void MainWindow::SetProgress(int position) { status_->SetProgress(position, false, false); }

void MainWindow::RemovePopupWatch() { PopupWatch::Instance().Remove(); }

void MainWindow::actionEvent(QActionEvent* event) {
  QMainWindow::actionEvent(event);
  QAction* action = event->action();
  // The decision rests on the object name, so an action must be named before it is added to the
  // window.
  if (event->type() != QEvent::ActionAdded || !action || action->isSeparator() ||
      MainWindowCommandWorksWithoutProject(action->objectName()))
    return;
  if (QActionGroup* own = action->actionGroup()) {
    if (own == projectCommands_) return;
    // An action belongs to one group at a time, so a command with a group of its own stays there.
    // Its group is remembered for SetBound and given the present state.
    projectGroups_.insert(own);
    own->setEnabled(bound_);
  } else {
    projectCommands_->addAction(action);
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The steps can refuse, and then the window stays open with its project still bound.
  if (!RunCloseSteps(*this)) {
    event->ignore();
    return;
  }
  SetBound(false);
  event->accept();
}

}  // namespace vlm
