// The menu script of a template page: the page names it with a macro
// "%JAVASCRIPT-" + key + "%", and the template keeps the script as a block
// whose name depends on the template type and the space-saving setting.
#pragma once
#include <string>

namespace vlm {

class TWebTemplate;

// The block name a script macro stands for ("%JAVASCRIPT-TYPE4-X%" with
// template type 4 → "JAVASCRIPT-TYPE4-TEXT-X-NF").
std::string MenuScriptBlockName(const TWebTemplate& engine, const std::string& marker);

// The first script macro of Html replaced by the script between
// "<!--menu_java-->" markers, and "%BODY_PRELOAD_IMAGES%" by PreloadImages.
std::string InsertMenuScript(const TWebTemplate& engine, const std::string& html, const std::string& preloadImages);

}  // namespace vlm
