// Reading rich text files: the text with its paragraphs, alignment, bold,
// italic, underline and colours. Fonts, sizes, pictures, tables and every
// other destination are skipped, their text left out.
#pragma once
#include <optional>
#include <string_view>

#include "platform/rtf/rtf_document.h"

namespace vlm {

// Empty when the bytes are not rich text (no "{\rtf" at the start, leading
// blanks allowed). Unbalanced groups and cut-off escapes at the end keep what
// was read before them. Raw 8-bit text is read as UTF-8 where it is
// well-formed, else as Windows-1252; control characters other than tab and
// line break are left out, as the writer leaves them out.
std::optional<RtfDocument> ReadRtf(std::string_view bytes);

}  // namespace vlm
