#include "specialpages/core/admin/admin_site_pages.h"

#include <map>
#include <vector>

#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/web/php_literal.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_types.h"
#include "site/core/table/page_cursor.h"

namespace vlm {
namespace {

struct SitePage {
  int id = 0;
  int type = 0;
  std::string name;
  std::string url;
  int login = 0;  // a protected page's login page
  bool isProtected = false;
};

bool HasPageEngine(int type) {
  using namespace page_type;
  for (int kind : {kOnlineEditable, kCalendar, kBlog, kPhotoblog, kPodcast, kGuestbook, kSurvey, kShop, kCatalog})
    if (type == kind) return true;
  return false;
}

std::string SitePageLiteral(const std::string& text) { return "'" + PhpSingleQuoted(text) + "'"; }

SitePage ReadSitePage(Dataset& pages) {
  SitePage page;
  page.id = PageIdOf(pages);
  page.type = PageTypeOf(pages);
  if (auto name = pages.FindField("W_MENUNAME"); name && !name->IsNull()) page.name = name->AsString();
  page.isProtected = OptionalTrue(pages, "W_PROTECT");
  if (auto icon = pages.FindField("ICON"); icon && !icon->IsNull()) page.login = icon->AsInteger();
  // A special page is reached through its script; any other page is its own
  // file.
  const bool script = HasPageEngine(page.type) && page.type != page_type::kOnlineEditable;
  page.url = (script ? GetPageScriptFolder(pages, true) : GetPageFolder(pages, true)) +
             (script ? GetPageLinkFileName(pages, &pages) : GetPageFileName(pages, &pages, false));
  return page;
}

}  // namespace

std::string GetSitePagesArray(Dataset* pages, const std::string& loginForms) {
  if (pages == nullptr || !pages->Active() || (pages->Eof() && pages->Bof())) return {};
  const int standing = PageIdOf(*pages);
  std::vector<SitePage> all;
  for (pages->First(); !pages->Eof(); pages->Next()) all.push_back(ReadSitePage(*pages));
  LocatePage(*pages, standing);

  std::map<int, const SitePage*> byId;
  for (const SitePage& page : all) byId[page.id] = &page;
  std::string list;
  for (const SitePage& page : all) {
    // A login form of an ordinary page goes back to its page after the login.
    const bool login = page.type == page_type::kLogin || FindField(loginForms, std::to_string(page.id) + "@0") > 0;
    if (!HasPageEngine(page.type) && !login && !page.isProtected) continue;
    const auto guard = page.isProtected ? byId.find(page.login) : byId.end();
    const bool guarded = guard != byId.end();
    if (!list.empty()) list += ",";
    list += SitePageLiteral(std::to_string(page.id)) + "=>array('name'=>" + SitePageLiteral(page.name) + ",'url'=>" + SitePageLiteral(page.url) +
            ",'type'=>" + std::to_string(page.type) + ",'login'=>" + SitePageLiteral(guarded ? std::to_string(page.login) : "") +
            ",'login_url'=>" + SitePageLiteral(guarded ? guard->second->url : "") + ")";
  }
  return list;
}

}  // namespace vlm
