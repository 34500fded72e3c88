// The parser's navigation steps: previous and next page, the second-level
// crumb, and the menu addresses of the page and of its parent.
#include <vector>

#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "generation/core/menus/menu_links.h"
#include "generation/core/menus/menu_record.h"
#include "generation/core/navigation/sitemap_lines.h"
#include "foundation/core/web/webtext_html.h"
#include "generation/core/parser/page_parser.h"
#include "platform/dataset/busy_mark.h"
#include "platform/dataset/dataset.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"

namespace vlm {
namespace {

int SeparatorCount(const std::string& line) {
  int count = 0;
  for (char c : line) count += c == FieldSeparator();
  return count;
}

}  // namespace

std::string TPageParser::MenuUrlOfPage() { return GetMenuLinkUrl(pages_, altFileName, settings); }

// Steps back from the current record past the records of level 1 or 2; the first of another level,
// or the first record of the table, is the parent. Levels 0, 1, 2, 1 seen from the fourth record
// give the first. The shared cursor is moved, so its bookmark is restored before returning.
std::string TPageParser::GetParentPageUrl() {
  BusyMarkScope busy(pages_);
  ControlsDisabledScope quiet(pages_);
  const Bookmark page = pages_.GetBookmark();
  while (!pages_.Bof()) {
    const int level = MenuLevelOf(pages_);
    if (level != 1 && level != 2) break;
    const int before = pages_.RecNo();
    pages_.Prior();
    if (pages_.RecNo() == before) break;  // stood on the first record
  }
  // The address is that of the record under the cursor, so it must be read before the jump back.
  const std::string url = MenuUrlOfPage();
  pages_.GotoBookmark(page);
  return url;
}

// Works on a clone, so pages_ stays where it is. The index itself is the first candidate: with
// page 4 out of the menu, a forward search from 4 gives 5. The first index that isn't found ends
// the search with empty fields.
TPageParser::NeighbourPage TPageParser::FindShownPage(int index, int step) {
  Dataset lookup;
  lookup.CloneCursor(pages_);
  // Indexes run from -1 (the intro page) to one past the last record.
  const int records = lookup.RecordCount();
  for (int at = index; at >= -1 && at <= records + 1; at += step) {
    if (!lookup.Locate("W_INDEX", Value(at))) return {};
    if (OptionalTrue(lookup, "W_NOTINMENU")) continue;
    std::string altName;
    return {GetMenuLinkUrl(lookup, altName, settings), HtmlEncode(FieldTextOrEmpty(lookup, "W_WAPPAGE")),
            HtmlEncode(FieldTextOrEmpty(lookup, "W_METADESCRIPTION"))};
  }
  return {};
}

TPageParser::NeighbourPage TPageParser::FindNextPage(int index) { return FindShownPage(index, 1); }
TPageParser::NeighbourPage TPageParser::FindPreviousPage(int index) { return FindShownPage(index, -1); }

// A missing neighbour has empty fields, so its macros simply vanish. On a root page the addresses
// lose their "../" before they are used.
void TPageParser::ExpandPrevNextMacros() {
  const int index = pages_.FieldByName("W_INDEX").AsInteger();
  NeighbourPage previous = FindPreviousPage(index - 1);
  NeighbourPage next = FindNextPage(index + 1);
  if (folder.empty()) {
    ReplaceFirstIn(previous.url, "../", "");
    ReplaceFirstIn(next.url, "../", "");
  }
  ReplaceAllIn(html, "%NEXT_PAGE_URL%", next.url);
  ReplaceAllIn(html, "%PREV_PAGE_URL%", previous.url);
  ReplaceAllIn(html, "%NEXT_PAGE_TITLE%", next.title);
  ReplaceAllIn(html, "%PREV_PAGE_TITLE%", previous.title);
  ReplaceAllIn(html, "%NEXT_PAGE_DESCRIPTION%", next.description);
  ReplaceAllIn(html, "%PREV_PAGE_DESCRIPTION%", previous.description);
  if (html.find("%2NDLEVEL-CRUMB") != std::string::npos) ExpandSecondLevelCrumb();
}

// The first loop looks for the page's own line and then for the nearest line at or above it with 0
// in field 4. The second builds the links from the category's lines with that 0, putting the
// parent's in active and the others in list.
void TPageParser::ExpandSecondLevelCrumb() {
  const std::vector<std::string> lines = SitemapLines(settings->ProjectFolder(), language, true, pageId);
  const std::string ownId = "<id>" + std::to_string(pageId);
  std::string parentId;
  for (size_t i = lines.size(); i-- > 0;) {
    if (GetField(lines[i], 10) != ownId) continue;
    // Starting at i + 1 with the decrement in the test makes line i itself the first one looked
    // at, so a page whose own field 4 is 0 is its own parent.
    for (size_t j = i + 1; j-- > 0;) {
      if (GetField(lines[j], 4) == "0") {
        parentId = ReplaceFirst(GetField(lines[j], 10), "<id>", "");
        break;
      }
    }
    break;
  }

  std::string list, active;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (GetField(line, 3) != category || SeparatorCount(line) <= 10 || ParseBoolExpr(GetField(line, 7)) ||
        GetField(line, 4) != "0")
      continue;
    const std::string name = LineHtml(GetField(line, 1)), url = HtmlAttributeValue(GetField(line, 2));
    if (GetField(line, 10) == "<id>" + parentId) {
      active = "<li class=\"smenuhead\"><a class=\"tmenu\" href=\"" + url + "\" alt=\"" + name + "\">" +
               LineHtml(GetField(line, 3)) + "   &gt;   " + name + "</a></li>";
    } else if (i + 1 < lines.size() && GetField(lines[i + 1], 12) == GetField(line, 12)) {
      // A line gets here only when the next line has the same field 12, so the last line of the
      // sitemap is never listed.
      list += "<li><a class=\"tmenu\" href=\"" + url + "\" alt=\"" + name + "\">" + name + "</a></li>\r\n";
    }
  }
  if (list.empty())
    ReplaceAllIn(html, "<span class=\"tmenu\">SEE ALSO:</span> %2NDLEVEL-CRUMB%", "");
  else
    ReplaceAllIn(html, "%2NDLEVEL-CRUMB%", list);
  ReplaceAllIn(html, "%2NDLEVEL-CRUMB-ACTIVE%", active);
}

}  // namespace vlm
