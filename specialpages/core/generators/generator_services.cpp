#include "specialpages/core/generators/generator_services.h"

#include "site/core/pages/page_types.h"
#include "site/core/table/tdm.h"
#include "specialpages/core/generators/special_page_generators.h"
#include "specialpages/core/settings/settings_array.h"

namespace vlm {

void GeneratorOutsideServices::InstallPhotoUploadScripts() { InstallPhotoUploadComponent(); }

std::string GeneratorOutsideServices::FillOepInclude(const std::string& text, bool gallery, bool contentBuilder) {
  return FillOnlineEditInclude(text, gallery, contentBuilder);
}

void GeneratorOutsideServices::GenerateSpecialPage(Dataset& page, const std::string&, int pageType, bool) {
  GenerateSpecialPageScripts(page, pageType);
}

void GeneratorOutsideServices::GenerateOepPage(Dataset& page, bool mobile) {
  GenerateSpecialPageScripts(page, page_type::kOnlineEditable, mobile ? 1 : 0);
}

std::string GeneratorSiteServices::BuildSettingsArray(const std::string& values, const std::string& templateFile) {
  return vlm::BuildSettingsArray(values, templateFile);
}

void GeneratorSiteServices::GenerateFirstOutput(int pageType) { GenerateSpecialPageScripts(dm().tabWeb, pageType); }

}  // namespace vlm
