/*
 * Turns one menu entry into finished HTML: RecordMenuItem collects the values from the current
 * page record, and FillMenuItem puts them into the entry's template block. The helpers run in a
 * fixed order, because some insert tokens that a later step fills and others look for tags that
 * earlier steps must have left in place. Ids and comment markers are added last, so that later
 * generation steps can find an item by its page id.
 */
#include "generation/core/menus/menu_item.h"

#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"
#include "generation/core/menus/menu_links.h"
#include "generation/core/menus/menu_record.h"
#include "site/core/pages/page_record_flags.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"
#include "site/core/pages/page_types.h"

namespace vlm {
namespace {

std::string ItemLink(const TWebIni& settings, const std::string& given) {
  std::string link = given;
  if (settings.HIDEINDEXURL) {
    link =
        Contains(link, "/index.html") ? ReplaceFirst(link, "/index.html", "/") : ReplaceFirst(link, "/index.php", "/");
    // Only the folder is left of a link to the index page above: ../index.html becomes ../ and
    // then the site's own address.
    if (link == "../") link = settings.COMPANYURL;
  }
  return AttributeSafeLink(link);
}

// A width of 0 or less switches menu HTML off. Otherwise the HTML takes the place of the name
// token, so the later text replacement finds none. The clearing div goes behind the link's end tag
// where the block allows it, and directly after the HTML in arty templates or when the token is
// not followed by that tag.
std::string WithMenuHtml(const TWebIni& settings, const std::string& item, const MenuItem& data) {
  if (settings.TEMPLATEMENUHTML_WIDTH <= 0 || Trim(data.menuHtml).empty()) return item;
  const std::string html = ReplaceFirst(data.menuHtml, "%title%", HtmlEncode(data.text));
  if (settings.WEBTEMPLATE_ART || !Contains(item, "%MenuItemText%</a>")) {
    return ReplaceAll(item, "%MenuItemText%", html + "<div class=\"clear\"></div>");
  }
  return ReplaceAll(item, "%MenuItemText%</a>", html + "</a><div class=\"clear\"></div>");
}

// The first link tag gets a title attribute unless the block has its own.
std::string WithTitleAttribute(const std::string& item, const std::string& title) {
  if (title.empty() || Contains(item, "title=\"")) return item;
  const size_t open = FindAsciiNoCase(item, "<a");
  const size_t close = open == std::string::npos ? std::string::npos : item.find('>', open);
  if (close == std::string::npos) return item;
  std::string result = item;
  // Inserts the token, not the title itself; FillMenuItem fills it later with the encoded text, so
  // this must run before that replacement.
  result.replace(close, 1, " title=\"%TitleText%\">");
  return result;
}

// Puts the id into the first tag, at its closing bracket: page 12 gets mi12 as a page item and
// ci12 as a category item. A category block with an mm_ id of its own is left alone, and a block
// with %Menuitem_Id% chooses the place itself.
std::string WithItemId(const TWebIni& settings, const std::string& item, const MenuItem& data) {
  const std::string id = std::to_string(data.pageId);
  if (data.isCategory) {
    return Contains(item, "id=\"mm_") ? item : ReplaceFirst(item, ">", " id=\"ci" + id + "\">");
  }
  if (Contains(item, "%Menuitem_Id%")) return ReplaceAll(item, "%Menuitem_Id%", "mi" + id);
  if (!data.isProtected || !settings.CA_HIDDING_PROTECTED) return ReplaceFirst(item, ">", " id=\"mi" + id + "\">");
  if (Contains(item, "<li")) return ReplaceFirst(item, ">", " id=\"mi" + id + "\" class=\"hidden\">");
  const std::string withId = ReplaceFirst(item, ">", " id=\"mi" + id + "\">");
  // A tag must not carry two class attributes, so an existing one is extended: class="top" becomes
  // class="hidden menu top".
  return Contains(withId, "class=\"") ? ReplaceFirst(withId, "class=\"", "class=\"hidden menu ")
                                      : ReplaceFirst(withId, ">", " class=\"hidden\">");
}

// Special pages whose entries page generation lists under their item.
bool HasOwnEntries(int pageType) { return IsScriptPageType(pageType) && pageType != page_type::kSurvey; }

// Leaves a comment with the page id where the entries belong. With markEntries page 12 gets pid_12
// behind the item. Without it the mark is pidc_12, placed before the item's first list, inside a
// new list in arty templates, or behind the item if there is neither.
std::string WithEntryMarker(const TWebIni& settings, const std::string& item, const MenuItem& data) {
  if (!HasOwnEntries(data.pageType)) return item;
  const std::string id = std::to_string(data.pageId);
  if (data.markEntries) {
    const bool splitSpaceSaving = settings.WEBDEFTEMPLATE_TYPE == 1 && settings.SUBSUB_SPACESAVING;
    return splitSpaceSaving ? item : item + "<!--pid_" + id + "-->";
  }
  if (Contains(item, "<ul>")) return ReplaceFirst(item, "<ul>", "<!--pidc_" + id + "--><ul>");
  if (settings.WEBTEMPLATE_ART && Contains(item, "</li>")) {
    return ReplaceFirst(item, "</li>", "<ul><!--pidc_" + id + "--></ul></li>");
  }
  return item + "<!--pidc_" + id + "-->";
}

}  // namespace

// The link, menu HTML and title steps come before the text replacements because they need the
// block's tokens or add new ones. The id step follows them and sees the real tags.
std::string FillMenuItem(const TWebIni& settings, const MenuItem& data) {
  std::string item = ReplaceAll(data.block, "%MenuItemUrl%", ItemLink(settings, data.link));
  ReplaceAllIn(item, "%MenuItemId%", std::to_string(data.pageId));
  item = WithMenuHtml(settings, item, data);
  item = WithTitleAttribute(item, data.title);
  const std::string text = Contains(data.text, "|") ? GetField(data.text, 1) : data.text;
  // A frame name from the page table is one attribute value or none.
  std::string target = SafeLinkTarget(LowerAscii(Trim(data.target)));
  // Menu links open in the same window unless the page names a usable frame other than main.
  if (target.empty() || target == "main") target = "_self";
  ReplaceAllCasesIn(item, "%MenuItemTarget%", target);
  // Page and menu names are text: "&", "<" and quotes in them stay text.
  ReplaceAllIn(item, "%MenuItemText%", HtmlEncode(text));
  ReplaceAllIn(item, "%TitleText%", HtmlEncode(data.title));
  // The category id stands in attributes: a quote in a menu name cannot end one.
  ReplaceAllIn(item, "%Category_Id%", "ca_" + HtmlEncode(text));
  item = WithItemId(settings, item, data);
  // A counter of -1 means the caller has none; the token then stays in the item.
  if (data.counter != -1) ReplaceAllIn(item, "%MenuItemCounter%", std::to_string(data.counter));
  item = WithEntryMarker(settings, item, data);
  // Wraps the whole item, entry marker included, in a pair of comments naming the login page: for
  // login page 7 they hold 7 and /7.
  if (settings.CA_HIDDING_PROTECTED && data.loginPageId > 0) {
    const std::string login = std::to_string(data.loginPageId);
    item = "<!--" + login + "-->" + item + "<!--/" + login + "-->";
  }
  return item;
}

// Fills only what the record itself knows. Counter, category flag and login page keep their
// defaults, so a caller that needs them sets them before FillMenuItem.
MenuItem RecordMenuItem(Dataset& pages, const TWebIni& settings, const std::string& block, bool markEntries) {
  MenuItem item;
  item.markEntries = markEntries;
  item.isProtected = IsPageProtected(pages);
  item.pageId = PageIdOf(pages);
  item.pageType = PageTypeOf(pages);
  item.block = block;
  std::string altName;
  item.link = GetMenuLinkUrl(pages, altName, &settings);
  item.text = FieldTextOrEmpty(pages, "W_MENUNAME");
  item.title = PageTitleOf(pages);
  item.target = FieldTextOrEmpty(pages, "W_FRAME");
  item.menuHtml = FieldTextOrEmpty(pages, "W_MENUHTML");
  return item;
}

}  // namespace vlm
