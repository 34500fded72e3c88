// The project template's line for one entry of a sub-menu, which the
// scripts of special pages use to put entries of their own (their
// categories) beneath theirs in the site menu.
#pragma once
#include <string>

namespace vlm {

class TWebIni;

// "V-SUBMENU-TAG-TEXT" of the project template's site.ini, untrimmed; ""
// when the template has none.
std::string TemplateSubmenuLine(const TWebIni& settings);

}  // namespace vlm
