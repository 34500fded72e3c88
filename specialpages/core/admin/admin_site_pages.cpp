#include "specialpages/core/admin/admin_site_pages.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "foundation/core/text/lists/field_lookup.h"
#include "foundation/core/web/php_literal.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_types.h"
#include "site/core/table/column_numbers.h"
#include "site/core/table/page_cursor.h"

namespace vlm {
namespace {

struct SitePage {
  int id = 0;
  int type = 0;
  int login = 0;  // a protected page's login page
  bool isProtected = false;
  Bookmark record;
  // Read only for the pages the array names (listed or guarding a listed
  // page): working out a page's address is the costly part of the walk.
  bool read = false;
  std::string name;
  std::string url;
};

bool HasPageEngine(int type) {
  using namespace page_type;
  for (int kind : {kOnlineEditable, kCalendar, kBlog, kPhotoblog, kPodcast, kGuestbook, kSurvey, kShop, kCatalog})
    if (type == kind) return true;
  return false;
}

std::string SitePageLiteral(const std::string& text) { return "'" + PhpSingleQuoted(text) + "'"; }

// The columns the walk reads of every record, looked up once.
struct SitePageColumns {
  explicit SitePageColumns(Dataset& pages)
      : id(pages.FieldByName("W_ID").Index()),
        type(pages.FieldByName("W_PAGETYPE").Index()),
        protect(ColumnNumber(pages, "W_PROTECT")),
        icon(ColumnNumber(pages, "ICON")) {}
  int id, type, protect, icon;  // -1: the column is missing
};

SitePage ReadSitePage(Dataset& pages, const SitePageColumns& columns) {
  SitePage page;
  page.id = pages.Fields(columns.id).AsInteger();
  page.type = pages.Fields(columns.type).AsInteger();
  page.isProtected = OptionalTrueAt(pages, columns.protect);
  if (columns.icon >= 0)
    if (const Field icon = pages.Fields(columns.icon); !icon.IsNull()) page.login = icon.AsInteger();
  page.record = pages.GetBookmark();
  return page;
}

void ReadNameAndAddress(Dataset& pages, SitePage& page) {
  if (page.read || !pages.GotoBookmark(page.record)) return;
  page.read = true;
  if (auto name = pages.FindField("W_MENUNAME"); name && !name->IsNull()) page.name = name->AsString();
  // A special page is reached through its script; any other page is its own
  // file.
  const bool script = HasPageEngine(page.type) && page.type != page_type::kOnlineEditable;
  page.url = (script ? GetPageScriptFolder(pages, true) : GetPageFolder(pages, true)) +
             (script ? GetPageLinkFileName(pages, &pages) : GetPageFileName(pages, &pages, false));
}

}  // namespace

std::string GetSitePageIds(Dataset* pages) {
  if (pages == nullptr || !pages->Active() || (pages->Eof() && pages->Bof())) return {};
  const int standing = PageIdOf(*pages);
  const int id = pages->FieldByName("W_ID").Index();
  std::string list;
  for (pages->First(); !pages->Eof(); pages->Next())
    list += (list.empty() ? "" : ",") + std::to_string(pages->Fields(id).AsInteger());
  LocatePage(*pages, standing);
  return list;
}

std::string GetSitePagesArray(Dataset* pages, const std::string& loginForms) {
  if (pages == nullptr || !pages->Active() || (pages->Eof() && pages->Bof())) return {};
  const int standing = PageIdOf(*pages);
  const SitePageColumns columns(*pages);
  const FieldLookup forms(loginForms);
  // Only the pages the array names are kept, and the login pages of the
  // protected ones: on most sites a few of many records.
  std::vector<SitePage> named;
  std::unordered_set<int> guardIds;
  for (pages->First(); !pages->Eof(); pages->Next()) {
    const int id = pages->Fields(columns.id).AsInteger(), type = pages->Fields(columns.type).AsInteger();
    const bool isProtected = OptionalTrueAt(*pages, columns.protect);
    // A login form of an ordinary page goes back to its page after the login.
    const bool login = type == page_type::kLogin || forms.Contains(std::to_string(id) + "@0");
    if (!HasPageEngine(type) && !login && !isProtected) continue;
    named.push_back(ReadSitePage(*pages, columns));
    if (isProtected) guardIds.insert(named.back().login);
  }
  // A protected page's login page: the last record with its id.
  std::unordered_map<int, SitePage> guards;
  if (!guardIds.empty())
    for (pages->First(); !pages->Eof(); pages->Next())
      if (const int id = pages->Fields(columns.id).AsInteger(); guardIds.contains(id))
        guards.insert_or_assign(id, ReadSitePage(*pages, columns));
  std::vector<std::pair<SitePage*, SitePage*>> listed;  // a page and its login page
  for (SitePage& page : named) {
    const auto guard = page.isProtected ? guards.find(page.login) : guards.end();
    listed.emplace_back(&page, guard != guards.end() ? &guard->second : nullptr);
  }
  for (auto& [page, guard] : listed) {
    ReadNameAndAddress(*pages, *page);
    if (guard) ReadNameAndAddress(*pages, *guard);
  }
  LocatePage(*pages, standing);

  std::string list;
  for (const auto& [page, guard] : listed) {
    if (!list.empty()) list += ",";
    list += SitePageLiteral(std::to_string(page->id)) + "=>array('name'=>" + SitePageLiteral(page->name) + ",'url'=>" +
            SitePageLiteral(page->url) + ",'type'=>" + std::to_string(page->type) + ",'login'=>" +
            SitePageLiteral(guard ? std::to_string(page->login) : "") + ",'login_url'=>" +
            SitePageLiteral(guard ? guard->url : "") + ")";
  }
  return list;
}

}  // namespace vlm
