// The plain menu button pictures of a template: the button ground, its arrow
// slices and the stretched sub-item background.
#pragma once
#include <string>

namespace vlm {

// From CSS text: h is the number between "height:" and "px;" (20 without
// "height:"), the ground colour the text after ";background:". Writes into
// Folder a 400 × 3h "button.png" and 12-pixel slices of its first h rows
// ("l_arrow.png", "arrow.png", "r_arrow.png") and of the next h rows (the
// same names with "_over"). Returns h; a height that is not a positive number
// writes nothing and returns 0. Throws PictureError, also for a height whose
// button picture is beyond the picture limits (nothing is written then).
int MakeMenuButtonImages(const std::string& css, const std::string& folder);

// Rewrites Folder's "subitem.png" 400 rows high: its upper half at the top,
// its lower half from row 200, the rows between repeating the halves' last
// rows. Returns round(old height / 2). Throws PictureError.
int StretchSubitemImage(const std::string& folder);

}  // namespace vlm
