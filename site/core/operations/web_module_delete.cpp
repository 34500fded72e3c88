// Deleting pages and menus with their records, tree nodes, files and settings.
#include <string>
#include <vector>

#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/ports/prompter.h"
#include "foundation/core/text/search/text_replace.h"
#include "platform/dataset/busy_mark.h"
#include "platform/dataset/dataset.h"
#include "site/core/backup/backup.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/table/page_cursor.h"
#include "site/core/pages/page_record_flags.h"
#include "site/core/ports/page_services.h"
#include "site/core/ports/page_settings_store.h"
#include "site/core/pages/page_types.h"
#include "site/core/project/addresses/project_paths.h"
#include "site/core/table/tdm.h"
#include "site/core/settings/web_ini.h"
#include "site/core/operations/web_module.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

bool HasScriptFile(int pageType) { return IsAdminControlledPageType(pageType); }

// Whether the node is still part of the tree (it may have gone with its menu).
bool InTree(const PageTree& tree, const PageTreeNode* node) { return node && tree.AbsoluteIndex(node) >= 0; }

// Skipped when the folder is not there, so callers may name folders that a project does not have.
void DeleteMatching(const std::string& folder, const std::string& mask) {
  if (IsRealFolder(folder)) CleanFolder(folder, mask);
}

}  // namespace

// Removes one page for good: its tree node, its image files, its generated file and its record. It
// works on the shared table by id, so the caller need not make the page current, but the cursor
// may stand on another record afterwards.
void DeletePageRecord(int pageId) {
  Dataset& pages = dm().tabWeb;
  TWebIni* settings = WebIni();
  if (TWeb_Tree* tree = MainWebTree()) tree->DeleteNodeById(pageId);
  const std::string id = std::to_string(pageId);
  if (settings) {
    // The underscore ends the number: page 12 matches "12_a.jpg" but not "123_a.jpg".
    DeleteMatching(settings->ProjectFolder() + "images/", id + "_*.*");
    DeleteMatching(settings->ProjectFolder() + "web/extimages/", id + "_*_FW.*");
  }
  // Calls nest, for example when DeleteLanguage already holds the mark. Only a call that found the
  // table idle clears the mark again; otherwise the outer operation would lose it halfway.
  const bool wasBusy = !IsDataSetIdle(pages);
  SetDataSetBusy(pages);
  // Only the record that carries the id: a failed look-up leaves another
  // page current, whose files must stay.
  if (LocatePage(pages, pageId)) {
    if (settings) {
      // Folder and file name come from the record, so they must be read before pages.Delete().
      const std::string web = settings->ProjectFolder() + "web/" + GetPageFolder(pages, false);
      const std::string file = GetPageFileName(pages, &dm().tabWeb_clone, false);
      // With an empty name the path would be the bare web folder, hence the test before each
      // delete.
      if (!file.empty()) DeleteFiles(web + file);
      if (!file.empty() && PathExists(web + "i_" + file)) DeleteFiles(web + "i_" + file);
    }
    pages.Delete();
  }
  if (settings) {
    settings->LOGIN_FORMS = ReplaceAll(settings->LOGIN_FORMS, id + "@0|", "");
    settings->LANG_LOGIN_FORMS = ReplaceAll(settings->LANG_LOGIN_FORMS, id + "@0|", "");
  }
  if (!wasBusy) ClearDataSetBusy(pages);
}

// Removes the files that belong to a page outside its record. Names, type and id come in as
// arguments because DeletePage collects them before the record can go; nothing here reads the page
// table.
void TWeb_Module::DeletePageFiles(const std::string& folder, const std::string& fileName, int pageType, int pageId,
                                  const std::string& linkFileName, const std::string& scriptFolder) {
  TWebIni* settings = WebIni();
  if (!settings) return;
  const std::string project = settings->ProjectFolder();
  const std::string web = project + "web/" + folder;
  const std::string id = std::to_string(pageId);
  if (!fileName.empty()) DeleteFiles(web + fileName);
  // For page 12 these are "12_*.dat", "12-*.*", "12_*.*" and "H_*_12.*", all in the page's own web
  // folder.
  for (const std::string& mask : {id + "_*.dat", id + "-*.*", id + "_*.*", "H_*_" + id + ".*"})
    DeleteMatching(web, mask);
  if (!fileName.empty()) DeleteFiles(project + "tempdoc/" + folder + fileName);
  if (IsRealFolder(project + "images/" + id)) DeleteFolder(project + "images/" + id + "/", true, true);
  if (HasScriptFile(pageType) && !linkFileName.empty()) DeleteFiles(project + "web/" + scriptFolder + linkFileName);
  const std::string parent = ParentFolderOf(project);
  // A project can have backups under the configured folder and under the program's own one, so
  // both are searched. For page 12 the mask "12.rvf*" takes "12.rvf" and the same name with more
  // characters behind it.
  for (const std::string& root : {BackupRootOf(settings->BACKUPDIR), ProgramBackupFolder()})
    DeleteMatching(ProjectBackupFolder(root, settings->ProjectName(), parent), id + ".rvf*");
}

