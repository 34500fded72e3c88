// jQuery UI ships with the site as jQuery does: the program's copy of the
// script and its base theme goes into the site's "jquery-ui/" folder when a
// page uses it, so no page asks another host for it.
#pragma once
#include <string>

namespace vlm {

// As a page in a folder links them; a page in the site root drops the "../"
// (InsertIntoPageHead with rootPage).
inline constexpr const char* kJqueryUiScriptUrl = "../jquery-ui/jquery-ui.min.js";
inline constexpr const char* kJqueryUiThemeUrl = "../jquery-ui/jquery-ui.min.css";

// The script, the theme's sheet and its pictures into ProjectFolder's
// web/jquery-ui/, each copied only when it differs.
void CopyJqueryUiToSite(const std::string& projectFolder);

}  // namespace vlm
