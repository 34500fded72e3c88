/*
 * Looks up panels and actions in a window by object name and passes them state for the open
 * project. The language page and the tree actions build their state here from the global settings,
 * tree and page table, while the other fills receive it from the caller. A missing panel, or
 * missing settings or tree, makes a call do nothing, so these functions can be called before a
 * project is open.
 */
#include "site/gui/panels/panel_fills.h"

#include <QAction>
#include <QComboBox>

#include "platform/dataset/dataset.h"
#include "site/core/dialogs/project_panels.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/web_tree.h"
#include "site/gui/panels/action_states.h"
#include "site/gui/panels/favicon_panel.h"
#include "site/gui/panels/language_settings_panel.h"
#include "site/gui/panels/menu_options_panel.h"
#include "site/gui/panels/project_options_panel.h"

namespace vlm {
namespace {

// Takes the query as a member pointer, such as &QAction::isChecked; a window without the action
// counts as false.
bool ActionFlag(QWidget& window, const char* name, bool (QAction::*flag)() const) {
  const auto* action = window.findChild<QAction*>(name);
  return action && (action->*flag)();
}

}  // namespace

void ShowLanguageSettingsIn(QWidget& window, int languageIndex) {
  const TWebIni* settings = WebIni();
  auto* panel = window.findChild<LanguageSettingsPanel*>("advpage_langsettings");
  // An index below 1 leaves the page as it was; it does not clear it.
  if (!settings || !panel || languageIndex < 1) return;
  panel->Fill(BuildLanguageSettingsState(*settings, languageIndex));
}

void ShowMenuOptionsIn(QWidget& window, const MenuOptionsState& state) {
  if (auto* panel = window.findChild<MenuOptionsPanel*>("panel_menuoptions")) panel->Fill(state);
}

void ShowProjectOptionsIn(QWidget& window, const ProjectOptionsState& state) {
  if (auto* panel = window.findChild<ProjectOptionsPanel*>("panel_projectoptions")) panel->Fill(state);
  if (auto* panel = window.findChild<FaviconPanel*>("panel_favicon")) panel->Fill(state);
}

int PageHeaderItemIn(const QWidget& window) {
  const auto* combo = window.findChild<QComboBox*>("cmb_pageheaders");
  // Also -1 when the list is there but nothing is selected.
  return combo ? combo->currentIndex() : -1;
}

void UpdateTreeActionsIn(QWidget& window) {
  const TWebIni* settings = WebIni();
  TWeb_Tree* tree = MainWebTree();
  if (!settings || !tree) return;
  TreeActionsInput input;
  Dataset& pages = dm().tabWeb;
  // Without a current record the page type keeps the default of TreeActionsInput.
  if (pages.Active() && !pages.IsEmpty()) input.pageType = pages.FieldByName("W_PAGETYPE").AsInteger();
  if (const PageTreeNode* node = tree->View().Selected()) input.node = {true, node->Level(), node->image};
  input.languageCount = settings->GetLanguageCount();
  input.mysqlEnabled = settings->MYSQL_ENABLED;
  // Both flags are read from the window's own actions before ApplyActionStates runs, so they
  // describe the state before this update.
  input.archived = ActionFlag(window, "action_archivepage", &QAction::isChecked);
  input.duplicateLanguageVisible = ActionFlag(window, "act_web_sub_duplicateLanguage", &QAction::isVisible);
  ApplyActionStates(window, TreeActionStates(input));
}

}  // namespace vlm
