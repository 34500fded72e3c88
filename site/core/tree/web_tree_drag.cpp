// Drag and drop in the page tree: which nodes move where, and the records
// that follow them.
#include "foundation/core/ports/name_prompter.h"
#include "platform/codepage/codepage.h"
#include "platform/dataset/busy_mark.h"
#include "platform/dataset/dataset.h"
#include "site/core/ports/build_services.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/ports/operations_module_port.h"
#include "site/core/table/page_cursor.h"
#include "site/core/pages/page_record_flags.h"
#include "site/core/ports/page_services.h"
#include "site/core/project/program_state.h"
#include "site/core/table/tdm.h"
#include "site/core/settings/vlm_ini.h"
#include "site/core/settings/web_ini.h"
#include "site/core/tree/web_tree.h"
#include "site/core/tree/web_tree_edit_steps.h"

namespace vlm {
namespace {

using namespace tree_edit;

// Moves the table's cursor to the page and leaves it there, which is why drop locates the dragged
// page again afterwards. An id that is not found changes nothing.
void SetMenuLevel(int pageId, int level) {
  Dataset& pages = dm().tabWeb;
  if (!LocatePage(pages, pageId)) return;
  pages.Edit();
  pages.FieldByName("W_MENULEVEL").SetInteger(level);
  pages.Post();
}

// Climbs to the wanted level: for level 1, a level 3 subpage gives its menu. A node already above
// that level gives nullptr.
const PageTreeNode* LevelAncestor(const PageTreeNode* node, int level) {
  while (node && node->Level() > level) node = node->parent;
  return node && node->Level() == level ? node : nullptr;
}

void RemoveIfEmptyMenu(PageTree& view, PageTreeNode* node) {
  if (node && node->image == tree_image::kMenu && !node->HasChildren()) view.Remove(node);
}

}  // namespace

void TWeb_Tree::TreeMouseDown() {
  if (mainWindowPort().UploadRunning() || ProjectStage() == kStageUploading) return;
  Dataset& pages = dm().tabWeb;
  const PageTreeNode* selected = view_.Selected();
  if (!selected || !pages.Active() || pages.IsEmpty()) return;
  const bool editing = IsEditing(pages);
  // An edit of some other page than the selected one is left open.
  if (editing && pages.FieldByName("W_ID").AsInteger() == selected->tag) {
    pages.Post();
    buildServices().ShowCurrentBrowsePage();
  }
}

bool TWeb_Tree::CanDrag(const PageTreeNode* node) {
  if (!node || node->Level() >= 4) return false;
  const int image = node->image;
  return image != tree_image::kFooter && image != tree_image::kIntroInMenu && image != tree_image::kIntroHidden &&
         !tree_image::IsDetailImage(image);
}

bool TWeb_Tree::canDrop(const PageTreeNode* dragged, const PageTreeNode* target, bool ctrl) const {
  if (AppState() != kProjectBound || !CanDrag(dragged) || !target) return false;
  // Never into itself: the node would leave the tree.
  if (IsWithin(target, dragged)) return false;
  const int level = dragged->Level();
  // Languages are reordered among themselves, so the target must be another language's root.
  if (level == 0)
    return dragged->image == tree_image::kLanguage && target->image == tree_image::kLanguage &&
           target->text != dragged->text;
  if (GetNodeMenuLevel(target) == 2) return false;
  // A language directly takes menus; a page has to be dropped on a menu or on another page.
  if (target->image == tree_image::kLanguage) return level == 1 && dragged->image == tree_image::kMenu;
  if (target->image == tree_image::kFooter || target->image == tree_image::kIntroInMenu ||
      target->image == tree_image::kIntroHidden)
    return false;
  // Ctrl asks for a subpage, so the target must be an ordinary page; a splitter is let through
  // too, but drop then places the node before it.
  if (ctrl && !IsOrdinaryPageImage(target->image) && target->image != tree_image::kMenuSplitter) return false;
  return level < 3 || (level == 3 && target->Level() != 0);
}

void TWeb_Tree::SetFieldOnSubtree(const PageTreeNode* node, const char* column, const std::string& value) {
  if (!node) return;
  Dataset& pages = dm().tabWeb;
  // Language and menu nodes carry -1 and have no record to write, yet their children are still
  // visited. The value is stored as given, so callers encode it first.
  if (node->tag > 0 && LocatePage(pages, node->tag)) {
    pages.Edit();
    pages.FieldByName(column).SetString(value);
    pages.Post();
  }
  for (const auto& child : node->children) SetFieldOnSubtree(child.get(), column, value);
}

// Works in a fixed order: settle the target, write the changed language, menu and level into the
// records, move the node, then renumber and refresh. Names and families are read from the tree
// before the move, because afterwards the old parents can no longer be reached from the node.
void TWeb_Tree::drop(PageTreeNode* dragged, PageTreeNode* target, bool ctrl) {
  if (AppState() != kProjectBound || !dragged) return;
  const bool nowhere = target == nullptr;
  if (!nowhere && !canDrop(dragged, target, ctrl)) return;
  // A drop on the empty part aims at the last node in pre-order. canDrop is passed over for it,
  // since it refuses a null target.
  if (nowhere) {
    const auto nodes = view_.Nodes();
    target = nodes.empty() ? nullptr : nodes.back();
  }
  // A root stands for its first child, which gives menus a neighbour at their own level. For a
  // dragged language, LevelAncestor climbs back to the root below.
  if (target && target->Level() == 0 && target->HasChildren()) target = target->FirstChild();
  if (!target) return;
  // Checked again because the target may have been replaced, and because a drop on the empty part
  // skipped canDrop.
  if (IsWithin(target, dragged)) return;
  Dataset& pages = dm().tabWeb;
  TWebIni* settings = WebIni();
  const int draggedId = dragged->tag;
  const int draggedLevel = dragged->Level();
  bool subpagesChanged = false;
  // Marked while the subpage still sits under its old parent.
  if (draggedLevel == 3) {
    MarkFamilyChanged(draggedId);
    subpagesChanged = true;
  }

  if (draggedLevel == 1) {
    // A page stands for its menu: a menu dropped on a subpage of menu B lands before B.
    const PageTreeNode* menu = LevelAncestor(target, 1);
    PageTreeNode* place = menu ? const_cast<PageTreeNode*>(menu) : target;
    const std::string language = GetLanguageNameOf(place);
    if (!language.empty() && language != GetLanguageNameOf(dragged)) {
      // Every record of the menu moves, subpages and sub-records included.
      const std::string stored = EncodeForLanguage(language, language);
      for (const auto& page : dragged->children) SetFieldOnSubtree(page.get(), "W_LANGUAGE", stored);
    }
    // Beside a footer or on the empty part the menu goes last; otherwise it goes before the menu
    // it was dropped on.
    if (nowhere || place->image == tree_image::kFooter)
      view_.Move(dragged, place->parent, nullptr);
    else
      view_.Move(dragged, place->parent, place);
  } else if (draggedLevel == 0) {
    PageTreeNode* language = const_cast<PageTreeNode*>(LevelAncestor(target, 0));
    if (!language || language == dragged) return;
    if (settings) {
      // The language order is kept in the settings as well as in the tree, so both get the same
      // move.
      settings->MoveLanguage(codepage::Utf8ToUtf16(dragged->text), codepage::Utf8ToUtf16(language->text));
      settings->REFRESHALL = true;
    }
    view_.Move(dragged, nullptr, language);
    view_.SetExpanded(dragged, true);
  } else {
    // Kept from before the move, so that a menu emptied by it can be removed at the end.
    PageTreeNode* oldParent = dragged->parent;
    bool emptyMenu = false;
    // A menu with pages is replaced by its first page, so the dragged page lands before that one
    // and becomes the first.
    if (target->Level() == 1 && target->image == tree_image::kMenu) {
      if (target->HasChildren()) {
        PageTreeNode* first = target->FirstChild();
        // A subpage dropped on its own menu, whose first page is its parent, leaves that parent
        // and gets level 0 here. The level step further down asks for a target without children,
        // and this parent still holds the dragged page.
        if (draggedLevel == 3 && first == dragged->parent) {
          SetMenuLevel(draggedId, 0);
          if (first->children.size() == 1) SetMenuLevel(first->tag, 0);
        }
        target = first;
      } else {
        // There is no page to go before, so the node is later moved under the menu itself.
        emptyMenu = true;
      }
    }
    const int targetLevel = target->Level();
    if (targetLevel == 2 && ctrl) {
      MarkSubtreeChanged(target->tag);
      subpagesChanged = true;
    } else if (targetLevel == 3) {
      MarkFamilyChanged(target->tag);
      subpagesChanged = true;
    }
    // Both names come from the target's ancestors and are compared with the dragged node's still
    // unchanged ones, so records are rewritten just where a name differs.
    const std::string targetMenu = GetMenuNameOf(target);
    const std::string targetLanguage = GetLanguageNameOf(target);
    if (targetMenu != GetMenuNameOf(dragged))
      SetFieldOnSubtree(dragged, "W_CATEGORY", EncodeForLanguage(targetMenu, targetLanguage));
    if (targetLanguage != GetLanguageNameOf(dragged))
      SetFieldOnSubtree(dragged, "W_LANGUAGE", EncodeForLanguage(targetLanguage, targetLanguage));

    // With Ctrl on a level 2 page the node goes below it; in the other cases it goes beside the
    // target.
    const bool asSubpage = ctrl && targetLevel == 2 && IsOrdinaryPageImage(target->image);
    // The levels match GetNodeMenuLevel: 1 for a subpage, 0 for a page directly in a menu. A move
    // among the same parent's subpages needs no write.
    if (targetLevel == 3 && target->parent != dragged->parent)
      SetMenuLevel(draggedId, 1);
    else if (asSubpage)
      SetMenuLevel(draggedId, 1);
    else if (draggedLevel == 3 && targetLevel == 2 && !target->HasChildren())
      SetMenuLevel(draggedId, 0);

    if (emptyMenu)
      view_.Move(dragged, target, nullptr);
    else if (asSubpage && !nowhere)
      view_.Move(dragged, target, nullptr);
    else
      view_.Move(dragged, target->parent, target);
    // Has to follow the move, since until then the old menu still holds the dragged page.
    RemoveIfEmptyMenu(view_, oldParent);
  }

  LocatePage(pages, draggedId);
  if (settings && settings->SUBSUBINMENU && subpagesChanged)
    DeleteMenuButtonImages(pageGenerationServices().GetMenuItemId(draggedId));
  RenumberPages();
  // The steps above moved the cursor, and the rendering and menu checks below read the current
  // record.
  LocatePage(pages, draggedId);
  if (settings) settings->RequestMenuRefresh();
  if (subpagesChanged && !(settings && settings->SUBSUBINMENU)) pageGenerationServices().RenderPage(pages);
  if (settings) pageGenerationServices().WriteSiteIndexFiles(settings->ProjectFolder());
  // Menus and languages have tag -1, so a menu update is requested only for a page with a record.
  if (pages.Active() && draggedId > 0 && IsPageInMenu(pages))
    operationsModulePort().RequestMenuUpdate(LanguageKey, subpagesChanged);
  if (dragged->image == tree_image::kMenuSplitter) view_.Select(dragged);
  // The hint comes after each drop until the prompt returns true, which clears the setting.
  if (TVLMIni* app = VlmIni(); app && app->MESS_DS_DROPSUB) {
    if (namePrompter().ShowMessageWithDontShow("To make page a subpage, drop page on another page while holding CTRL",
                                               150, "OK"))
      app->MESS_DS_DROPSUB = false;
  }
}

}  // namespace vlm
