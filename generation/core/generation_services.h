// Page generation's implementations of the site model's ports, installed once
// at start-up by InstallGenerationServices().
#pragma once
#include "site/core/ports/page_services.h"

namespace vlm {

class GenerationPageServices : public PageGenerationServices {
 public:
  // The bookmark list follows every post and deletion of a page record.
  void UpdatePageBookmarks(int pageId) override;
  void DeletePageBookmarks(int pageId) override;
};

// Installs generation's services into the site model's slots (the objects
// live for the rest of the run).
void InstallGenerationServices();

}  // namespace vlm
