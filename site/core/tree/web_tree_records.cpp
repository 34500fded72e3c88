// Tree operations that write records: renumbering, restoring sub-records and
// marking families of pages changed.
#include <array>
#include <span>

#include "foundation/core/ports/cleanup_step.h"
#include "platform/dataset/busy_mark.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_from_template.h"
#include "site/core/table/page_cursor.h"
#include "site/core/pages/page_types.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/web_tree.h"
#include "site/core/settings/language_table.h"

namespace vlm {
namespace {

// One sub-record to create below a page; RestoreSubPages hands the three values to
// CreatePageFromTemplate.
struct Companion {
  int type;
  const char* name;
  const char* contentTemplate;
};

// The shop's sub-records, in the order they follow the shop.
constexpr std::array<Companion, 6> kShopCompanions{{
    {page_type::kShopError, "error", "dummypaypal_IPN.r187"},
    {page_type::kShopReturn, "return", "dummypaypal_IPN.r186"},
    {page_type::kShopCheckout, "checkout", "dummypaypal_IPN.r185"},
    {page_type::kShopCart, "cart", "dummypaypal_IPN.r184"},
    {page_type::kShopDetail, "product detail", "dummypaypal_IPN.r183"},
    {page_type::kShopCategories, "categories", "dummypaypal_IPN.r182"},
}};
constexpr Companion kRequestSubmit{page_type::kSubmitDetail, "submit", "dummy.r117"};

}  // namespace

// The busy mark and KeepChangedFlags are read in the initializer list, before the body changes
// them, so a scope opened on a table that is already busy leaves it busy.
QuietTableScope::QuietTableScope() : wasBusy_(!IsDataSetIdle(dm().tabWeb)), keptFlags_(dm().KeepChangedFlags) {
  mainWindowPort().BindEditor(false);
  dm().KeepChangedFlags = true;
  dm().tabWeb.DisableControls();
  SetDataSetBusy(dm().tabWeb);
}

// Undoes the constructor's steps in reverse order, so the editor is bound again only after the
// controls are enabled and the flag is back.
QuietTableScope::~QuietTableScope() {
  if (!wasBusy_) ClearDataSetBusy(dm().tabWeb);
  RunCleanupStep("Showing the page table again", [] { dm().tabWeb.EnableControls(); });
  dm().KeepChangedFlags = keptFlags_;
  RunCleanupStep("Binding the page editor again", [] { mainWindowPort().BindEditor(true); });
}

// Writes each page's place in the whole node list into W_INDEX. Nodes of levels 0 and 1 are not
// written but still counted: with a language at 1, its footer at 2 and a menu at 3, that menu's
// first page gets 4.
void TWeb_Tree::RenumberPages() {
  Dataset& pages = dm().tabWeb;
  if (!pages.Active()) return;
  QuietTableScope quiet;
  const Bookmark current = pages.GetBookmark();
  const auto nodes = view_.Nodes();
  for (int index = 0; index < static_cast<int>(nodes.size()); ++index) {
    const int level = nodes[index]->Level();
    if (level < 2 || level > 4 || !LocatePage(pages, nodes[index]->tag)) continue;
    Field position = pages.FieldByName("W_INDEX");
    // Positions that already fit are not posted, so only moved pages and those with a null W_INDEX
    // cost a write.
    if (!position.IsNull() && position.AsInteger() == index) continue;
    pages.Edit();
    pages.FieldByName("W_INDEX").SetInteger(index);
    pages.Post();
  }
  pages.GotoBookmark(current);
}

void TWeb_Tree::RestoreSubPages() {
  Dataset& pages = dm().tabWeb;
  if (!pages.Active()) return;
  bool created = false;
  {
    QuietTableScope quiet;
    const Bookmark current = pages.GetBookmark();
    for (PageTreeNode* node : view_.Nodes()) {
      const int level = node->Level();
      // Only a page without children qualifies: a shop that still has one of its sub-records gets
      // none of the others.
      if (level < 2 || level > 4 || node->HasChildren() || !LocatePage(pages, node->tag)) continue;
      const int type = pages.FieldByName("W_PAGETYPE").AsInteger();
      std::span<const Companion> companions;
      if (type == page_type::kShop)
        companions = kShopCompanions;
      else if (type == page_type::kRequest)
        companions = {&kRequestSubmit, 1};
      else
        continue;
      const std::string language = GetLanguageNameOf(node);
      const std::string menu = GetMenuNameOf(node);
      // Taken while the page's own record is current, before the loop creates further ones.
      const std::string folder = pages.FieldByName("W_MENUIMAGE").AsString();
      const std::string code = GetLanguageCode(language, false);
      int noGivenId = 0;
      for (const Companion& companion : companions) {
        CreatePageFromTemplate(*this, node, companion.name, noGivenId, code, folder, menu, language, companion.type, 2,
                               companion.contentTemplate);
        LocatePage(pages, node->tag);  // the companions follow the page's charset
      }
      created = true;
    }
    pages.GotoBookmark(current);
  }
  // Called after the inner block has ended, so the quiet scope is closed and the bookmark restored
  // before RenumberPages opens a scope of its own.
  if (created) RenumberPages();
}

// Marks the node's record and those of its direct children; grandchildren are not reached. The
// record that was current is current again afterwards, and a busy mark set by the caller stays.
void TWeb_Tree::MarkNodeAndChildren(PageTreeNode* node) {
  if (!node) return;
  Dataset& pages = dm().tabWeb;
  const bool wasBusy = !IsDataSetIdle(pages);
  SetDataSetBusy(pages);
  const Bookmark current = pages.GetBookmark();
  if (LocatePage(pages, node->tag)) Tdm::MarkPageChanged(pages, true);
  for (const auto& child : node->children)
    if (LocatePage(pages, child->tag)) Tdm::MarkPageChanged(pages, true);
  pages.GotoBookmark(current);
  if (!wasBusy) ClearDataSetBusy(pages);
}

void TWeb_Tree::MarkSubtreeChanged(int pageId) { MarkNodeAndChildren(FindNodeById(pageId)); }

// Starts from the parent, so a subpage marks its page, its siblings and itself. A root has no
// parent, and the null is ignored by MarkNodeAndChildren.
void TWeb_Tree::MarkFamilyChanged(int pageId) {
  PageTreeNode* node = FindNodeById(pageId);
  if (node) MarkNodeAndChildren(node->parent);
}

}  // namespace vlm
