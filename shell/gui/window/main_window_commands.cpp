// The main window's actions: the ribbon pages and their groups, the command
// bar, the application menu, and what each command runs.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include "shell/gui/window/action_icons.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/ports/key_state.h"
#include "foundation/core/web/product_links.h"
#include "platform/dataset/dataset.h"
#include "shell/core/commands/help_entry.h"
#include "shell/core/commands/project_commands.h"
#include "shell/core/commands/site_address.h"
#include "shell/core/update/online_update.h"
#include "shell/core/window/menu_visibility.h"
#include "shell/core/window/ready_for_editing.h"
#include "shell/core/window/recent_projects.h"
#include "shell/gui/startup/splash_screen.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/ribbon_bar.h"
#include "site/core/build/browser_preview.h"
#include "site/core/operations/web_module.h"
#include "site/core/ports/build_services.h"
#include "site/core/ports/project_ports.h"
#include "site/core/ports/publishing_windows.h"
#include "site/core/project/open/open_result.h"
#include "site/core/project/program_state.h"
#include "site/core/project/project.h"
#include "site/core/project/manage/projects_folder.h"
#include "site/core/settings/vlm_ini.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/web_tree.h"
#include "site/gui/browser_menu.h"
#include "site/gui/dialogs/select_dir_dialog.h"

