// Hiding a page in the menu and refreshing what shows a page's menu state.
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/paths/safe_path.h"
#include "platform/dataset/dataset.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/tree/menu_update.h"
#include "site/core/pages/page_record_flags.h"
#include "site/core/table/page_table_events.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"
#include "site/core/operations/web_module.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

// Tree images of pages that are hidden now: showing one makes it visible.
bool ShowsHiddenPage(int image) {
  // An image number outside this list counts as a visible page.
  for (int hidden : {8, 10, 12, 14, 16, 18, 20, 28, 30, 32, 34, 52, 54, 56, 59})
    if (image == hidden) return true;
  return false;
}

}  // namespace

// Switches the current page between hidden and shown in the menu, stores that, and then refreshes
// icon and menus. Does nothing without settings or on a closed or empty table.
void TWeb_Module::ToggleMenuVisibility() {
  if (!WebIni() || !pageTable->Active() || pageTable->IsEmpty()) return;
  Dataset& page = *pageTable;
  TWebIni& settings = *WebIni();
  TWeb_Tree* tree = MainWebTree();
  PageTreeNode* selected = tree ? tree->View().Selected() : nullptr;
  // The selected node's image goes first: if it shows a hidden page, the page becomes visible
  // whatever the record says. Otherwise the stored flag is reversed.
  const bool hidden = selected && ShowsHiddenPage(selected->image) ? false : !IsPageHiddenInMenu(page);

  if (page.FieldByName("W_PAGETYPE").AsInteger() == page_type::kIntro) {
    // The name is appended to the web folder and the result deleted, so it must be a single file
    // name and not a path.
    if (hidden && IsSingleEntryName(settings.DEFAULINDEXNAME))
      DeleteFiles(settings.ProjectFolder() + "web/" + settings.DEFAULINDEXNAME);
    settings.INDEX_DISABLED = hidden;
  }
  // A record already being edited is not put into edit mode again; its pending changes are stored
  // by the same Post.
  if (page.State() == DatasetState::Browse) page.Edit();
  page.FieldByName("W_NOTINMENU").SetBoolean(hidden);
  if (!hidden && IsPageArchived(page) && selected) selected->selectedImage = selected->image;
  if (page.HasField("W_SHOWMENU")) page.FieldByName("W_SHOWMENU").SetBoolean(true);
  page.Post();

  RefreshPageState(hidden);
  ShowPageFlags(page);
}

// Brings the icon, the change marks and the menus in line with the given state. The icon function
// takes "visible", hence the negation.
void TWeb_Module::RefreshPageState(bool hiddenInMenu) {
  Dataset& page = *pageTable;
  TWebIni* settings = WebIni();
  TWeb_Tree* tree = MainWebTree();
  const int pageId = page.FieldByName("W_ID").AsInteger();
  const int pageType = page.FieldByName("W_PAGETYPE").AsInteger();
  const int menuLevel = page.FieldByName("W_MENULEVEL").AsInteger();
  auto protectedField = page.FindField("W_PROTECT");
  const bool isProtected = protectedField && protectedField->AsBoolean();
  if (tree) {
    tree->SetPageIcon(pageId, GetPageTypeIcon(pageType, !hiddenInMenu, isProtected), IsPageArchived(page));
    if (pageType != page_type::kIntro && (menuLevel == 1 || menuLevel == 2 || tree->SelectedHasChildren()))
      tree->MarkFamilyChanged(pageId);
  }
  // Without settings the tree has still been updated; only the menu update is dropped.
  if (!settings) return;
  settings->RequestMenuRefresh();
  vlm::RequestMenuUpdate(tree ? tree->LanguageKey : std::string(), *settings, true, menuLevel == 1);
}

}  // namespace vlm
