/*
 * Collects a page's companions by trying the ids right after it, one for each kind
 * PageCompanionsOf lists, in that order.
 */
#include "commands/core/pagefiles/preset_records.h"

#include "platform/dataset/dataset.h"
#include "site/core/pages/page_companions.h"
#include "site/core/pages/page_lookups.h"
#include "site/core/table/page_cursor.h"

namespace vlm {

std::vector<PresetRecord> PresetCompanionRecords(Dataset& lookup, int pageId, int pageType) {
  std::vector<PresetRecord> records;
  if (!lookup.Active()) return records;
  lookup.SetFiltered(false);
  int companionId = pageId;
  for (const PageCompanion& companion : PageCompanionsOf(pageType)) {
    ++companionId;
    // LocatePage has to come first, since PageTypeOf reads the record the cursor then stands on.
    if (!LocatePage(lookup, companionId) || PageTypeOf(lookup) != companion.type ||
        GetMainPageId(lookup, companion.type, companionId) != pageId)
      break;
    records.push_back({companionId, companion.type});
  }
  return records;
}

}  // namespace vlm