namespace vlm {
namespace {

// Help-context numbers of the program-state items: visible when the
// number's digits hold AppState (0 no project, 9 bound).
constexpr long long kAlways = 90;
// The 90 above holds both digits, so its items show with and without a project; 9 alone hides an
// item while none is open.
constexpr long long kWithProject = 9;

int CurrentPageType() {
  Dataset& table = dm().tabWeb;
  // With no project, a closed table or an empty one there is no current page, and -1 tells the
  // help lookup so.
  if (AppState() != kProjectBound || !table.Active() || table.RecordCount() == 0) return -1;
  return table.FieldByName("W_PAGETYPE").AsInteger();
}

}  // namespace

QAction* MainWindow::MakeAction(const char* objectName, const QString& caption, const QString& shortcut) {
  auto* action = new QAction(caption, this);
  // The name is set before addAction below, since actionEvent reads it there to decide whether the
  // command waits for a project.
  action->setObjectName(objectName);
  if (!shortcut.isEmpty()) {
    action->setShortcut(QKeySequence(shortcut));
    // With this context the shortcut also works while another window of the program has the focus.
    action->setShortcutContext(Qt::ApplicationShortcut);
  }
  ApplyThemeIcon(action);
  addAction(action);
  // The map is what Action() searches. Names must be unique: a second action of the same name
  // would take the first one's place here, though the window would still own both.
  actions_[objectName] = action;
  return action;
}

// Makes the actions and connects them, then fills the application menu. The build commands come
// from a table shared with shell/core, and the others are listed here. Placing the actions on the
// ribbon and the command bar is left to the two methods the constructor calls next.
void MainWindow::CreateCommands() {
  std::size_t count = 0;
  const BuildCommandInfo* rows = BuildCommandRows(count);
  for (std::size_t i = 0; i < count; ++i) {
    // Copied out of the row so that each lambda holds its own command.
    const BuildCommand command = rows[i].command;
    QAction* action = MakeAction(rows[i].objectName, rows[i].caption, rows[i].shortcut);
    connect(action, &QAction::triggered, this, [this, command] { RunBuild(command); });
  }
  connect(MakeAction("actOnlinePreview", "Online Preview", "F11"), &QAction::triggered, this,
          [] { OpenOnlinePreview(); });
  connect(MakeAction("actPreview", "Preview in Browser", "F12"), &QAction::triggered, this, [] {
    // The state is asked when the command runs, not when the action is made.
    if (AppState() == kProjectBound) PreviewInBrowser("");
  });
  connect(MakeAction("actHelp", "Help", "F1"), &QAction::triggered, this, &MainWindow::ShowContextHelp);
  connect(MakeAction("actAbout", "About Vellomar", "Shift+F12"), &QAction::triggered, this, &MainWindow::ShowAbout);
  connect(MakeAction("actOnlineUpdate", "On-line Update"), &QAction::triggered, this, &MainWindow::RunOnlineUpdate);
  const std::pair<const char*, const char*> links[] = {
      {"actVersionInfo", kVersionInfoLink}, {"actSupportForum", kSupportForumLink}, {"actWebsite", kMainSiteLink}};
  const char* linkCaptions[] = {"Version Info", "Support Forum", "Vellomar Website"};
  for (int i = 0; i < 3; ++i) {
    // The lambda keeps its own copy of the key, and the address is looked up each time the command
    // runs.
    const std::string key = links[i].second;
    connect(MakeAction(links[i].first, linkCaptions[i]), &QAction::triggered, this,
            [key] { OpenWebAddress(ProductLink(key)); });
  }
  connect(MakeAction("actQuickSave", "Quick Save Project"), &QAction::triggered, this, [] { QuickSaveProject(); });
  connect(MakeAction("actSaveAs", "Save Project As (Duplicate)"), &QAction::triggered, this, &MainWindow::RunSaveAs);
  connect(MakeAction("actExit", "Exit and Save"), &QAction::triggered, this, [this] {
    // Temporary files are removed just when a project is open. close() then goes through
    // closeEvent, where the close steps can still keep the window open.
    if (Project()) DeleteButtonTempFiles();
    close();
  });
  QAction* newProject = MakeAction("actNewProject", "New Project");
  connect(newProject, &QAction::triggered, this, &MainWindow::RunNewProject);
  newProject->setEnabled(false);  // until the new-project dialogs' port is installed
  connect(MakeAction("actProjectSettings", "Project Settings"), &QAction::triggered, this, [] {
    if (AppState() == kProjectBound) publishingWindows().ShowProjectSettings(0);
  });
  QAction* minimise = MakeAction("actMinimizeRibbon", "Minimize the ribbon");
  minimise->setCheckable(true);
  // toggled also fires when code changes the check mark, so the ribbon follows the action either
  // way. The editor layout is updated afterwards because the ribbon's height has changed.
  connect(minimise, &QAction::toggled, this, [this](bool on) {
    ribbon_->SetMinimised(on);
    buildServices().UpdateEditorLayout();
  });
  // Commands whose dialogs other parts own: disabled until they set a handler.
  const std::pair<const char*, const char*> owned[] = {{"actOptions", "Options"},
                                                       {"actManageProjects", "Manage projects"},
                                                       {"actMobilePages", "Mobile Pages"},
                                                       {"actBrokenLinks", "Broken Links"},
                                                       {"actProjectNotes", "Project Notes"},
                                                       {"actBatchTemplates", "Batch Templates"}};
  // Disabling each action itself, besides its group, matters: SetBound(true) enables the group,
  // but Qt leaves an action that was explicitly disabled as it is until SetCommandHandler enables
  // it.
  for (const auto& [name, caption] : owned) MakeAction(name, caption)->setEnabled(false);
  // These two shortcuts are set after the action was made and keep Qt's default context, the
  // window the action belongs to.
  Action("actOptions")->setShortcut(QKeySequence("Alt+S"));
  Action("actBatchTemplates")->setShortcut(QKeySequence("Ctrl+Shift+F10"));

  QMenu* menu = ribbon_->ApplicationMenu();
  AddStateItem(menu, Action("actNewProject"), kAlways);
  AddStateItem(menu, Action("actManageProjects"), kAlways);
  AddStateItem(menu, Action("actQuickSave"), kWithProject);
  AddStateItem(menu, Action("actSaveAs"), kWithProject);
  menu->addSeparator();
  AddStateItem(menu, Action("actOptions"), kAlways);
  AddStateItem(menu, Action("actBrokenLinks"), kWithProject);
  AddStateItem(menu, Action("actMinimizeRibbon"), kAlways);
  QMenu* help = menu->addMenu("Help");
  // The help entries are added without a help context, so ApplyMenuStatesFor leaves them visible
  // in every state.
  for (const char* name : {"actHelp", "actOnlineUpdate", "actVersionInfo", "actSupportForum", "actWebsite", "actAbout"})
    help->addAction(Action(name));
  menu->addSeparator();
  menu->addSection("Recent projects");
  // Exit comes last, right after the section title, because BuildRecentProjectsMenu inserts the
  // recent projects before it and they then stand under that title.
  AddStateItem(menu, Action("actExit"), kAlways);
}

void MainWindow::AddStateItem(QMenu* menu, QAction* action, long long helpContext) {
  menu->addAction(action);
  // One context is kept for each action. ApplyMenuStatesFor goes through this map to show or hide
  // the items, so an action added to the menu directly is not touched by it.
  stateItems_[action] = helpContext;
}

void MainWindow::EnableCommand(const QString& objectName) {
  // An unknown name is ignored. A command that needs a project stays disabled while its group is,
  // and becomes usable once SetBound enables the group.
  if (QAction* action = Action(objectName)) action->setEnabled(true);
}

void MainWindow::SetCommandHandler(const QString& objectName, std::function<void()> handler) {
  QAction* action = Action(objectName);
  if (!action) return;
  // Each call adds a connection, so setting a second handler for the same name makes both run. The
  // handler must not be empty, as calling an empty std::function throws.
  connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
  action->setEnabled(true);
}

void MainWindow::CreateRibbonPages() {
  // The captions serve as lookup keys too: Page() compares the tab's text, and a group's object
  // name is "group_" plus its caption. Renaming an entry here means changing the lookups below,
  // which use their results without a null check.
  const std::pair<const char*, std::vector<const char*>> pages[] = {
      {"Editing Tools", {"Clipboard", "Text Format", "Links", "Tables and Layout", "Page content", "Insert Page"}},
      {"Page Settings",
       {"Title", "Filename/Folder", "Keywords and Description", "More", "Visibility", "Page Menu HTML", "Mobile"}},
      {"Language Settings", {"Website Headline", "Encoding", "Language Settings", "Unicode Options"}},
      {"Project Template",
       {"Template", "Menu Settings", "Edit Template", "Submenu Settings", "Page Headers", "Online Forms"}},
      {"Project Settings", {"Settings", "Project URL", "Favicon (Site Icon)", "Notes"}},
  };
  for (const auto& [caption, groups] : pages) {
    QWidget* page = ribbon_->AddPage(caption);
    for (const char* group : groups) ribbon_->AddGroup(page, group);
  }
  // FitGroups folds this group after the others of its page, so the text commands stay in view
  // longest.
  ribbon_->Page("Editing Tools")->findChild<RibbonGroup*>("group_Text Format")->SetFoldsLast(true);
  // The Settings group opens the project settings on its panels.
  auto* settings = ribbon_->Page("Project Settings")->findChild<RibbonGroup*>("group_Settings");
  settings->AddAction(Action("actProjectSettings"));
  const char* panels[] = {"Upload Settings", "Online administration", "PHP Settings",
                          "MYSQL Settings",  "Backup Settings",       "Advanced Settings"};
  // The tag is both the end of the object name and the panel number passed on: tag 1 makes
  // actSettingsPanel1 with the caption "Upload Settings" from panels[0]. Number 0 is used by
  // actProjectSettings, so the count starts at 1.
  for (int tag = 1; tag <= 6; ++tag) {
    // The temporary string lives until the end of this statement, and MakeAction has copied the
    // name by then.
    QAction* panel = MakeAction(("actSettingsPanel" + std::to_string(tag)).c_str(), panels[tag - 1]);
    connect(panel, &QAction::triggered, this, [tag] {
      if (AppState() == kProjectBound) publishingWindows().ShowProjectSettings(tag);
    });
    settings->AddAction(panel);
  }
  ribbon_->Page("Project Settings")->findChild<RibbonGroup*>("group_Notes")->AddAction(Action("actProjectNotes"));
  ribbon_->ShowFirstPage();
}

void MainWindow::CreateCommandBar() {
  commandBar_ = addToolBar("Commands");
  commandBar_->setObjectName("CommandBar");
  commandBar_->setMovable(false);
  commandBar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  commandBar_->addAction(Action("actBuild"));
  auto* fullBuild = new QMenu(this);
  fullBuild->addAction(Action("actFullBuildGraphics"));
  // The build with graphics has no button of its own on the bar; it is reached through the Full
  // Build button's menu.
  Action("actFullBuild")->setMenu(fullBuild);
  commandBar_->addAction(Action("actFullBuild"));
  previewMenu_ = new QMenu(this);
  // The menu is still empty here, and FillPreviewMenu fills it later.
  Action("actPreview")->setMenu(previewMenu_);
  commandBar_->addAction(Action("actPreview"));
  commandBar_->addAction(Action("actOfflinePreview"));
  commandBar_->addSeparator();
  commandBar_->addAction(Action("actPublish"));
  commandBar_->addAction(Action("actUpload"));
  // The buttons exist only after their actions are on the bar, so this comes last. In this mode a
  // click on the button runs the command and its arrow opens the menu.
  for (QAction* action : {Action("actFullBuild"), Action("actPreview")})
    if (auto* button = qobject_cast<QToolButton*>(commandBar_->widgetForAction(action)))
      button->setPopupMode(QToolButton::MenuButtonPopup);
}

void MainWindow::FillPreviewMenu() {
  // clear() deletes the entries the menu owns. The Online Preview action belongs to the window and
  // survives, so it can be added again.
  previewMenu_->clear();
  try {
    // The browser list is read before FillBrowserMenu starts, so a list that cannot be read leaves
    // the menu empty and the handler below adds the one entry.
    FillBrowserMenu(*previewMenu_, ListBrowsers(ProgramFolder() + "data/"), Action("actOnlinePreview"),
                    [](const std::string& program) {
                      if (AppState() == kProjectBound) PreviewInBrowser(program);
                    });
  } catch (const std::exception&) {
    // A broken browser list leaves the default browser; the entries are a convenience.
    previewMenu_->addAction(Action("actOnlinePreview"));
  }
}

void MainWindow::BuildRecentProjectsMenu() {
  QMenu* menu = ribbon_->ApplicationMenu();
  // actions() returns a copy of the list, so entries can be deleted while going through it, and a
  // deleted action leaves the menu by itself. The recentProject property marks the entries made
  // below; the others stay.
  for (QAction* action : menu->actions())
    if (action->property("recentProject").isValid()) delete action;
  const TVLMIni* app = VlmIni();
  // Without the program's settings the old entries are gone and no new ones follow.
  if (!app) return;
  QAction* before = Action("actExit");
  for (const RecentEntry& entry : RecentEntries(app->LASTUSED)) {
    auto* action = new QAction(QString::fromStdString(entry.title), menu);
    action->setToolTip(QString::fromStdString(entry.reference));
    action->setProperty("recentProject", QString::fromStdString(entry.reference));
    const std::string reference = entry.reference;
    connect(action, &QAction::triggered, this, [reference] {
      const int result = OpenRecentProject(reference);
      // A new project is also a good outcome here, so just the other results are reported.
      if (result != kOpenOk && result != kOpenNewProject) ShowOpenError(result);
    });
    // Each entry goes directly before Exit, so the entries keep the order in which RecentEntries
    // gives them.
    menu->insertAction(before, action);
  }
}

void MainWindow::ApplyMenuStates() { ApplyMenuStatesFor(AppState()); }

void MainWindow::ApplyMenuStatesFor(int appState) {
  for (const auto& [action, context] : stateItems_) action->setVisible(MenuItemVisible(context, appState));
}

void MainWindow::ShowContextHelp() {
  // The entry is chosen from the caption of the ribbon page in front and the type of the current
  // page, which is -1 when there is none.
  OpenHelpEntry(0, HelpEntryFor(ribbon_->CurrentPage().toStdString(), CurrentPageType()));
}

// The window passes itself as the BuildCommandHost, so the status texts and progress of a build
// come back through ShowStatus, SetProgressMax and SetProgress.
void MainWindow::RunBuild(BuildCommand command) { RunBuildCommand(command, *this); }

void MainWindow::ShowAbout() {
  auto* splash = new SplashScreen(this);
  // Registered before exec(), which does not return until the window is closed, so that
  // CurrentSplash() finds it while it is open.
  SetCurrentSplash(splash);
  splash->SetProgressText(0);
  splash->exec();
  delete splash;
}

void MainWindow::RunOnlineUpdate() {
  // The Shift key is read at once, while the user may still be holding it from choosing the
  // command.
  PrepareOnlineUpdate(IsKeyDown(VK_SHIFT));
  auto* splash = new SplashScreen(this);
  SetCurrentSplash(splash);
  splash->SetProgressText(0);
  // UpdateSplashVisible checks this mode, so it has to be on before exec() starts. ShowAbout opens
  // the same window without setting it.
  splash->SetUpdateMode(true);
  splash->exec();
  delete splash;
}

void MainWindow::RunSaveAs() {
  TProject* project = Project();
  // Without a project, or while the program is not ready for a project command, nothing is shown.
  if (!project || !IsReadyForProjectCommand()) return;
  Tfrm_selectdir dialog(this);
  dialog.SelectFolder(QString::fromStdString(ExcludeTrailingSlash(ProjectsFolder())));
  dialog.SuggestName(project->name);
  const std::string source = project->folder;
  // The check holds its own copy of the source folder, so the dialog can call it without reaching
  // into the project. Cancelling the dialog saves nothing.
  dialog.SetTargetCheck([source](const std::string& target) { return SaveAsRefusal(source, target); });
  if (dialog.exec() == QDialog::Accepted) SaveProjectAs(dialog.Target());
}

void MainWindow::RunNewProject() {
  if (!IsReadyForProjectCommand()) return;
  if (!newProjectCommand().RunNewProject()) return;
  // Fetched after the dialogs have run, since they are what opens the new project. The steps below
  // need both the project and its web module.
  TProject* project = Project();
  if (!project || !project->webModule) return;
  // The new project is built once and opens on its first page.
  buildServices().LoadBrowseModeSettings(project->folder, project->settings->projectTemplateFolder);
  // The build comes after the browse-mode settings are loaded and before a page is selected.
  project->webModule->BuildSite({});
  const int firstPage = newProjectCommand().FirstPageId();
  // A first page of 0 means there is none to select, and the tree is left as it is.
  if (TWeb_Tree* tree = MainWebTree(); tree && firstPage != 0) tree->SelectPageById(firstPage);
  project->webModule->SetViewMode(0, true);
}

}  // namespace vlm
