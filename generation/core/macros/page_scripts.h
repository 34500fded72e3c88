// Scripts and style sheets a page needs for what its content uses: the
// hidden-layer style sheet, the menu update for protected pages, picture
// resizing and zoom, and the online-font sample list.
#pragma once
#include <string>

namespace vlm {

// Hidden layers ("id=\"hdp") need documents/hdiv.css.
std::string AddHiddenLayerStyleSheet(const std::string& html);
// Hides menu items of protected pages for visitors who are not logged in.
std::string AddMenuUpdateScript(const std::string& html, bool rootPage);
// Resizing and zoom scripts for the classes "resize", "xzoom" and "xzoomloupe".
std::string AddPictureScripts(const std::string& html);
// The first "%GOOGLE_FONTS%" (any case): a sample of every font of the
// program's googlefonts.ini; an empty list when the file is missing.
std::string ExpandGoogleFontsMacro(const std::string& html);

}  // namespace vlm
