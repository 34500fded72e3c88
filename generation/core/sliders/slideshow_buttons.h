// The control pictures of a slideshow (back, next, start and stop), from
// the template's images, or the program's shared ones when the template has
// none. The images plugin copies them beside a new main view, page
// generation into the site's scripts folder.
#pragma once
#include <string>

namespace vlm {

// Folders end with "/". With SlidesNames the back and next pictures take the
// names "slides_back1.gif" and "slides_next1.gif". A failed copy is ignored.
void CopySlideshowButtons(const std::string& templateFolder, const std::string& programFolder,
                          const std::string& target, bool slidesNames);

}  // namespace vlm
