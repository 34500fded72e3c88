// Image-map slideshows: a "<map>" marked SLIDESHOWNAME="slidesN" whose areas
// call "javascript:openpic(…)" becomes slideshow N of the shared slideshow
// script, each area opening its slide (in the page's main view N when it has
// one, else in the container over the page).
#pragma once
#include <string>

namespace vlm {

class TWebIni;

// Settings (may be null) give the start delay.
std::string BuildMapSlideshows(std::string html, TWebIni* settings);

}  // namespace vlm
