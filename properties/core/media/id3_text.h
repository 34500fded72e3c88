// The text of a tag frame as 8-bit Latin-1, from any of the tag's encodings.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace vlm::props {

// Decodes `data` from `start`: encoding 0 Latin-1, 1 UTF-16 with byte-order
// mark, 2 UTF-16 big-endian, 9 UTF-16 little-endian, 3 UTF-8. Stops at the
// data's end, after `length` bytes when it is not 0, or at the first control
// character (CR and LF pass when `allowLineBreaks`). Result 0 read; 4 a
// character beyond Latin-1 (the text before it stays); 5 unknown encoding;
// 8 malformed (an unexpected control character, a bad mark or a cut sequence:
// empty text). `length` becomes the bytes read.
int DecodeText(std::string_view data, std::size_t start, bool allowLineBreaks, int encoding, std::size_t& length,
               std::string& text);

}  // namespace vlm::props
