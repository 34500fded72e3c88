// Whether a slideshow of a page starts by itself: its start link shows
// stop.gif, or its main view is marked "arunmainview". Only the page's first
// running start link keeps its stop picture; the others get show.gif.
#pragma once
#include <string>

namespace vlm {

inline constexpr const char* kSlideshowLineEnd = "\r\n";

// Running counts the running start links seen so far in this page call.
// WithMainViewMark: the "arunmainview" mark counts too (not for image maps).
bool SlideshowStartsBySelf(std::string& html, const std::string& id, int& running, bool withMainViewMark = true);

}  // namespace vlm
