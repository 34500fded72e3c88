// CSS buttons: a button style text ("<button_css>…</button_css><font_css>…")
// written as the rules of one class.
#pragma once
#include <string>

namespace vlm {

// The rules of class ClassName + Suffix; a text without "<button_css>" (a
// complete rule already) comes back unchanged.
std::string ButtonStyleToCss(const std::string& style, const std::string& suffix, const std::string& className);

}  // namespace vlm
