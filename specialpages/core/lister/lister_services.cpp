// The special pages' answers to page generation for shop and lister pages,
// for the conditions their scripts decide and for the form themes of pages
// with forms.
#include "foundation/core/files/paths/program_folder.h"
#include "specialpages/core/editor/editor_config.h"
#include "specialpages/core/generators/generator_services.h"
#include "specialpages/core/lister/if_macro_translation.h"
#include "specialpages/core/lister/lister_page.h"

namespace vlm {

std::string GeneratorOutsideServices::GenerateListerPage(Dataset& page, const std::string& html, int pageType) {
  return TListerPage(0, page).Generate(pageType, html);
}

std::string GeneratorOutsideServices::TranslateIfMacros(const std::string& html) {
  return vlm::TranslateIfMacros(html);
}

std::string GeneratorOutsideServices::GetFormTheme(const std::string& theme) {
  return vlm::GetFormTheme(ProgramFolder(), theme);
}

}  // namespace vlm
