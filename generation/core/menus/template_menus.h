// The menu files of a language: its page frame "noframes.html" and the menu
// pages "LEVEL1MENU" and "LEVEL2MENU" in the language's folder under
// tempmenus/, each made from the template file of the same name.
#pragma once
#include <string>

namespace vlm {

class TWebTemplate;

// Builds OutputPath from TemplatePath (or from "nf_<name>.html" beside it,
// or from the template's site.ini block of that name when the file is
// missing): pictures pointed at the site, the template's META in the head,
// the menu script, the language, the main menu the template type builds
// (which marks the menus for refresh), the banner and language macros, and
// the charset declaration. Written only when the text changed. Language and
// Category are UTF-8.
void BuildMenus(TWebTemplate& engine, bool progress, const std::string& templatePath, const std::string& category,
                const std::string& language, const std::string& outputPath);

}  // namespace vlm
