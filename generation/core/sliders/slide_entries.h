// One slide as page data gives it: a single-slide link's arguments
// ('image',height,width,'caption') or a decoded image-list entry
// ("image",height,width,"caption","link"), and the script line that makes it
// a Slide of the shared slideshow script, every text as an escaped literal.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vlm {

struct SlideEntry {
  std::string image;
  int height = 0, width = 0;
  std::string caption;
  std::string link;
};

// Comma-separated arguments; a quoted one (either quote) may hold commas and
// backslash-escaped characters, and loses its quotes.
std::vector<std::string> SplitSlideArguments(std::string_view text);
SlideEntry ParseSlideEntry(std::string_view text);

// ArrayName + "[" + Index + "] = new Slide(…);" with the image and link as
// safe addresses and every text as a JavaScript string literal.
std::string SlideScriptLine(const std::string& arrayName, int index, const SlideEntry& entry);

}  // namespace vlm
