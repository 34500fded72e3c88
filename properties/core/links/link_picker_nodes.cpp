/*
 * Prepares the page tree for the link picker and handles the choice made in it. The Add functions
 * hang extra nodes under the pages, and PreselectLinkPickerNode can find a bookmark only once
 * those nodes are there. LinkPickerAllows then judges a node by its image, the picker's mode and
 * the protection list. LinkPickerSelected writes the choice into the state from which the link is
 * built.
 */
#include <algorithm>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/web/webtext_url.h"
#include "foundation/core/text/search/extract.h"
#include "platform/dataset/dataset.h"
#include "properties/core/links/link_picker.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_types.h"
#include "site/core/table/page_cursor.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

// Lines are ordered as text, not by number: "10|b" comes before "9|a". Nodes made from them are
// added in that order.
std::vector<std::string> SortedPickerLines(const std::string& text) {
  std::vector<std::string> lines = SplitTextLines(text);
  std::erase_if(lines, [](const std::string& line) { return line.empty(); });
  std::sort(lines.begin(), lines.end());
  return lines;
}

bool PickerImageIn(int image, int first, int last) { return image >= first && image <= last; }

// Shop sub-pages may be linked from the shop's own pages.
bool PickerInShopPage(int pageType) { return IsListerPageType(pageType); }

bool PickerShopPart(int image) { return PickerImageIn(image, 21, 24) || image == 53; }

// The page's entry of a protection list reads true.
bool ListedAsProtected(const std::string& list, int pageId) {
  // The brackets around the id keep page 12 from matching the entry of page 112. For
  // "<12>TRUE</12>" the text between the tags is read as a truth value.
  const std::string id = std::to_string(pageId);
  return ParseBoolExpr(ExtractBetweenTrimmed(list, "<" + id + ">", "</" + id + ">"));
}

}  // namespace

void AddHiddenDivNodes(TWeb_Tree& tree, int currentPageId, const std::string& list) {
  // Without a node for the edited page there is nothing to hang the layers under, so the tree
  // stays as it is.
  PageTreeNode* page = tree.FindNodeById(currentPageId);
  if (!page) return;
  std::string previous;
  for (const std::string& line : SortedPickerLines(list)) {
    const std::string name = GetFieldBy(line, 2, '|');
    if (name.empty() || name == previous) continue;
    previous = name;
    // Picker nodes carry no page id: look-ups by id must find the pages.
    tree.View().Add(page, name, picker_image::kHiddenLayer, -1);
  }
}

void AddBookmarkNodes(TWeb_Tree& tree, const std::string& bookmarks) {
  for (const std::string& line : SortedPickerLines(bookmarks)) {
    // An unreadable page number becomes 0. The tag check below accepts only nodes with a real page
    // id.
    PageTreeNode* page = tree.FindNodeById(ParseInt(GetFieldBy(line, 1, '|'), 0));
    const std::string name = DecodePageText(UrlDecode(GetFieldBy(line, 2, '|')), 0);
    if (page && page->tag > 0 && !name.empty()) tree.View().Add(page, name, picker_image::kBookmark, -1);
  }
}

void AddAdminLinkNodes(TWeb_Tree& tree) {
  // The pages are gathered first and get their child nodes afterwards, so the tree does not change
  // while its child lists are being walked. Only pages directly under a menu of a language are
  // looked at.
  std::vector<PageTreeNode*> editable;
  for (const auto& language : tree.View().Roots()) {
    if (language->image != tree_image::kLanguage) continue;
    for (const auto& menu : language->children) {
      if (menu->image != tree_image::kMenu) continue;
      for (const auto& page : menu->children)
        if (PickerImageIn(page->image, 13, 16)) editable.push_back(page.get());
    }
  }
  for (PageTreeNode* page : editable) tree.View().Add(page, "admin link", picker_image::kAdminLink, -1);
}

