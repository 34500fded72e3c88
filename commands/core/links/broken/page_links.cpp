/*
 * Gathers the links found in the generated page files, one record per page that has some.
 * CollectPageLinks walks the page table, loads each wanted page's file from the web folder and
 * hands its text to CollectLinksOfPage. That cuts out the page part as a working string and runs
 * three passes over it, each of which removes what it has found. The passes share the string and
 * the growing list, so their order decides what a later pass still sees and the order in which
 * links are listed.
 */
#include "commands/core/links/broken/page_links.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "commands/core/search/site_search.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/event_pump.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/search/text_replace.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_types.h"
#include "site/core/table/page_cursor.h"

namespace vlm {
namespace {

// Whether the list holds the link followed by the list separator, so a part
// of an earlier link does not count as a link of its own.
bool AlreadyListed(const std::vector<std::string>& links, const std::string& link) {
  std::string joined;
  for (const std::string& known : links) joined += known + "|";
  // The search ignores case, so "Index.html" after "index.html" is not listed a second time.
  return ContainsNoCase(joined, link + "|");
}

// The first quoted outside address: `quote` followed by "http:" or "https:".
size_t FindQuotedAddress(const std::string& text, char quote) {
  const std::string http = std::string(1, quote) + "http:";
  const std::string https = std::string(1, quote) + "https:";
  // npos is the largest size_t, so the minimum is the earlier hit, and npos comes back when
  // neither form occurs.
  return std::min(FindAsciiNoCase(text, http), FindAsciiNoCase(text, https));
}

// Takes every quoted outside address out of the text and lists it.
void TakeQuotedAddresses(std::string& text, char quote, bool removeIgnoringCase, std::vector<std::string>& links) {
  // The search starts again from the beginning after each round; it ends because each round takes
  // the address it found out of the text.
  for (size_t at = FindQuotedAddress(text, quote); at != std::string::npos; at = FindQuotedAddress(text, quote)) {
    const size_t close = text.find(quote, at + 1);
    const std::string chunk = text.substr(at, close == std::string::npos ? std::string::npos : close - at);
    // The opening quote stays, so the attribute keeps both its quotes and the
    // relative links after it are still found.
    const std::string quoteOnly(1, quote);
    text = removeIgnoringCase ? ReplaceAllNoCase(text, chunk, quoteOnly) : ReplaceAll(text, chunk, quoteOnly);
    std::string link = chunk.substr(1);
    // An address inside script or broken markup ends at the first apostrophe or "<"; when there is
    // none, find gives npos and substr keeps the whole link.
    link = link.substr(0, link.find('\''));
    link = link.substr(0, link.find('<'));
    if (!AlreadyListed(links, link)) links.push_back(link);
  }
}

// "mailto:", "tel:", "ftp:" … : a letter, then letters, digits, "+", "-"
// or ".", then ":".
bool HasOtherScheme(const std::string& link) {
  const size_t colon = link.find(':');
  if (colon == std::string::npos || colon == 0) return false;
  if (!std::isalpha(static_cast<unsigned char>(link[0]))) return false;
  for (size_t i = 1; i < colon; ++i) {
    const char c = link[i];
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

// The empty link has to be refused here, because the outside-address passes leave `href=""`
// behind. A link also needs a "#" or a "." to count, so "news/" is passed over while "news/a.html"
// and "#top" are taken.
bool CollectsRelativeLink(const std::string& link, const std::vector<std::string>& links) {
  if (link.empty() || link[0] == '%' || link[0] == '&' || link == "#" || link == "#frm") return false;
  if (ContainsNoCase(link, "javascript") || ContainsNoCase(link, "action=unsubscribe")) return false;
  if (HasOtherScheme(link) || AlreadyListed(links, link)) return false;
  return link.find('#') != std::string::npos || link.find('.') != std::string::npos;
}

void TakeRelativeLinks(std::string& text, std::vector<std::string>& links) {
  static constexpr std::string_view kHref = "href=\"";
  for (size_t at = FindAsciiNoCase(text, kHref); at != std::string::npos; at = FindAsciiNoCase(text, kHref)) {
    const size_t close = text.find('"', at + kHref.size());
    const std::string chunk = text.substr(at, close == std::string::npos ? std::string::npos : close - at);
    // Only this one: an empty link's chunk would take every other "href=" with it.
    text.erase(at, chunk.size());
    // "../shop/a+b.html" becomes "shop/a b.html": the first "../" is dropped, and both "+" and
    // "%20" turn into spaces before the duplicate check.
    std::string link = ReplaceFirst(chunk.substr(kHref.size()), "../", "");
    link = ReplaceAll(ReplaceAll(link, "+", " "), "%20", " ");
    if (CollectsRelativeLink(link, links)) links.push_back(link);
  }
}

}  // namespace

std::vector<std::string> CollectLinksOfPage(std::string_view fileText) {
  std::string text = ExtractBetween(fileText, "<!--page-->", "<!--/page-->");
  std::vector<std::string> links;
  // Outside addresses go first; otherwise the relative pass would erase their `href="` and refuse
  // them as links with a scheme, and they would be lost.
  TakeQuotedAddresses(text, '"', false, links);
  TakeQuotedAddresses(text, '\'', true, links);
  TakeRelativeLinks(text, links);
  return links;
}

std::vector<PageLinks> CollectPageLinks(Dataset& pages, const std::string& projectFolder,
                                        const std::vector<int>& onlyIds, bool projectUtf8) {
  std::vector<PageLinks> result;
  // Sorting and stepping are done on the snapshot, not on the dataset the caller passed in.
  const std::unique_ptr<Dataset> records = pages.Snapshot();
  if (records->HasField("W_INDEX")) records->SetIndexFieldNames("W_INDEX");
  int walked = 0;
  for (records->First(); !records->Eof(); records->Next()) {
    // Counted before the filters below, so pending events are handled at each tenth record even
    // when the records are skipped.
    if (++walked % 10 == 0) ProcessEvents();
    if (PageTypeOf(*records) == page_type::kMenuSplitter) continue;
    const int id = PageIdOf(*records);
    if (!onlyIds.empty() && std::find(onlyIds.begin(), onlyIds.end(), id) == onlyIds.end()) continue;
    PageLinks page;
    page.pageId = id;
    page.menuName =
        DecodePageText(records->FieldByName("W_MENUNAME").AsString(), RecordCharsetOf(*records, projectUtf8).charset);
    page.folder = GetPageFolder(*records, true);
    page.fileName = GetPageFileName(*records, records.get(), false);
    bool failed = false;
    const std::string text = TryLoadTextFile(projectFolder + "web/" + page.folder + page.fileName, failed);
    page.links = CollectLinksOfPage(text);
    // A page without links adds no entry, so the result can be shorter than the list of ids asked
    // for.
    if (!page.links.empty()) result.push_back(std::move(page));
  }
  return result;
}

}  // namespace vlm
