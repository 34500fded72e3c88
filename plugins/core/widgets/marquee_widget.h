// The marquee widget: a scrolling text with its movement, size, border,
// font and background.
#pragma once
#include <string>

namespace vlm {

// The marquee (inside a background div when it has a background) for a
// "%MARQUEE&type=PLUGIN&..." marker text: a box whose text MarqueeCss moves,
// as the old marquee element moved it.
std::string GenerateMarqueePlugin(const std::string& marker);
// The rules that move every marquee's text, once per page.
std::string MarqueeCss();

}  // namespace vlm
