/*
 * Finds the records that belong to a page and copies the page's protection flag and login page
 * into them. All helpers work on one shared cursor, so the functions that start from a page note
 * its id first, then move about and locate it again at the end. Companions are found by id
 * distance and entries by index order; the joined id list is then walked, and a record is posted
 * where its pair of values differs.
 */
#include "site/core/pages/protection/companion_protection.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "site/core/pages/page_companions.h"
#include "site/core/pages/page_types.h"
#include "site/core/table/page_cursor.h"

namespace vlm {
namespace {

struct Protection {
  bool isProtected = false;
  std::optional<int> loginPage;  // ICON; none when null or the column is missing
  // Compares both members, so a null login page and a stored 0 count as different and lead to a
  // post.
  bool operator==(const Protection&) const = default;
};

Protection ProtectionOf(Dataset& pages) {
  Protection protection;
  protection.isProtected = OptionalTrue(pages, "W_PROTECT");
  if (const auto icon = pages.FindField("ICON"); icon && !icon->IsNull()) protection.loginPage = icon->AsInteger();
  return protection;
}

void StoreProtection(Dataset& pages, const Protection& protection) {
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

bool HasEntries(int pageType) {
  return pageType == page_type::kBlog || pageType == page_type::kPhotoblog || pageType == page_type::kPodcast;
}

bool HasBelongingPages(int pageType) { return HasEntries(pageType) || !PageCompanionsOf(pageType).empty(); }

std::vector<int> CompanionsOf(Dataset& pages, int pageId) {
  std::vector<int> ids;
  int companionId = pageId;
  // The page's type is read once, before the first locate moves the cursor. The id advances even
  // when a record fails the test: for page 40 with two companions, 41 and 42 are tried, and a
  // missing 41 does not shift the second.
  for (const PageCompanion& companion : PageCompanionsOf(PageTypeOf(pages))) {
    // Only a record of the companion's type where it belongs: ids of a
    // project edited by hand may have moved.
    if (LocatePage(pages, ++companionId) && PageTypeOf(pages) == companion.type) ids.push_back(companionId);
  }
  return ids;
}

struct IndexedRecord {
  int index;
  int id;
  int type;
  int menuLevel;
};

// The cursor may be in any order: the entries are read in W_INDEX order, the
// order the blog's script lists its views in.
std::vector<int> EntriesOf(Dataset& pages, int blogId) {
  std::vector<IndexedRecord> records;
  for (pages.First(); !pages.Eof(); pages.Next()) {
    const Field index = pages.FieldByName("W_INDEX");
    // A record without an index sorts behind all indexed ones.
    records.push_back({.index = index.IsNull() ? INT_MAX : index.AsInteger(),
                       .id = PageIdOf(pages),
                       .type = PageTypeOf(pages),
                       .menuLevel = pages.FieldByName("W_MENULEVEL").AsInteger()});
  }
  // Stable, so records with equal indexes keep the order in which the cursor gave them.
  std::ranges::stable_sort(records, {}, &IndexedRecord::index);
  std::vector<int> ids;
  auto view = std::ranges::find(records, blogId, &IndexedRecord::id);
  if (view == records.end()) return ids;
  // The first record whose menu level is not 2 ends the run, while a level 2 record of another
  // type is only skipped.
  for (++view; view != records.end() && view->menuLevel == 2; ++view)
    if (IsBlogEntryType(view->type)) ids.push_back(view->id);
  return ids;
}

}  // namespace

std::vector<int> BelongingPagesOf(Dataset& pages) {
  const int pageId = PageIdOf(pages);
  // Must be read before CompanionsOf moves the cursor off the page.
  const bool hasEntries = HasEntries(PageTypeOf(pages));
  std::vector<int> ids = CompanionsOf(pages, pageId);
  if (hasEntries)
    for (const int entryId : EntriesOf(pages, pageId)) ids.push_back(entryId);
  LocatePage(pages, pageId);
  return ids;
}

std::vector<int> GiveBelongingPagesTheirPageProtection(Dataset& pages) {
  std::vector<int> changed;
  if (!pages.HasField("W_PROTECT")) return changed;
  const int pageId = PageIdOf(pages);
  const Protection protection = ProtectionOf(pages);
  // The id list is complete before the loop starts, so posting a record cannot disturb the search
  // for the next one.
  for (const int id : BelongingPagesOf(pages)) {
    if (!LocatePage(pages, id) || ProtectionOf(pages) == protection) continue;
    StoreProtection(pages, protection);
    changed.push_back(id);
  }
  LocatePage(pages, pageId);
  return changed;
}

std::vector<int> ProtectedPagesWithBelongingPages(Dataset& pages) {
  std::vector<int> ids;
  if (!pages.HasField("W_PROTECT")) return ids;
  // This scan leaves the cursor at the end of the table; a caller that needs its place has to
  // locate it again.
  for (pages.First(); !pages.Eof(); pages.Next())
    if (HasBelongingPages(PageTypeOf(pages)) && OptionalTrue(pages, "W_PROTECT")) ids.push_back(PageIdOf(pages));
  return ids;
}

}  // namespace vlm
