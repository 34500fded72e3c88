#include "specialpages/core/admin/admin_lang.h"

namespace vlm {

// Until the language sets are installed the scripts get no labels; they
// fall back to their own English texts.
std::string GlobalLangArrays(const TWebIni&, GlobalLangMode, const std::string&) { return {}; }

}  // namespace vlm
