// The generators behind the ports: page generation's outside services for
// the special pages' scripts and the site model's special page services.
#pragma once
#include <string>

#include "generation/core/outside_services.h"
#include "site/core/ports/page_services.h"

namespace vlm {

class GeneratorOutsideServices : public OutsideServices {
 public:
  void InstallPhotoUploadScripts() override;
  std::string FillOepInclude(const std::string& text, bool gallery, bool contentBuilder) override;
  void GenerateSpecialPage(Dataset& page, const std::string& html, int pageType, bool menuLevelOne) override;
  void GenerateOepPage(Dataset& page, bool mobile) override;
};

class GeneratorSiteServices : public SpecialPageServices {
 public:
  std::string BuildSettingsArray(const std::string& values, const std::string& templateFile) override;
  // The new page dialog's first output of the page the page table stands on.
  void GenerateFirstOutput(int pageType) override;
};

}  // namespace vlm
