/*
 * Fills the main window's ribbon with the site panels and gives the window its project commands. A
 * panel goes in only where its ribbon page and group are found, so the ribbon has to be built
 * before InstallSiteDialogs runs. BoundCommand makes the actions and checks for a bound project
 * each time one is triggered. The two page bars open from actions that exist before their ribbon
 * buttons do, so each handler reaches its button through a shared holder that is filled last.
 */
#include "shell/gui/window/site_dialogs_host.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QToolButton>
#include <functional>
#include <memory>

#include "foundation/gui/dialogs/screen_fit.h"
#include "shell/gui/ribbon/template_pages_bar.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/ribbon_bar.h"
#include "site/core/project/program_state.h"
#include "site/gui/dialogs/app_options_dialog.h"
#include "site/gui/dialogs/live_pages_bar.h"
#include "site/gui/dialogs/new_page_dialog.h"
#include "site/gui/dialogs/template_settings_dialog.h"
#include "site/gui/panels/favicon_panel.h"
#include "site/gui/panels/language_settings_panel.h"
#include "site/gui/panels/menu_options_panel.h"
#include "site/gui/panels/project_options_panel.h"

namespace vlm {
namespace {

constexpr int kGlobalTemplatePage = 9;

// Looks the group up by object name, so "Menu Settings" is searched as "group_Menu Settings" below
// its page. A missing page or group gives null, and the callers then leave that panel or button
// out.
RibbonGroup* Group(MainWindow& window, const char* page, const char* caption) {
  QWidget* ribbonPage = window.Ribbon().Page(page);
  return ribbonPage ? ribbonPage->findChild<RibbonGroup*>(QString("group_") + caption) : nullptr;
}

// The window owns the action and is also the connection's context. With the state tested at the
// click rather than here, the commands can be installed before a project is open; without one a
// click does nothing.
QAction* BoundCommand(MainWindow& window, const char* objectName, const char* caption, std::function<void()> run) {
  auto* action = new QAction(caption, &window);
  action->setObjectName(objectName);
  QObject::connect(action, &QAction::triggered, &window, [run = std::move(run)] {
    if (AppState() == kProjectBound) run();
  });
  window.addAction(action);
  return action;
}

// The bar drops down below its button (or near the window's corner).
void ShowLivePages(MainWindow& window, const QWidget* anchor) {
  auto* bar = new Tweb_morepages_frm(&window);
  // The captions of the pages that need MySQL are long: the bar takes rows on a small screen.
  bar->WrapInto(window.screen()->availableGeometry().width());
  bar->move(window.mapToGlobal(QPoint(40, 80)));
  bar->show();
  // Placed once shown, with the size the shown bar takes.
  if (anchor) PlaceUnder(*bar, *anchor);
  KeepOnScreen(*bar);
}

}  // namespace

void InstallSiteDialogs(MainWindow& window) {
  if (RibbonGroup* group = Group(window, "Language Settings", "Language Settings"))
    group->AddWidget(new LanguageSettingsPanel(group));
  if (RibbonGroup* group = Group(window, "Project Template", "Menu Settings"))
    group->AddWidget(new MenuOptionsPanel(group));
  if (RibbonGroup* group = Group(window, "Project Settings", "Project URL"))
    group->AddWidget(new ProjectOptionsPanel(group));
  if (RibbonGroup* group = Group(window, "Project Settings", "Favicon (Site Icon)"))
    group->AddWidget(new FaviconPanel(group));

  QAction* templateSettings = BoundCommand(window, "actTemplateSettings", "Advanced Settings",
                                           [] { ShowTemplateSettings(kGlobalTemplatePage); });
  if (RibbonGroup* group = Group(window, "Project Template", "Template")) group->AddAction(templateSettings);
  BoundCommand(window, "action_file_add", "Add Page", [] { ShowNewPageDialog(0); });
  // Blank: a click adds a blank page, its drop-down offers the template pages.
  QAction* blank = BoundCommand(window, "actBlankPage", "Blank", [] { ShowNewPageDialog(0); });
  // AddAction returns the button only further down, after the lambda has taken its copy, hence a
  // holder shared by both. QPointer turns null when the button is deleted, so a late click sees
  // null and not a dangling pointer.
  auto blankAnchor = std::make_shared<QPointer<QToolButton>>();
  QAction* templatePages = BoundCommand(window, "actTemplatePages", "Template Pages",
                                        [&window, blankAnchor] { ShowTemplatePagesBar(window, *blankAnchor); });
  auto* blankMenu = new QMenu(&window);
  blankMenu->addAction(templatePages);
  blank->setMenu(blankMenu);
  auto anchor = std::make_shared<QPointer<QToolButton>>();
  QAction* livePages =
      BoundCommand(window, "actLivePages", "Live Pages", [&window, anchor] { ShowLivePages(window, *anchor); });
  if (RibbonGroup* group = Group(window, "Editing Tools", "Insert Page")) {
    *blankAnchor = group->AddAction(blank);
    *anchor = group->AddAction(livePages);
  }
  // Set as a handler and not through BoundCommand, so no bound project is asked for here.
  window.SetCommandHandler("actOptions", [&window] { ShowApplicationOptions(&window); });
}

}  // namespace vlm
