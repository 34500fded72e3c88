// The site CSS of custom list styles: per level L of style N, the list box
// class ul_N_L (marker type, indents and the level's own box CSS) and the
// list item class li_N_L (its item CSS, or the bullet picture).
#pragma once
#include <string>

#include "document/core/style_sheet.h"

namespace vlm {

// "list-style-type:…;" of a marker type; "" for types without one.
std::string ListLevelTypeCss(int listType);

// The rules of one style; `webFolder` is where the bullet pictures lie
// ("extimages/li_N_L.gif"), read for their width.
std::string ListStyleCss(const richdoc::ListStyle& style, int styleIndex, const std::string& webFolder);

// Whether a deleted style is kept only as hidden.
bool IsHiddenListStyle(const richdoc::ListStyle& style);

// The rules of every style of the project's lists.ini that is not hidden.
std::string ProjectListStylesCss(const std::string& projectFolder);

}  // namespace vlm
