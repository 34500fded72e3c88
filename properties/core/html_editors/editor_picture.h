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

}  // namespace vlm::props
