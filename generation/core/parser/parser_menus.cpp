// The parser's menu steps: the current page's items marked active in the
// template's menus, and the hidden sub-menu blocks of protected pages taken out.
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "generation/core/menus/category_first_page.h"
#include "generation/core/parser/page_parser.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_types.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// "../news/a.html" becomes "news/a.html"; just one step up is removed, and an address without the
// prefix comes back unchanged.
std::string WithoutFirstPrefix(const std::string& url) { return ReplaceFirst(url, "../", ""); }

// The first chunk from one of the openers (each with the address and its
// closing quote) to the next End; "" when none is there.
std::string FindMenuChunk(const std::string& html, std::initializer_list<std::string> openers, const std::string& end) {
  for (const std::string& opener : openers) {
    std::string chunk = ExtractBetweenWithMarkersCS(html, opener, end, true);
    if (!chunk.empty()) return chunk;
  }
  return {};
}

bool IsBatchProject() {
  const TProject* project = Project();
  return project && project->name == "batch";
}

}  // namespace

// A block runs from its start marker with an id to the end marker with the same id, and whatever
// stands between goes with it. Each pass erases at least the seven-character marker, and the
// search resumes at the same place because the following text has moved there.
void TPageParser::StripHiddenSubmenus() {
  for (size_t start = html.find("<!--ss_"); start != std::string::npos; start = html.find("<!--ss_", start)) {
    const size_t idStart = start + 7;
    const size_t idEnd = html.find('_', idStart);
    const std::string id = html.substr(idStart, idEnd == std::string::npos ? std::string::npos : idEnd - idStart);
    const std::string endMarker = "_/ss_" + id + "-->";
    const size_t end = html.find(endMarker, idStart);
    // A block without its end loses only its start marker: the rest of the
    // page is content, not part of the hidden menu.
    const size_t stop =
        end == std::string::npos ? std::min(html.size(), idStart + id.size() + 1) : end + endMarker.size();
    html.erase(start, stop - start);
  }
  // This is tested after the blocks are gone, so that checks inside them don't count. The include
  // goes in front of the whole page so that it runs before the in_array test that remains.
  if (GetPageFileName(pages_, &pages_, false).find(".php") != std::string::npos && Contains(html, "if(in_array(")) {
    html = "<?php $ca_loggedcheck=true; include_once \"" + rootPrefix + "documents/centraladmin.php\"; ?>\r\n" + html;
  }
}

// The sub-menu part marks the page's own item, the main-menu part the item of the category's first
// page. Both write menuUrl, so after a page with a main menu it holds the category's address, with
// categoryPageId and menuUrlNoPrefix to match.
void TPageParser::MarkActiveMenuItems() {
  if (withoutFrame) return;
  const int level = pages_.FieldByName("W_MENULEVEL").AsInteger();
  if (Contains(html, "<a class=\"smenu\"")) {
    menuUrl = MenuUrlOfPage();
    // For these pages the parent's address is looked for, so the parent's item is marked in place
    // of their own.
    if ((level == 1 && !settings->SUBSUBINMENU) || pageType == page_type::kBlogEntry ||
        pageType == page_type::kPhotoblogEntry)
      menuUrl = GetParentPageUrl();
    const std::string bare = WithoutFirstPrefix(menuUrl);
    const std::string chunk =
        FindMenuChunk(html,
                      {"<a class=\"smenu\" href=\"" + menuUrl + "\"", "<a class=\"smenu\" href=\"" + bare + "\"",
                       "<a class=\"ss2menu\" href=\"" + menuUrl + "\"", "<a class=\"ss2menu\" href=\"" + bare + "\""},
                      "</a>");
    if (!chunk.empty()) ReplaceFirstIn(html, chunk, ReplaceFirst(chunk, "<a class", "<a id=\"sa\" class"));
  }
  // The drop-down menu writes "mmenu level1", which the marks below look for too.
  if (!Contains(html, "<a class=\"mmenu\"") && !Contains(html, "<a class=\"level1 mmenu\"") &&
      !Contains(html, "<a class=\"mmenu level1\""))
    return;
  const MenuLink first = GetCategoryFirstPageLink(category, pages_, *settings);
  menuUrl = first.link;
  categoryPageId = first.id;
  // "../news/index.html" is cut to "../news/", since the marks below compare the whole address
  // with the one in the link.
  if (settings->HIDEINDEXURL && Contains(menuUrl, "/index.")) {
    ReplaceFirstIn(menuUrl, "/index.html", "/");
    ReplaceFirstIn(menuUrl, "/index.php", "/");
  }
  auto markMain = [this](const std::string& url) {
    ReplaceFirstIn(html, "<a class=\"mmenu level1\" href=\"" + url + "\"",
                   "<a id=\"ma\" class=\"mmenu level1 active\" href=\"" + url + "\"");
    ReplaceFirstIn(html, "<a class=\"mmenu\" href=\"" + url + "\"",
                   "<a id=\"ma\" class=\"mmenu active\" href=\"" + url + "\"");
  };
  if (!IsBatchProject()) markMain(menuUrl);
  menuUrlNoPrefix = WithoutFirstPrefix(menuUrl);
  markMain(menuUrlNoPrefix);
  // This finds the item by the category page's id instead of its address. A link already marked
  // above begins with its new id attribute and no longer matches, so it isn't marked twice.
  const std::string item = "<li id=\"ci" + std::to_string(categoryPageId) + "\"><a class=\"mmenu level1";
  ReplaceFirstIn(html, item + "\"", item + " active\"");
}

