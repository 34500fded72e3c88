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
// was read before them. 8-bit text is taken as Windows-1252.
std::optional<RtfDocument> ReadRtf(std::string_view bytes);

}  // namespace vlm
