/*
 * Turns a table of names, captions, keys and handlers into actions on the main window, and lists
 * action names in pop-up order. A triggered action calls its row's handler with the window, and
 * the handler passes the request on to the page commands, the ribbon services or the tree view.
 * The actions are found again by object name, so a name must read the same in the table, in the
 * pop-up list and in the handlers that look up their own action.
 */
#include "shell/gui/ribbon/page_tree_actions.h"

#include <QAction>

#include "shell/core/ribbon/page_commands.h"
#include "shell/core/ribbon/ribbon_context.h"
#include "shell/core/ribbon/ribbon_services.h"
#include "shell/gui/ribbon/shown_language.h"
#include "shell/gui/window/main_window.h"
#include "site/core/ports/build_services.h"
#include "site/core/project/program_state.h"
#include "site/core/table/page_cursor.h"
#include "site/gui/page_tree_view.h"

namespace vlm {
namespace {

// The check mark as it was before the click decides (the action has toggled it).
void ToggleUsedPage(MainWindow& window, LanguagePageUse use, const char* objectName) {
  // Qt flips a checkable action before it emits triggered: a click on an unchecked item reads true
  // here and passes false, the state before the click.
  QAction* action = window.findChild<QAction*>(objectName);
  if (action) ToggleLanguagePageUse(use, ShownLanguageOf(window), !action->isChecked());
}

// The handlers are captureless lambdas, which convert to plain function pointers; what they need
// of the window comes in as the argument.
struct TreeActionRow {
  const char* objectName;
  const char* caption;
  const char* shortcut;
  void (*run)(MainWindow&);
};

const TreeActionRow kRows[] = {
    {"act_web_sub_add_normal_page", "Add Blank Page", "", [](MainWindow&) { AddBlankPage(false); }},
    {"act_web_sub_addSubpage", "Add Subpage", "", [](MainWindow&) { AddBlankPage(true); }},
    {"act_web_sub_add_Category", "Add Menu", "", [](MainWindow&) { AddMenuToTree(); }},
    {"act_adddetailpage", "Add View", "", [](MainWindow&) { AddView(); }},
    {"act_addexternallink", "Add External Link", "", [](MainWindow&) { AddExternalLink(); }},
    {"act_web_sub_add_language", "Add Language", "", [](MainWindow&) { AddLanguageToTree(); }},
    {"action_file_duplica", "Duplicate Page", "Ctrl+Alt+D", [](MainWindow&) { DuplicateCurrentPage(); }},
    {"act_web_sub_duplicateLanguage", "Duplicate Language", "", [](MainWindow&) { DuplicateSelectedLanguage(); }},
    {"action_file_delete", "Delete Page", "Ctrl+Del", [](MainWindow&) { DeleteSelected(false); }},
    {"action_advanceddelete", "Advanced Delete", "Shift+Del", [](MainWindow&) { DeleteSelected(true); }},
    {"act_web_sub_rename", "Rename", "",
     [](MainWindow& w) {
       if (auto* view = w.findChild<PageTreeView*>("PageTreeView")) view->edit(view->currentIndex());
     }},
    {"actSearchProject", "Search Current Project", "Ctrl+F",
     [](MainWindow&) {
       if (!RibbonProjectBound()) return;
       // An edit still open in the page table is posted before the search opens.
       PostIfEditing(CurrentPageTable());
       ribbonServices().ShowSiteSearch();
     }},
    {"actUseAsSearch", "Use Page as Search Template", "",
     [](MainWindow& w) { ToggleUsedPage(w, LanguagePageUse::kSearch, "actUseAsSearch"); }},
    {"actUseAsError", "Use Page as Error template", "",
     [](MainWindow& w) { ToggleUsedPage(w, LanguagePageUse::kError, "actUseAsError"); }},
    {"actUseAsProfile", "Use Page as User Profile Template", "",
     [](MainWindow& w) { ToggleUsedPage(w, LanguagePageUse::kProfile, "actUseAsProfile"); }},
    {"actReplace", "Replace", "Ctrl+H",
     [](MainWindow&) {
       // Replace also asks for the kProjectBound state, which the search above does not.
       if (AppState() != kProjectBound || !RibbonProjectBound()) return;
       PostIfEditing(CurrentPageTable());
       ribbonServices().ShowReplaceDialog();
     }},
};

}  // namespace

void CreatePageTreeActions(MainWindow& window) {
  for (const TreeActionRow& row : kRows) {
    // A name the window already has keeps its action; the row's key and handler are then not
    // attached to it.
    if (window.findChild<QAction*>(row.objectName)) continue;
    auto* action = new QAction(row.caption, &window);
    action->setObjectName(row.objectName);
    if (*row.shortcut) {
      action->setShortcut(QKeySequence(row.shortcut));
      action->setShortcutContext(Qt::WindowShortcut);
    }
    QObject::connect(action, &QAction::triggered, &window, [&window, run = row.run] { run(window); });
    // Adding the action to the window lets its key work without a menu or button showing it.
    window.addAction(action);
  }
  if (auto* addPage = window.findChild<QAction*>("action_file_add")) addPage->setShortcut(QKeySequence("Ctrl+N"));
  // The results are used unchecked, so this must follow the loop and the three rows must stay in
  // the table.
  for (const char* name : {"actUseAsSearch", "actUseAsError", "actUseAsProfile"})
    window.findChild<QAction*>(name)->setCheckable(true);
  // The tree panel folds away and comes back at its usual width.
  auto* explorer = new QAction("Minimize/Maximize Explorer panel", &window);
  explorer->setObjectName("actToggleExplorer");
  QObject::connect(explorer, &QAction::triggered, &window, [&window] {
    // A tree 260 wide folds to 0 and comes back at 194, not at 260.
    window.SetTreeWidth(window.TreeWidth() > 0 ? 0 : 194);
    buildServices().UpdateEditorLayout();
  });
  window.addAction(explorer);
}

// act_hiddeninmenu is not among the rows above; the pop-up leaves out a name that has no action on
// the window.
QStringList PageTreePopupActionNames() {
  return {"act_web_sub_add_normal_page",
          "act_web_sub_addSubpage",
          "act_web_sub_add_Category",
          "act_adddetailpage",
          "act_addexternallink",
          "act_web_sub_add_language",
          "act_web_sub_rename",
          "",
          "action_file_duplica",
          "act_web_sub_duplicateLanguage",
          "act_hiddeninmenu",
          "",
          "actUseAsSearch",
          "actUseAsError",
          "actUseAsProfile",
          "",
          "action_file_delete",
          "action_advanceddelete",
          "",
          "actToggleExplorer"};
}

}  // namespace vlm
