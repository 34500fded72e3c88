/*
 * Copies a page's protection and login page to its companion records, which are expected at the
 * ids directly after the page's own. The page's values are read first, because looking up the
 * companions moves the cursor of the same dataset. Both functions return an empty list when the
 * table has no W_PROTECT column.
 */
#include "site/core/pages/companion_protection.h"

#include <optional>

#include "site/core/pages/page_companions.h"
#include "site/core/table/page_cursor.h"

namespace vlm {
namespace {

struct Protection {
  bool isProtected = false;
  std::optional<int> loginPage;  // ICON; none when null or the column is missing
  bool operator==(const Protection&) const = default;
};

Protection ProtectionOf(Dataset& pages) {
  Protection protection;
  protection.isProtected = OptionalTrue(pages, "W_PROTECT");
  if (const auto icon = pages.FindField("ICON"); icon && !icon->IsNull()) protection.loginPage = icon->AsInteger();
  return protection;
}

void StoreProtection(Dataset& pages, const Protection& protection) {
  // A record already being edited is not put into edit mode again; Post below ends the edit either
  // way.
  if (!IsEditing(pages)) pages.Edit();
  pages.FieldByName("W_PROTECT").SetBoolean(protection.isProtected);
  if (auto icon = pages.FindField("ICON")) {
    if (protection.loginPage)
      icon->SetInteger(*protection.loginPage);
    else
      icon->Clear();
  }
  pages.Post();
}

}  // namespace

std::vector<int> GiveCompanionsTheirPageProtection(Dataset& pages) {
  std::vector<int> changed;
  if (!pages.HasField("W_PROTECT")) return changed;
  const int pageId = PageIdOf(pages);
  const Protection protection = ProtectionOf(pages);
  int companionId = pageId;
  for (const PageCompanion& companion : PageCompanionsOf(PageTypeOf(pages))) {
    // Only a record of the companion's type where it belongs: ids of a
    // project edited by hand may have moved.
    if (!LocatePage(pages, ++companionId) || PageTypeOf(pages) != companion.type) continue;
    // Equal records are not posted, so the returned ids name only those written.
    if (ProtectionOf(pages) == protection) continue;
    StoreProtection(pages, protection);
    changed.push_back(companionId);
  }
  LocatePage(pages, pageId);
  return changed;
}

std::vector<int> ProtectedPagesWithCompanions(Dataset& pages) {
  std::vector<int> ids;
  if (!pages.HasField("W_PROTECT")) return ids;
  for (pages.First(); !pages.Eof(); pages.Next())
    if (!PageCompanionsOf(PageTypeOf(pages)).empty() && OptionalTrue(pages, "W_PROTECT"))
      ids.push_back(PageIdOf(pages));
  return ids;
}

}  // namespace vlm
