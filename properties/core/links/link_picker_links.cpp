/*
 * Turns the node picked in the page tree into link text. The node's image number decides the form:
 * a placeholder, a script address with a query, or a folder and file name. GetSelectedLink builds
 * the address, and FinishPickedLink then puts the layer call or bookmark in from the state that
 * LinkPickerSelected has filled.
 */
#include "foundation/core/text/search/text_replace.h"
#include "content/core/links/script_links.h"
#include "properties/core/links/link_picker.h"
#include "site/core/pages/page_lookups.h"
#include "site/core/pages/page_name_rules.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"
#include "site/core/tree/page_tree.h"

namespace vlm {
namespace {

bool LinkImageIn(int image, int first, int last) { return image >= first && image <= last; }

// The folder part of a page URL: "../name/" after "../" (just "../" for a
// root page seen from a folder), else the text up to the first "/".
std::string LinkFolderPart(const std::string& url) {
  // The search for the closing slash starts 3 characters on, past the slash of "../" itself:
  // "../news/a.html" gives "../news/".
  if (const size_t up = url.find("../"); up != std::string::npos) {
    if (const size_t slash = url.find('/', up + 3); slash != std::string::npos) return url.substr(up, slash + 1 - up);
  }
  const size_t slash = url.find('/');
  return slash == std::string::npos ? std::string() : url.substr(0, slash + 1);
}

std::string LinkFileOf(const std::string& url) {
  const size_t slash = url.rfind('/');
  return slash == std::string::npos ? url : url.substr(slash + 1);
}

}  // namespace

std::string GetSelectedLink(LinkPickerState& state, Tdm& module, const PageTreeNode* node, bool randomizer,
                            int& pageId) {
  if (!node) return {};
  const std::string baseFolder = randomizer ? "rnd/" : state.CurrentFolder;
  const bool up = !baseFolder.empty();
  // A page id already in the state wins; the node's own tag only fills the gap.
  if (state.SelectedPageId == 0) state.SelectedPageId = node->tag;
  pageId = state.SelectedPageId;
  const auto scriptUrl = [&](int id) { return GetPageUrlById(module, up, true, id); };

  int image = node->image;
  // An admin link's own image says nothing about its page, so the parent's image is used from here
  // on.
  const bool adminLink = image == picker_image::kAdminLink && node->parent;
  if (adminLink) image = node->parent->image;
  if (image == 4) return "%SITE_LANGUAGE(" + node->text + ")%";
  const bool shopPage = IsListerPageType(state.CurrentPageType);
  // On any other page type these images pass this block and get an address further down.
  if (LinkImageIn(image, 21, 24) && shopPage && node->parent) {
    if (image == 23) return "%SHOP_DETAIL%";
    const char* query = image == 21 ? "?action=basket" : image == 22 ? "?action=checkout" : "?category=all";
    // The query is added to the parent's script address, because the picked node is only a part of
    // that page.
    return scriptUrl(node->parent->tag) + query;
  }
  if (image == 59 || LinkImageIn(image, 17, 20) || LinkImageIn(image, 31, 50)) return scriptUrl(state.SelectedPageId);
  // Uses the node's tag as the file name, not the page id in the state.
  if (image == 55 || image == 56) return std::to_string(node->tag) + ".html";
  if (image == 53 || image == 54) return "%URL=Detailpage%";

  const std::string pageUrl = GetPageUrlById(module, up, false, state.SelectedPageId);
  const std::string folder = LinkFolderPart(pageUrl);
  // The same images serve the page and its admin link. The admin link leads to the administration
  // script with the page's id, the page itself to its script's file name in its own folder.
  if (LinkImageIn(image, 13, 16)) {
    // The stored address keeps a plain "&"; the link writer escapes it.
    if (adminLink)
      return std::string(up ? "../" : "") +
             "documents/centraladmin.php?pageid=" + std::to_string(state.SelectedPageId) + "&indexflag=index";
    return folder + LinkFileOf(scriptUrl(state.SelectedPageId));
  }
  std::string fileName;
  if (image == 7 || image == 8) {
    fileName = WebIni() ? WebIni()->DEFAULINDEXNAME : std::string("index.html");
  } else if (node->image == picker_image::kBookmark && node->parent && node->parent->image == 23) {
    fileName = "%SELF_URL%";
  } else {
    // Only the file part goes through the name rules; the folder is taken off first and put back
    // below.
    fileName = SanitizeFileName(ReplaceFirst(pageUrl, folder, ""), false, ".html");
  }
  return folder + fileName;
}

// A hidden layer comes before a bookmark, and its call replaces the link altogether. For a
// bookmark on another page "a.html" becomes "a.html#name".
std::string FinishPickedLink(const LinkPickerState& state, const std::string& link) {
  if (!state.HiddenDivName.empty()) return HiddenLayerLink(state.HiddenDivName);
  if (state.BookmarkName.empty()) return link;
  if (state.SelectedPageId == state.CurrentPageId) return "#" + state.BookmarkName;
  return link + "#" + state.BookmarkName;
}

}  // namespace vlm