// Deletes the current record of pageTable with the pages below it. Returns false only without a
// tree or when the first question is declined; keeping a child still gives true. A silent call
// asks nothing and leaves out renumbering, menu rebuilding and selection, so its caller has to do
// that work.
bool TWeb_Module::DeletePage(bool silent) {
  if (!MainWebTree()) return false;
  Dataset& pages = *pageTable;
  TWeb_Tree& tree = *MainWebTree();
  PageTree& view = tree.View();
  Dataset* lookup = &dm().tabWeb_clone;
  // All these values describe the current record and are needed after it may be gone, so they are
  // taken up front.
  const std::string fileName = GetPageFileName(pages, lookup, false);
  const std::string folder = GetPageFolder(pages, false);
  const std::string linkFileName = GetPageLinkFileName(pages, lookup);
  const std::string scriptFolder = GetPageScriptFolder(pages, false);
  const int pageType = pages.FieldByName("W_PAGETYPE").AsInteger();
  const std::string menuName = DecodePageText(pages.FieldByName("W_MENUNAME").AsString(), -1);
  const std::string language = pages.FieldByName("W_LANGUAGE").AsString();
  if (!silent && !AskYesNo("Are you sure you want to delete page: [" + menuName + "]?")) return false;

  mainWindowPort().SetBusyCursor(true);
  pages.DisableControls();
  const int pageId = pages.FieldByName("W_ID").AsInteger();
  const bool inMenu = IsPageInMenu(pages);
  PageTreeNode* node = tree.FindNodeById(pageId);
  // Has to happen while the node is still in the tree.
  if (node && node->Level() == 3) tree.MarkFamilyChanged(pageId);
  PageTreeNode* selectAfter = nullptr;
  PageTreeNode* selectParent = nullptr;
  if (node) {
    // Choose the later selection now, while the node's position is known. The third child (index
    // 2) hands over to the sibling at index 1; a first child (index 0) hands over to its parent,
    // which is null for a root node.
    const int index = node->IndexInParent();
    if (index > 0)
      selectAfter = node->parent ? node->parent->children[index - 1].get() : view.Roots()[index - 1].get();
    else
      selectParent = node->parent;
  }

  bool childKept = false;
  if (node) {
    // Work on copied ids: DeletePageRecord takes nodes out of the tree, which would upset a walk
    // over node->children itself.
    std::vector<int> children;
    for (const auto& child : node->children) children.push_back(child->tag);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      PageTreeNode* child = tree.FindNodeById(*it);
      if (!child) continue;
      // Detail pages go with their parent without a question of their own.
      if (tree_image::IsDetailImage(child->image)) {
        DeletePageRecord(*it);
        continue;
      }
      if (!silent && !AskYesNo("Are you sure you want to delete " + itemNoun + " <" + child->text + ">?")) {
        childKept = true;
        continue;
      }
      std::vector<int> grandChildren;
      // One answer covers the child and its own children. The grandchildren are deleted first,
      // from a copied id list for the same reason as above.
      for (const auto& grandChild : child->children) grandChildren.push_back(grandChild->tag);
      for (int grandChild : grandChildren) DeletePageRecord(grandChild);
      DeletePageRecord(*it);
    }
  }
  // If the user kept a child, the node still has children and the page's record stays, so that the
  // child keeps its parent. A page without a tree node is deleted by its id.
  if (!node || !node->HasChildren()) DeletePageRecord(pageId);

  // Move the selection off a menu that has just become empty: to the next node, else the one
  // before it, else its parent.
  if (PageTreeNode* selected = view.Selected();
      selected && selected->Level() == 1 && selected->image == tree_image::kMenu && !selected->HasChildren()) {
    PageTreeNode* next = view.Next(selected);
    const int index = view.AbsoluteIndex(selected);
    PageTreeNode* neighbour = next ? next : (index > 0 ? view.NodeAt(index - 1) : selected->parent);
    if (neighbour) view.Select(neighbour);
  }

  const bool followUp = !IsBlogEntryType(pageType) && !silent;
  TWebIni* settings = WebIni();
  if (followUp) {
    tree.RenumberPages();
    if (settings) settings->RequestMenuRefresh();
    // A kept child calls for a full build; otherwise the menus of this language are enough, and
    // only if the page was in the menu.
    if (childKept)
      BuildSite({});
    else if (inMenu)
      pageGenerationServices().RebuildLanguageMenus(language, true, false);
  }
  DeletePageFiles(folder, fileName, pageType, pageId, linkFileName, scriptFolder);
  pageSettingsStore().DeletePageSettings(pageId);
  pages.EnableControls();
  mainWindowPort().SetBusyCursor(false);
  if (followUp) {
    if (settings) pageGenerationServices().WriteSiteIndexFiles(settings->ProjectFolder());
    if (InTree(view, selectAfter)) {
      view.Select(selectAfter);
    } else if (InTree(view, selectParent)) {
      // The parent's last child is looked up only now, after the deletions, so it is a node that
      // still exists.
      view.Select(selectParent->HasChildren() ? selectParent->children.back().get() : selectParent);
    }
  }
  return true;
}

// Deletes the pages under the selected menu, last one first, through silent DeletePage calls.
void TWeb_Module::DeleteSelectedMenu() {
  if (!MainWebTree()) return;
  Dataset& pages = *pageTable;
  TWeb_Tree& tree = *MainWebTree();
  PageTreeNode* menu = tree.View().Selected();
  if (!menu) return;
  // Ids rather than node pointers, since every DeletePage changes the tree under the menu.
  std::vector<int> children;
  for (auto it = menu->children.rbegin(); it != menu->children.rend(); ++it) children.push_back((*it)->tag);
  for (int pageId : children) {
    // DeletePage acts on the current record, so an id that cannot be located must be skipped or
    // another page would be deleted.
    if (!LocatePage(pages, pageId)) continue;
    tree.SelectPageById(pageId);
    DeletePage(true);
  }
  // The silent calls left these steps out; doing them once here saves a rebuild per page.
  tree.RenumberPages();
  if (TWebIni* settings = WebIni()) settings->RequestMenuRefresh();
  BuildSite({});
  if (TWebIni* settings = WebIni()) pageGenerationServices().WriteSiteIndexFiles(settings->ProjectFolder());
}

}  // namespace vlm
