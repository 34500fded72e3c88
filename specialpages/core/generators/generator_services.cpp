/*
 * Connects two service interfaces to the generators: each method passes its call on to a free
 * function or to a converter and adapts the arguments on the way. The methods that build language
 * arrays need the project settings from WebIni, which can be null, and each has its own answer for
 * that case.
 */
#include "specialpages/core/generators/generator_services.h"

#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"
#include "specialpages/core/generators/special_page_generators.h"
#include "specialpages/core/forms/form_request.h"
#include "specialpages/core/languages/lang_arrays.h"
#include "specialpages/core/settings/settings_array.h"

namespace vlm {

void GeneratorOutsideServices::InstallPhotoUploadScripts() { InstallPhotoUploadComponent(); }

std::string GeneratorOutsideServices::FillOepInclude(const std::string& text, bool gallery, bool contentBuilder) {
  return FillOnlineEditInclude(text, gallery, contentBuilder);
}

// The text and the last switch belong to the interface but are not used here.
void GeneratorOutsideServices::GenerateSpecialPage(Dataset& page, const std::string&, int pageType, bool) {
  GenerateSpecialPageScripts(page, pageType);
}

void GeneratorOutsideServices::GenerateOepPage(Dataset& page, bool mobile) {
  GenerateSpecialPageScripts(page, page_type::kOnlineEditable, mobile ? 1 : 0);
}

std::string GeneratorSiteServices::BuildSettingsArray(const std::string& values, const std::string& templateFile) {
  // The vlm:: prefix is needed: without it the name would find this method first, and the call
  // would recurse without end.
  return vlm::BuildSettingsArray(values, templateFile);
}

// No page is passed in, so the shared page table is handed over as it stands.
void GeneratorSiteServices::GenerateFirstOutput(int pageType) { GenerateSpecialPageScripts(dm().tabWeb, pageType); }

std::string GeneratorOutsideServices::BuildSearchLangArray(const std::string& language, int charset) {
  const TWebIni* settings = WebIni();
  // Without project settings the base class answers; the charset is used only on that path.
  if (settings == nullptr) return OutsideServices::BuildSearchLangArray(language, charset);
  return vlm::BuildSearchLangArray(*settings, language);
}

std::string GeneratorOutsideServices::ConvertForms(const std::string& html, const FormRequest& request) {
  // The converter is made anew for each call, so no state carries over from one form conversion to
  // the next.
  TRequest converter(request.editableArea, request.page, request.mobile ? 1 : 0);
  return converter.ConvertForms(html, request.pageType, request.fileName, request.language);
}

std::string GeneratorSiteServices::BuildPageLangArray(bool userKeys, const std::string& pageSettings,
                                                      const std::string& settingName, int languageIndex, int pageType,
                                                      const std::string& extraKeys) {
  const TWebIni* settings = WebIni();
  if (settings == nullptr) return {};
  // The page type and the language index change places between the two signatures. Both are int,
  // so the compiler would not notice a mix-up.
  return vlm::BuildPageLangArray(*settings, userKeys, pageSettings, settingName, pageType, languageIndex, extraKeys);
}

// The unnamed last argument is ignored; without project settings the result is empty.
std::string GeneratorSiteServices::BuildGlobalLangArrays(int options, int languageIndex, int) {
  const TWebIni* settings = WebIni();
  return settings == nullptr ? std::string() : vlm::BuildGlobalLangArrays(*settings, options, languageIndex);
}

}  // namespace vlm
