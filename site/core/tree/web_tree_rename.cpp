// In-place rename of menus, pages and languages in the page tree.
#include <filesystem>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "platform/codepage/codepage.h"
#include "platform/dataset/busy_mark.h"
#include "platform/dataset/dataset.h"
#include "site/core/ports/build_services.h"
#include "site/core/ports/editing_services.h"
#include "site/core/ports/operations_module_port.h"
#include "site/core/pages/page_charset.h"
#include "site/core/table/page_cursor.h"
#include "site/core/ports/page_services.h"
#include "site/core/project/program_state.h"
#include "site/core/project/addresses/site_paths.h"
#include "site/core/table/tdm.h"
#include "site/core/settings/web_ini.h"
#include "site/core/tree/web_tree.h"
#include "site/core/tree/web_tree_edit_steps.h"

namespace vlm {
namespace {

using namespace tree_edit;

// Languages, hidden pages, sub-records and entries are not in the menus.
bool LeavesMenusAlone(int image) {
  // Of the ordinary page icons 9 to 16 only the even ones are listed: renaming a page with image 9
  // refreshes the menus, one with image 10 does not.
  for (int quiet : {4, 10, 12, 14, 16, 21, 22, 23, 24, 53, 54, 59})
    if (image == quiet) return true;
  return false;
}

// The names as the build names the folder: stored, as GetLanguageName gives them.
void RenameMenuFolder(const std::string& oldName, const std::string& newName) {
  const std::string from = GetMenuTempFolder(oldName), to = GetMenuTempFolder(newName);
  // An existing target is left alone, so two languages' folders are never merged here.
  if (from.empty() || to.empty() || from == to || !IsRealFolder(from) || PathExists(to)) return;
  std::error_code ec;
  // The error_code overload reports a failed rename without throwing, so the language rename that
  // called this goes on.
  std::filesystem::rename(from, to, ec);
}

}  // namespace

// TreeEdited depends on the null test here, as it reads the node's text right after it.
bool TWeb_Tree::TreeEditing(const PageTreeNode* node) { return node && node->image != tree_image::kFooter; }

// Writes one column in the node's record and, with children set, in the whole subtree. A node
// without a positive tag is passed over, but its children are still visited.
void TWeb_Tree::RenameRecords(const PageTreeNode* node, const char* column, const std::string& text, bool children) {
  if (!node) return;
  Dataset& pages = dm().tabWeb;
  if (node->tag > 0 && LocatePage(pages, node->tag)) {
    const std::string stored = EncodePageText(text, -1);
    pages.Edit();
    // Read before the column is overwritten, because the followers are compared with it: when
    // "News" is renamed, a W_MENUTITLE of "News" takes the new name and one of "Latest news"
    // stays.
    const std::string old = pages.FieldByName(column).AsString();
    pages.FieldByName(column).SetString(stored);
    if (std::string(column) == "W_MENUNAME") {
      // Titles that were never changed follow the name.
      for (const char* follower : {"W_WAPPAGE", "W_MENUTITLE", "W_NAME"})
        if (auto field = pages.FindField(follower); field && field->AsString() == old) field->SetString(stored);
    }
    pages.Post();
  }
  if (children)
    for (const auto& child : node->children) RenameRecords(child.get(), column, text, true);
}

// Carries a new name from the tree into whatever stores it, chosen by level: a menu's pages at
// level 1, the page's record from level 2 on, the language list and all its pages at level 0. The
// node keeps its old text until that is done, then the menus are refreshed if the icon calls for
// it.
void TWeb_Tree::TreeEdited(PageTreeNode* node, const std::string& text) {
  if (AppState() != kProjectBound || !TreeEditing(node) || text == node->text) return;
  Dataset& pages = dm().tabWeb;
  TWebIni* settings = WebIni();
  // The steps below move the table to other records; this id brings it back at the end. Zero means
  // there was no current record to return to.
  const int currentId = pages.Active() && !pages.IsEmpty() ? pages.FieldByName("W_ID").AsInteger() : 0;
  if (settings) DeleteFiles(settings->ProjectFolder() + "sitemap.ini");
  const std::string old = node->text;
  const int level = node->Level();
  const bool wasBusy = !IsDataSetIdle(pages);
  SetDataSetBusy(pages);
  bool subpagesChanged = false;

  if (level == 1 && node->image == tree_image::kMenu) {
    for (const auto& page : node->children) {
      // The id is asked for while the record still holds the old menu name.
      DeleteMenuButtonImages(pageGenerationServices().GetMenuItemId(page->tag));
      // The whole menu: records below subpages keep their menu too.
      RenameRecords(page.get(), "W_CATEGORY", text, true);
    }
    editingServices().RenameCategoryBanner(GetLanguageNameOf(node), old, text, text);
  } else if (level >= 2) {
    RenameRecords(node, "W_MENUNAME", text, false);
    // A page with subpages marks itself and them; a subpage marks its page and siblings as well.
    // Either way the menu update requested below is told so.
    if (level == 2 && node->HasChildren()) {
      MarkSubtreeChanged(node->tag);
      subpagesChanged = true;
    } else if (level == 3) {
      MarkFamilyChanged(node->tag);
      subpagesChanged = true;
    }
  } else if (level == 0 && node->image == tree_image::kLanguage && settings) {
    // Taken while the old name is still in the list, which gives its stored form.
    const std::string oldStored = settings->StoredLanguageName(old);
    // Positions count from 1. If the old name is not in the list, the list and the menu folder
    // stay as they are, while the records and the tree still take the new name.
    const int position = settings->GetLanguageIndex(codepage::Utf8ToUtf16(old));
    if (position > 0) {
      settings->RenameLanguage(position, codepage::Utf8ToUtf16(text));
      settings->TrySaveSettings();
      DeleteFiles(settings->ProjectFolder() + "web/i.html");
    }
    // The charset is looked up by language name, so this has to follow RenameLanguage: before it,
    // the list would not know the new name.
    const std::string stored = EncodeForLanguage(text, text);
    for (const auto& menu : node->children)
      if (menu->image != tree_image::kFooter)
        for (const auto& page : menu->children) SetFieldOnSubtree(page.get(), "W_LANGUAGE", stored);
    settings->REFRESHALL = true;
    if (position > 0) RenameMenuFolder(oldStored, settings->StoredLanguageName(text));
    buildServices().ReloadBrowsePage();
  }
  node->text = text;
  view_.Changed();
  if (!wasBusy) ClearDataSetBusy(pages);

  if (!LeavesMenusAlone(node->image) && settings) {
    settings->RequestMenuRefresh();
    // At level 1 the id is formed from the new name. Level 3 pages have button pictures to drop
    // only when SUBSUBINMENU is set.
    if (level == 1)
      DeleteMenuButtonImages(pageGenerationServices().GetCategoryMenuId(GetLanguageNameOf(node), text, ""));
    else if (level == 2 || (level == 3 && settings->SUBSUBINMENU))
      DeleteMenuButtonImages(pageGenerationServices().GetMenuItemId(node->tag));
    pageGenerationServices().WriteSiteIndexFiles(settings->ProjectFolder());
    operationsModulePort().RequestMenuUpdate(LanguageKey, subpagesChanged);
  }
  if (currentId > 0) LocatePage(pages, currentId);
}

}  // namespace vlm
