/*
 * Finds the page a menu's link should open by moving the caller's own cursor: back through the
 * neighbouring records of the same category and language, then forward past pages kept out of
 * menus. The record number and the busy mark are put back before the result is returned.
 */
#include "generation/core/menus/category_first_page.h"

#include "generation/core/menus/menu_links.h"
#include "platform/dataset/busy_mark.h"
#include "site/core/pages/page_record_flags.h"
#include "site/core/table/page_cursor.h"

namespace vlm {
namespace {

bool InCategory(Dataset& pages, const std::string& category, const std::string& language) {
  return pages.FieldByName("W_CATEGORY").AsString() == category &&
         pages.FieldByName("W_LANGUAGE").AsString() == language;
}

}  // namespace

MenuLink GetCategoryFirstPageLink(const std::string& category, Dataset& pages, const TWebIni& settings) {
  // The mark is cleared at the end only if this call set it, so a caller that is itself in the
  // middle of a walk keeps its busy state.
  const bool wasIdle = IsDataSetIdle(pages);
  SetDataSetBusy(pages);
  const int recNo = pages.RecNo();
  const std::string language = pages.FieldByName("W_LANGUAGE").AsString();
  while (pages.RecNo() > 1 && InCategory(pages, category, language)) pages.Prior();
  // The walk back ends either on record 1, which may still belong to the category, or one record
  // before the category's first; only the second case needs a step forward.
  if (!InCategory(pages, category, language)) pages.Next();
  while (IsPageLeftOutOfMenus(pages) && !pages.Eof() && InCategory(pages, category, language)) {
    pages.Next();
  }
  MenuLink result;
  result.id = PageIdOf(pages);
  std::string pageName;
  result.link = GetMenuLinkUrl(pages, pageName, &settings);
  pages.SetRecNo(recNo);
  if (wasIdle) ClearDataSetBusy(pages);
  return result;
}

}  // namespace vlm
