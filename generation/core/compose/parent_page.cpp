/*
 * Walks the caller's own cursor back to the main page, reads the parent's name and address there
 * and then moves the cursor back.
 */
#include "generation/core/compose/parent_page.h"

#include "foundation/core/files/paths/paths.h"
#include "generation/core/menus/menu_record.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/table/page_cursor.h"

namespace vlm {

ParentMenuPage GetParentMenuPage(Dataset& pages, Dataset& lookup) {
  const int pageId = PageIdOf(pages);
  if (MenuLevelOf(pages) == 0) return {pageId, {}, {}};
  while (!pages.Bof() && MenuLevelOf(pages) != 0) pages.Prior();
  ParentMenuPage parent;
  parent.id = PageIdOf(pages);
  parent.menuName = pages.FieldByName("W_MENUNAME").AsString();
  parent.address = ToSlashPath(GetPageScriptFolder(pages, true)) + GetPageFileName(pages, &lookup, true);
  // Goes by the id saved at the start; whatever is read from the parent's record must be read
  // before this.
  LocatePage(pages, pageId);
  return parent;
}

}  // namespace vlm
