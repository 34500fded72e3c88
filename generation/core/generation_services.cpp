#include "generation/core/generation_services.h"

#include <string>

#include "generation/core/bookmarks/bookmarks_file.h"
#include "generation/core/bookmarks/page_bookmarks.h"

namespace vlm {

void GenerationPageServices::UpdatePageBookmarks(int pageId) { UpdateStoredPageBookmarks(pageId); }

void GenerationPageServices::DeletePageBookmarks(int pageId) { vlm::DeletePageBookmarks(std::to_string(pageId)); }

void InstallGenerationServices() {
  static GenerationPageServices pageServices;
  setPageGenerationServices(&pageServices);
}

}  // namespace vlm
