/*
 * Joins a page's folder and file name into one path below the web folder.
 */
#include "specialpages/core/generators/special_page_frame.h"

#include "site/core/pages/page_file_names.h"
#include "site/core/table/tdm.h"

namespace vlm {

std::string SpecialPageFrameFile(Dataset& page) {
  return GetPageFolder(page, false) + GetPageFileName(page, &dm().tabWeb_clone, false);
}

}  // namespace vlm
