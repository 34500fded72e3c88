/*
 * Finds the page a stored link means and gives the address that page has now. The page id in the
 * link's parameters comes first, a look-up by address second. When neither finds a page, the
 * address comes back as it was, with page id 0.
 */
#include "properties/core/links/internal_link_refresh.h"

#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_url.h"
#include "site/core/pages/page_lookups.h"

namespace vlm {

RefreshedInternalLink RefreshInternalLinkText(Tdm& module, int currentPageId, const std::string& folder,
                                              const std::string& params, const std::string& url) {
  RefreshedInternalLink result{url};
  const std::string decoded = UrlDecode(params);
  std::string anchor;
  if (!StartsTextAscii(decoded, "javascript") && !decoded.starts_with("%")) {
    if (const size_t hash = url.find('#'); hash != std::string::npos) anchor = url.substr(hash + 1);
  }
  result.pageId = ParseInt(ExtractBetween(decoded, "&linkid=", "&"), 0);
  if (result.pageId == 0) result.pageId = FindPageIdByLink(module, url);
  if (result.pageId == 0) return result;

  std::string pageUrl = GetPageUrlById(module, !folder.empty(), false, result.pageId);
  if ((pageUrl == "i.html" || pageUrl == "../i.html") && url.find("index.") != std::string::npos) pageUrl = url;
  // These links keep their address, but the caller still learns the page id found above.
  if (ContainsNoCase(decoded, "sub_") || decoded.find("centraladmin") != std::string::npos || pageUrl.empty())
    return result;
  const size_t query = url.find('?');
  // Everything from the "?" on is carried over: "a.html?x=1#top" for a page now at "b.html"
  // becomes "b.html?x=1#top".
  if (query != std::string::npos) {
    // The query keeps its place, and the anchor its place after it.
    if (pageUrl != url.substr(0, query)) result.url = pageUrl + url.substr(query);
  } else if (!anchor.empty() && pageUrl != url) {
    // Within the edited page the anchor alone is enough, so "a.html#top" becomes "#top".
    result.url = result.pageId == currentPageId ? "#" + anchor : pageUrl + "#" + anchor;
  } else {
    result.url = pageUrl;
  }
  result.changed = result.url != url;
  return result;
}

std::string WithoutLinkPath(const std::string& text, const std::string& path) {
  // With an empty path the search text would be "[]", which could remove brackets the user typed.
  if (path.empty()) return text;
  return Trim(ReplaceAllNoCase(text, "[" + path + "]", ""));
}

}  // namespace vlm
