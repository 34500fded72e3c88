// Scrollable blocks: "<SCROLLABLE>" … "</SCROLLABLE>" with their size in
// "<SC_HEIGHT>" and "<SC_WIDTH>" become a block with its own scroll bars.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// Each block becomes "<div style=\"width:W; overflow:auto;height:H;\">" +
// its content without the two size parts + "</div>". The sizes lose any
// double quote, "<" and ">", so they cannot end the style attribute. A block
// without its end stays as it is, and so does the text after it.
std::string ConvertScrollableBlocks(std::string_view html);

}  // namespace vlm
