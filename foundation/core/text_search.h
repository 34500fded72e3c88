// Zero-based searches used by the file and section routines, on views so that
// whole page texts are not copied.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// First position of `needle` at or after `from`, comparing the letters A-Z
// without regard to case; npos when absent (an empty needle is never found).
size_t FindAsciiNoCase(std::string_view text, std::string_view needle, size_t from = 0);

// The view without characters of codes 0 to 32 at either end.
std::string_view TrimView(std::string_view text);

}  // namespace vlm
