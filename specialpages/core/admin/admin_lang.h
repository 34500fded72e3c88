// The interface texts of the back-end scripts in every site language, from
// the global language set. The one place the installer asks for them.
#pragma once
#include <string>

namespace vlm {

class TWebIni;

enum class GlobalLangMode { kSearch, kRegistration, kForms };

// The PHP array body of the mode's labels for all site languages; ExtraKeys
// ("key|" each) adds custom registration fields.
std::string GlobalLangArrays(const TWebIni& settings, GlobalLangMode mode, const std::string& extraKeys = "");

}  // namespace vlm
