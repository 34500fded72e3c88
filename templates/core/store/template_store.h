// The template store beside the program: one folder per template and style
// under webtemplates/, the shared files in webtemplates/___shared/, and the
// server list and installed list kept there.
#pragma once
#include <string>

namespace vlm {

inline constexpr const char* kServerListFile = "templatesxm_v5.ini";
inline constexpr const char* kUserTemplateListFile = "templatesuser.ini";
inline constexpr const char* kTemplateScriptFile = "webtemplates.js";

// <program>webtemplates/
std::string TemplateStoreFolder();
// <program>webtemplates/___shared/
std::string SharedTemplateFolder();
// <program>webtemplates/<template>/<style>/; "" unless both are single
// names (names come from server lists and settings files, and must not lead
// out of the store).
std::string StyleFolder(const std::string& templateName, const std::string& styleName);

}  // namespace vlm
