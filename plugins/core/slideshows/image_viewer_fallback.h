// What an image viewer shows where its movie does not play (no browser
// plays Flash any more): the database's pictures as a slideshow of the
// site's slideshow script, a main view with back and next links and the
// caption between them, and below them the viewer's sound track, its tracks
// in turn. A viewer that starts by itself runs its show (and its sound).
#pragma once
#include <string>

namespace vlm {

// DatabaseText: the viewer's imdb_<Number>.xml; "" when it holds no
// pictures. The caller links the slideshow script into the page.
std::string ImageViewerFallback(const std::string& databaseText, const std::string& number, bool autoplay);

}  // namespace vlm