void PreselectLinkPickerNode(const LinkPickerState& state, TWeb_Tree& tree) {
  // A page id that is not in the tree ends the function without a selection; the language is tried
  // only when no page id is given.
  if (state.SelectedPageId != 0) {
    PageTreeNode* page = tree.FindNodeById(state.SelectedPageId);
    if (!page) return;
    PageTreeNode* bookmark = state.BookmarkName.empty() ? nullptr : TWeb_Tree::FindChildNode(page, state.BookmarkName);
    // A child with the bookmark's text counts only if it is a bookmark node; otherwise the page
    // itself is selected.
    tree.View().Select(bookmark && bookmark->image == picker_image::kBookmark ? bookmark : page);
  } else if (!state.PreselectLanguage.empty()) {
    if (PageTreeNode* language = tree.FindLanguageNode(state.PreselectLanguage)) tree.View().Select(language);
  }
}

bool LinkPickerAllows(const LinkPickerState& state, const PageTreeNode& node) {
  const int image = node.image;
  // This mode is tested first, so it wins when both modes are set. It does not look at the
  // protection list.
  if (state.PageLinkMode) {
    if (PickerShopPart(image)) return PickerInShopPage(state.CurrentPageType);
    return image != tree_image::kFooter && image != tree_image::kIntroHidden;
  }
  if (state.FeedMode) {
    // In feed mode the image alone decides, and a node outside this list is refused.
    static constexpr int kFeeds[] = {17, 18, 31, 32, 35, 36, 39, 40, 43, 44, 47, 48};
    return std::find(std::begin(kFeeds), std::end(kFeeds), image) != std::end(kFeeds);
  }
  if (image == tree_image::kLanguage || image == tree_image::kFooter || image == tree_image::kIntroInMenu ||
      image == tree_image::kIntroHidden || PickerShopPart(image))
    return false;
  // Nodes without a positive tag, such as menus or the picker's own nodes, have no entry in the
  // list and pass. A page missing from a list that is set does not read true and is refused.
  return state.ProtectionList.empty() || node.tag <= 0 || ListedAsProtected(state.ProtectionList, node.tag);
}

std::string ListPageProtection(const Dataset& pages) {
  if (!pages.Active()) return {};
  Dataset rows;
  // Walks a cursor of its own, so the loop does not move the caller's dataset. Pages 3 and 4 may
  // give "<3>TRUE</3><4>FALSE</4>".
  rows.CloneCursor(pages);
  std::string list;
  for (rows.First(); !rows.Eof(); rows.Next()) {
    const std::string id = std::to_string(PageIdOf(rows));
    list += "<" + id + ">" + (OptionalTrue(rows, "W_PROTECT") ? "TRUE" : "FALSE") + "</" + id + ">";
  }
  return list;
}

void LinkPickerSelected(LinkPickerState& state, const PageTreeNode& node) {
  state.LanguageName = TWeb_Tree::GetLanguageNameOf(&node);
  // Cleared before every choice, since a layer or bookmark left from an earlier one would
  // otherwise end up in FinishPickedLink.
  state.HiddenDivName.clear();
  state.BookmarkName.clear();
  const std::string menu = TWeb_Tree::GetMenuNameOf(&node);
  const bool ownNode = node.image == picker_image::kBookmark || node.image == picker_image::kAdminLink ||
                       node.image == picker_image::kHiddenLayer;
  if (ownNode && node.parent) {
    // The picker's own nodes stand for the page they hang under.
    state.SelectedPageId = node.parent->tag;
    if (node.image == picker_image::kHiddenLayer) state.HiddenDivName = node.text;
    if (node.image == picker_image::kBookmark) {
      state.BookmarkName = node.text;
      // A bookmark "top" on page "Home" in menu "Main" of language "en" gives "en_Main_Home#top".
      // The return keeps the general caption below from replacing it.
      state.NodeCaption = state.LanguageName + "_" + menu + "_" + node.parent->text + "#" + node.text;
      return;
    }
  } else {
    // A menu stands for its first page.
    state.SelectedPageId = node.tag == -1 && node.HasChildren() ? node.FirstChild()->tag : node.tag;
  }
  state.NodeCaption = state.LanguageName + "_" + menu + "_" + node.text;
}

}  // namespace vlm
