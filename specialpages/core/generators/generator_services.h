// The special pages behind the ports: page generation's outside services for
// the special pages' scripts, forms and search labels, and the site model's
// special page services.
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
  // The site search form's labels (languages/).
  std::string BuildSearchLangArray(const std::string& language, int charset) override;
  // The form blocks of a page made working forms with their handlers (forms/).
  std::string ConvertForms(const std::string& html, const FormRequest& request) override;
  // Shop and lister pages, and the form builder's theme CSS (lister_services.cpp).
  std::string GenerateListerPage(Dataset& page, const std::string& html, int pageType) override;
  std::string TranslateIfMacros(const std::string& html) override;
  std::string GetFormTheme(const std::string& theme) override;
};

class GeneratorSiteServices : public SpecialPageServices {
 public:
  std::string BuildSettingsArray(const std::string& values, const std::string& templateFile) override;
  // The new page dialog's first output of the page the page table stands on.
  void GenerateFirstOutput(int pageType) override;
  // Interface texts of the open project's PHP pages (languages/).
  std::string BuildPageLangArray(bool userKeys, const std::string& pageSettings, const std::string& settingName,
                                 int languageIndex, int pageType, const std::string& extraKeys) override;
  std::string BuildGlobalLangArrays(int options, int languageIndex, int charset) override;
};

}  // namespace vlm