// Sub-menu items are marked first with the page's address, then main items with the category's;
// menuUrl is reused for both and ends up with the category's. The marks are classes only, without
// the ids that MarkActiveMenuItems adds.
void TPageParser::MarkActiveArtMenuItems() {
  const bool openLists = settings->WEBTEMPLATE_ART_V3 && settings->SUBSUBINMENU && settings->SUBSUB_SPACESAVING &&
                         settings->WEBDEFTEMPLATE_TYPE == 2;
  // The link of class Cls to Url gets " active"; with open lists its list too.
  auto markSub = [&](const std::string& cls, const std::string& url) {
    const std::string link = "<a class=\"" + cls + "\" href=\"" + url + "\"";
    const size_t at = html.find(link);
    if (at == std::string::npos) return;
    html.replace(at, link.size(), "<a class=\"" + cls + " active\" href=\"" + url + "\"");
    if (!openLists) return;
    // In a sub-menu the list to open encloses the link, so the search goes backwards. LastPosText
    // counts from 1: offset 40 goes in as 41, and a result of 33 means offset 32.
    if (inSubMenu) {
      const int list = LastPosText("<ul>", html, static_cast<int>(at) + 1);  // 1-based
      if (list > 0) html.replace(list - 1, 4, "<ul class=\"active\">");
    } else {
      // Otherwise the list follows the link. A list item in between means that the list belongs to
      // something later, so it stays closed.
      const size_t list = FindAsciiNoCase(html, "<ul>", at);
      if (list != std::string::npos && html.substr(at, list - at).find("<li") == std::string::npos)
        html.replace(list, 4, "<ul class=\"active\">");
    }
  };
  if (!withoutFrame && Contains(html, "<a class=\"smenu\"")) {
    menuUrl = MenuUrlOfPage();
    if (pages_.FieldByName("W_MENULEVEL").AsInteger() == 1 && !settings->SUBSUBINMENU) menuUrl = GetParentPageUrl();
    menuUrlNoPrefix = WithoutFirstPrefix(menuUrl);
    for (const std::string& url : {menuUrl, menuUrlNoPrefix}) {
      markSub("smenu", url);
      markSub("ss2menu", url);
    }
  }
  if (!withoutFrame) {
    const MenuLink first = GetCategoryFirstPageLink(category, pages_, *settings);
    menuUrl = first.link;
    categoryPageId = first.id;
    menuUrlNoPrefix = WithoutFirstPrefix(menuUrl);
    auto markClass = [this](const std::string& cls, const std::string& url) {
      ReplaceFirstIn(html, "<a class=\"" + cls + "\" href=\"" + url + "\"",
                     "<a class=\"" + cls + " active\" href=\"" + url + "\"");
    };
    // The V4 case is tested first; a V4 template of another type falls through to the V3 or the
    // plain case.
    if (settings->WEBTEMPLATE_ART_V4 && settings->WEBDEFTEMPLATE_TYPE == 4) {
      for (const std::string& url : {menuUrl, menuUrlNoPrefix}) {
        markClass("mmenu", url);
        markClass("mmenu level1", url);
      }
      const std::string item = "<li id=\"ci" + std::to_string(categoryPageId) + "\"><a class=\"mmenu level1";
      ReplaceFirstIn(html, item + "\"", item + " active\"");
    } else if (settings->WEBTEMPLATE_ART_V3) {
      // The chunk ends at the first closing li, so an item without a sub-menu cannot reach the
      // list of the next item when the first list is opened below.
      const std::string chunk = FindMenuChunk(
          html,
          {"<a class=\"mmenu\" href=\"" + menuUrl + "\"", "<a class=\"level1 mmenu\" href=\"" + menuUrl + "\"",
           "<a class=\"mmenu\" href=\"" + menuUrlNoPrefix + "\"",
           "<a class=\"level1 mmenu\" href=\"" + menuUrlNoPrefix + "\""},
          "</li>");
      if (!chunk.empty()) {
        std::string marked = chunk.starts_with("<a class=\"mmenu\"")
                                 ? ReplaceFirst(chunk, "class=\"mmenu\"", "class=\"mmenu active\"")
                                 : ReplaceFirst(chunk, "class=\"level1 mmenu\"", "class=\"level1 mmenu active\"");
        if (settings->WEBDEFTEMPLATE_TYPE != 4) ReplaceFirstIn(marked, "<ul>", "<ul class=\"active\">");
        ReplaceFirstIn(html, chunk, marked);
      }
    } else {
      for (const std::string& url : {menuUrl, menuUrlNoPrefix}) {
        markClass("mmenu", url);
        markClass("level1 mmenu", url);
      }
    }
  }
  // Pages in a folder need one step up to reach these files. An address already changed doesn't
  // match again, as "clip=../images" does not contain "clip=images".
  if (!folder.empty()) {
    ReplaceAllIn(html, "clip=images", "clip=../images");
    ReplaceAllIn(html, "href=\"style.ie", "href=\"../style.ie");
  }
}

}  // namespace vlm
