// Template editing's answers to the ribbon: the headline pictures of the
// banner backgrounds are drawn again after the site name changed.
#pragma once
#include "shell/core/ribbon/ribbon_services.h"

namespace vlm {

class TemplateRibbonServices : public RibbonServices {
 public:
  void RegenerateBannerImages() override;
  std::string GetSiteTitleImage(int elementCode) override;
};

}  // namespace vlm
