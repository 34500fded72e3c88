// Caret offsets in item text count code points; a byte that does not start
// a well-formed UTF-8 sequence (8-bit text not yet converted) counts as one.
#pragma once
#include <string>
#include <string_view>

namespace vlm::editor {

// Bytes of the code point starting at `at` (1 for a stray byte).
int CodePointBytes(std::string_view text, size_t at);
// The code point starting at `at`; a stray byte gives its own value.
char32_t CodePointAt(std::string_view text, size_t at);
// Byte offset of the code point before `at` (0 at the start).
size_t PreviousCodePoint(std::string_view text, size_t at);

int CodePointCount(std::string_view text);
// Byte offset of code point `offset`; offsets past the end give the size.
size_t ByteOffset(std::string_view text, int offset);
// Code points before byte offset `at`.
int CodePointOffset(std::string_view text, size_t at);

// The text with every malformed byte sequence replaced by U+FFFD.
std::string SanitizedUtf8(std::string_view text);

}  // namespace vlm::editor
