/*
 * Looks a page's id up, as decimal text, in ChangedSubPageIds, either afresh on each call or
 * through a lookup built at construction.
 */
#include "generation/core/engine/pending_render.h"

#include <string>

#include "foundation/core/text/lists/fieldlist.h"
#include "site/core/table/changed_sub_pages.h"

namespace vlm {

bool IsPendingRender(int pageId) { return FindField(ChangedSubPageIds(), std::to_string(pageId)) > 0; }

PendingRenders::PendingRenders() : ids_(ChangedSubPageIds()) {}

bool PendingRenders::Contains(int pageId) const { return ids_.Contains(std::to_string(pageId)); }

}  // namespace vlm
