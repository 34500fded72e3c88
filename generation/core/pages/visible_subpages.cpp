/*
 * Walks the cursor on from a top-level record, over level 2 records and then over level 1 records
 * left out of the menus, and judges the record it stops on.
 */
#include "generation/core/pages/visible_subpages.h"

#include "generation/core/menus/menu_record.h"
#include "platform/dataset/busy_mark.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_record_flags.h"
#include "site/core/table/page_cursor.h"

namespace vlm {

bool HasVisibleSubpages(Dataset& pages) {
  BusyMarkScope busy(pages);
  if (pages.Eof() || MenuLevelOf(pages) != 0) return false;
  const int pageId = PageIdOf(pages);
  pages.Next();
  while (!pages.Eof() && MenuLevelOf(pages) == 2) pages.Next();
  while (!pages.Eof() && MenuLevelOf(pages) == 1 && IsPageLeftOutOfMenus(pages)) pages.Next();
  const bool visible =
      !pages.Eof() && MenuLevelOf(pages) == 1 && PageIdOf(pages) != pageId && !IsPageLeftOutOfMenus(pages);
  // The answer is already held in visible, since going back changes the record those tests read.
  LocatePage(pages, pageId);
  return visible;
}

}  // namespace vlm
