/*
 * Builds, searches, edits and describes the site's page tree through a controller that works on a
 * PageTree it refers to but does not own. Page ids travel as node tags, so methods that take an id
 * first search the tags and then work on the node found. The naming and listing methods answer
 * from depth, icon and text, without reading the page table. An interactive controller hooks the
 * tree's selection callback, so a Select made here leads on to TreeChange. The PageTree must
 * outlive the controller.
 */
#include "site/core/tree/web_tree.h"

#include "foundation/core/text/shaping/text_case.h"
#include "site/core/pages/page_types.h"
#include "site/core/table/tdm.h"
#include "foundation/core/text/shaping/text_build.h"

namespace vlm {
namespace {

TWeb_Tree* mainTree = nullptr;

bool IsPodcastImage(int image) { return image >= 43 && image <= 46; }
bool IsPhotoblogImage(int image) { return image >= 39 && image <= 42; }

}  // namespace

bool tree_image::IsDetailImage(int image) {
  return (image >= 21 && image <= 24) || image == 53 || image == 54 || image == kEntry;
}

TWeb_Tree* MainWebTree() { return mainTree; }
// Swaps the pointer without taking ownership and hands back the former one, so a caller can
// restore it.
TWeb_Tree* SetMainWebTree(TWeb_Tree* tree) {
  TWeb_Tree* previous = mainTree;
  mainTree = tree;
  return previous;
}

TWeb_Tree::TWeb_Tree(PageTree& view, bool interactive) : view_(view), interactive_(interactive) {
  // This flag is shared through dm(), so creating a non-interactive controller clears it as well.
  dm().KeepChangedFlags = false;
  if (interactive_) view_.onSelectionChanged = [this] { TreeChange(); };
}

TWeb_Tree::~TWeb_Tree() {
  // The callback captured this; left in place, a later selection change would call into a
  // destroyed object.
  if (interactive_) view_.onSelectionChanged = nullptr;
}

PageTreeNode* TWeb_Tree::AddPageNode(PageTreeNode* parent, std::string text, const PageNodeOptions& page) {
  PageTreeNode* node = view_.Add(parent, std::move(text), GetPageTypeIcon(page.pageType, page.inMenu, page.isProtected),
                                 page.pageId, page.asFirstChild);
  // Replaces the selected image alone, so the normal icon still shows the page type.
  if (page.archived) node->selectedImage = tree_image::kArchivedSelected;
  return node;
}

PageTreeNode* TWeb_Tree::AddLanguageNode(const std::string& text) {
  return view_.Add(nullptr, text, tree_image::kLanguage, -1);
}

PageTreeNode* TWeb_Tree::AddChildNode(PageTreeNode* parent, std::string text, int image) {
  return view_.Add(parent, std::move(text), image, -1);
}

PageTreeNode* TWeb_Tree::AddFooterNode(int pageId, PageTreeNode* languageNode) {
  // ListChildPages recognises footers by this exact text, so the two must change together.
  return view_.Add(languageNode, "footer", tree_image::kFooter, pageId);
}

PageTreeNode* TWeb_Tree::AddIntroNode(int pageId, bool inMenu) {
  // ListLanguages leaves out the root with this exact text; a changed caption here would appear
  // there as a language.
  return view_.Add(nullptr, "Intro Page", inMenu ? tree_image::kIntroInMenu : tree_image::kIntroHidden, pageId);
}

void TWeb_Tree::DeleteNodeById(int pageId) {
  PageTreeNode* node = FindNodeById(pageId);
  if (!node) return;
  int position = view_.AbsoluteIndex(node);
  PageTreeNode* parent = node->parent;
  view_.Remove(node);
  // A menu goes away with its last page. With the menu at index 5 and its one page at 6, position
  // drops to 5 and the search below starts at 4.
  if (parent && parent->image == tree_image::kMenu && !parent->HasChildren()) {
    position = view_.AbsoluteIndex(parent);
    view_.Remove(parent);
  }
  // The nearest page above the deleted place becomes the selection.
  for (int i = position - 1; i >= 0; --i) {
    PageTreeNode* candidate = view_.NodeAt(i);
    // Icons 40 to 60 qualify. When none is met above, the selection stays as Remove left it.
    if (candidate && candidate->image >= 40 && candidate->image <= 60) {
      view_.Select(candidate);
      return;
    }
  }
}

void TWeb_Tree::SetPageIcon(int pageId, int image, bool archived) {
  PageTreeNode* node = FindNodeById(pageId);
  if (!node) return;
  node->image = image;
  node->selectedImage = archived ? tree_image::kArchivedSelected : image;
  // The images were written straight into the node, so the tree must be told before its view can
  // rebuild.
  view_.Changed();
}

PageTreeNode* TWeb_Tree::FindNodeById(int pageId) const {
  const auto nodes = view_.Nodes();
  // Searching from the end makes the last node in pre-order win when several share a tag;
  // SelectPageById takes the first.
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
    if ((*it)->tag == pageId) return *it;
  return nullptr;
}

PageTreeNode* TWeb_Tree::FindLanguageNode(const std::string& language) const {
  for (const auto& root : view_.Roots())
    if (SameTextAscii(root->text, language)) return root.get();
  return nullptr;
}

PageTreeNode* TWeb_Tree::FindChildNode(const PageTreeNode* node, const std::string& text) {
  if (!node) return nullptr;
  for (const auto& child : node->children)
    if (child->text == text) return child.get();
  return nullptr;
}

PageTreeNode* TWeb_Tree::FindChildOrSelf(PageTreeNode* node, const std::string& text) {
  PageTreeNode* child = FindChildNode(node, text);
  return child ? child : node;
}

PageTreeNode* TWeb_Tree::FindChildById(const PageTreeNode* node, int pageId) {
  if (!node) return nullptr;
  for (const auto& child : node->children)
    if (child->tag == pageId) return child.get();
  return nullptr;
}

// Serves to get, for example, the first page of a named menu; -1 means no such child, or one
// without children.
int TWeb_Tree::GetFirstChildIdOf(const PageTreeNode* node, const std::string& text) {
  const PageTreeNode* child = FindChildNode(node, text);
  return child && child->HasChildren() ? child->FirstChild()->tag : -1;
}

void TWeb_Tree::SelectPageById(int pageId) {
  for (PageTreeNode* node : view_.Nodes())
    if (node->tag == pageId) {
      view_.Select(node);
      return;
    }
}

// Passes over icons 4 to 8 (languages, footers, menus and the intro page) and takes the first
// other node in pre-order.
void TWeb_Tree::SelectFirstPage() {
  for (PageTreeNode* node : view_.Nodes())
    if (node->image < tree_image::kLanguage || node->image > tree_image::kIntroHidden) {
      view_.Select(node);
      return;
    }
}

void TWeb_Tree::SelectLanguage(const std::string& language) {
  PageTreeNode* node = FindLanguageNode(language);
  if (!node) return;
  if (view_.Selected() == node) {
    // Selecting the same node again raises no notice, so the handler is run directly.
    if (interactive_) TreeChange();
  } else {
    view_.Select(node);  // an interactive controller's TreeChange runs from here
  }
}

std::string TWeb_Tree::GetNodePath(int pageId, const std::string& separator) const {
  const PageTreeNode* node = FindNodeById(pageId);
  if (!node) return "";
  std::string path = node->text;
  const PageTreeNode* up = node->parent;
  // Climbs two levels at most: a level 3 page gives menu, page and subpage, a level 2 page gives
  // language, menu and page.
  for (int steps = 0; up && steps < 2; ++steps, up = up->parent) path = up->text + separator + path;
  return path;
}

std::string TWeb_Tree::ListChildNames(const PageTreeNode* node) const {
  std::string out;
  const auto& list = node ? node->children : view_.Roots();
  for (const auto& child : list) out += child->text + kCrLf;
  return out;
}

// Ids come first, then names: children 12 Home and 15 News give "12|15|" followed by both names,
// each with a line end. Footers are missing from both halves, which keeps the two in step.
std::string TWeb_Tree::ListChildPages(int absoluteIndex) const {
  const PageTreeNode* node = view_.NodeAt(absoluteIndex);
  if (!node) return "";
  std::string tags, texts;
  for (const auto& child : node->children) {
    if (child->text == "footer") continue;
    tags += std::to_string(child->tag) + "|";
    texts += child->text + kCrLf;
  }
  return tags + texts;
}

std::string TWeb_Tree::ListLanguages() const {
  std::string out;
  for (const auto& root : view_.Roots())
    if (root->text != "Intro Page") out += root->text + kCrLf;
  return out;
}

std::string TWeb_Tree::ListDetailPages(int pageId) const {
  const PageTreeNode* node = view_.Selected();
  // The selected node is preferred, because FindNodeById may return another node with the same
  // tag.
  if (!node || node->tag != pageId) node = FindNodeById(pageId);
  if (!node) return "";
  const PageTreeNode* entry = nullptr;
  // For an entry the list covers its parent's other entries. It is left out by address, so a
  // sibling with equal text stays listed.
  if (node->image == tree_image::kEntry) {
    entry = node;
    node = node->parent;
    if (!node) return "";
  }
  std::string out = kCrLf;
  for (const auto& child : node->children)
    if (child->image == tree_image::kEntry && child.get() != entry) out += child->text + kCrLf;
  if (entry) out += "--root--";
  if (IsPhotoblogImage(node->image)) out += std::string(kCrLf) + "--gallery--";
  return out;
}

// The icon outranks depth: a detail node is 2 wherever it sits, and only then do levels 3 and 2
// give 1 and 0.
int TWeb_Tree::GetNodeMenuLevel(const PageTreeNode* node) {
  if (!node) return -1;
  if (tree_image::IsDetailImage(node->image)) return 2;
  switch (node->Level()) {
    case 3: return 1;
    case 2: return 0;
    default: return -1;
  }
}

std::string TWeb_Tree::GetLanguageNameOf(const PageTreeNode* node) {
  if (!node || node->Level() > 3) return "";
  while (node->parent) node = node->parent;
  return node->text;
}

std::string TWeb_Tree::GetMenuNameOf(const PageTreeNode* node) {
  if (!node) return "";
  // A level 1 node answers with its own text, footers included; roots and nodes below level 3 give
  // an empty string.
  const int level = node->Level();
  if (level < 1 || level > 3) return "";
  while (node->Level() > 1) node = node->parent;
  return node->text;
}

int TWeb_Tree::GetSelectedBlogType() const {
  const PageTreeNode* node = view_.Selected();
  // The parent's icon decides, and every other case, even no selection, counts as a blog.
  return node && node->parent && IsPodcastImage(node->parent->image) ? page_type::kPodcast : page_type::kBlog;
}

bool TWeb_Tree::SelectedHasChildren() const {
  const PageTreeNode* node = view_.Selected();
  return node && node->HasChildren();
}

bool TWeb_Tree::SelectedHasSubpages() const {
  const PageTreeNode* node = view_.Selected();
  return node && node->HasChildren() && !tree_image::IsDetailImage(node->FirstChild()->image);
}

}  // namespace vlm
