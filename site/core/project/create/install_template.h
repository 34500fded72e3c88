// Making a template and style the project's own: the settings name them and
// the project's copy of the template is renewed from the program's.
#pragma once
#include <string>

namespace vlm {

class TWebIni;

inline constexpr const char* kDefaultTemplate = "vandel21";
inline constexpr const char* kDefaultTemplateStyle = "v4";

// Template and style must be single names of a style folder holding a
// site.ini; anything else installs the default template, with a message.
// Saves the settings. The project's template/ is emptied (links inside are
// removed, never followed) and copied again from the program's.
void InstallProjectTemplate(TWebIni& settings, const std::string& templateId, const std::string& styleId);

}  // namespace vlm
