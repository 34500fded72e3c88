// The administration style sheet ca.css: a layout block of the shared
// ca_layouts.css, led by the template's icon-font import and followed by the
// part the user edited in the template's own copy.
#pragma once
#include <string>

namespace vlm {

class TWebIni;

// Block [Name] of the shared images/ca_layouts.css; the White block when Name
// has none (the default "0" included).
std::string GetCaLayoutCss(const std::string& programFolder, const std::string& layoutName);
// ToTemplate writes the template's ca.css (the template editor opening it);
// otherwise web/documents/ca.css is written when its text changed.
void WriteCentralAdminCss(const TWebIni& settings, const std::string& programFolder, bool toTemplate);

}  // namespace vlm
