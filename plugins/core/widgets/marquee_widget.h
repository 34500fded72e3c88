// The marquee widget: a scrolling text with its movement, size, border,
// font and background.
#pragma once
#include <string>

namespace vlm {

// The marquee element (inside a background div when it has a background)
// for a "%MARQUEE&type=PLUGIN&..." marker text.
std::string GenerateMarqueePlugin(const std::string& marker);

}  // namespace vlm
