// The macros and tags of the special pages (blog, photoblog, podcast,
// calendar, guestbook, survey, shop and lister pages) freed from the editor's
// wrappers before their generators replace them.
#pragma once
#include <string>

namespace vlm {

// Empty paragraphs become line breaks; then the markers of the page type lose
// their paragraphs or become aligned blocks. A blog page that writes posts
// directly switches the project's content builder on.
std::string UnwrapSpecialPageMarkers(const std::string& html, int pageType);

}  // namespace vlm
