// A picture the mini HTML editor inserts: the prepared file is placed in the
// web folder's "extimages/" under its own name (scaled down when it is too
// large for the edited area) and copied into the project's
// "tempimages/extimages/", where the editors of later sessions find it.
#pragma once
#include <string>

namespace vlm::props {

// The name placed, or "" when nothing could be placed (a name that is not a
// single file name, an unreadable picture, a failed write).
std::string PlaceEditorPicture(const std::string& prepared, const std::string& projectFolder, int limit);

// The user picks a picture (from the last pictures folder, which then
// follows the choice), the image factory prepares it for a box of Width ×
// Height and it is placed as above. The name placed, or "" when the user
// cancelled or nothing could be placed.
std::string PickEditorPicture(int width, int height, int limit);

}  // namespace vlm::props
