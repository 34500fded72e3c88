#include "specialpages/core/admin/admin_lang.h"

#include "site/core/ports/page_services.h"
#include "specialpages/core/languages/lang_arrays.h"

namespace vlm {

std::string GlobalLangArrays(const TWebIni& settings, GlobalLangMode mode, const std::string& extraKeys) {
  switch (mode) {
    case GlobalLangMode::kSearch: return BuildGlobalLangArrays(settings, kLangArraysSearch, 1);
    case GlobalLangMode::kRegistration: {
      // Without site languages only the English entry follows its comma,
      // which would leave the PHP array with an empty first element.
      std::string arrays = BuildGlobalLangArrays(settings, kLangArraysRegistration, 1, extraKeys);
      if (arrays.starts_with(",")) arrays.erase(0, 1);
      return arrays;
    }
    case GlobalLangMode::kForms: return BuildGlobalLangArrays(settings, kLangArraysForms | kLangArraysAllLanguages, 1);
  }
  return {};
}

}  // namespace vlm
