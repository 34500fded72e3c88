/*
 * Reads the folder and charset for a media object from the current record of the pages table.
 */
#include "commands/gui/media/media_page.h"

#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_types.h"
#include "site/core/table/page_cursor.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"

namespace vlm {

std::string MediaPageFolder() {
  Dataset& pages = dm().tabWeb;
  // The order matters: the page type is read only once the table is known to be open and filled.
  if (!pages.Active() || pages.IsEmpty() || PageTypeOf(pages) == page_type::kIntro) return {};
  return GetPageFolder(pages, false);
}

int MediaPageCharset() {
  Dataset& pages = dm().tabWeb;
  return pages.Active() && !pages.IsEmpty() ? GetPageCharset(pages) : 0;
}

}  // namespace vlm
