// Searching texts. The routines named after positions (PosText, LastPos …)
// count from 1; FindAsciiNoCase works on zero-based offsets for code that
// walks whole page texts without copying them.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// First offset of `needle` at or after `from`, bytes compared as they are;
// npos when absent. Answers as std::string_view::find (an empty needle is
// found at `from`), but a page's markup is full of the bytes markers begin
// with (quotes, "<", "%"), and this search tests a marker's first and last
// byte at sixteen places at once before comparing the rest.
size_t FindText(std::string_view text, std::string_view needle, size_t from = 0);

// Whether `part` occurs in `text`, letters compared as they are.
inline bool Contains(std::string_view text, std::string_view part) {
  return FindText(text, part) != std::string_view::npos;
}

// First offset of `needle` at or after `from`, comparing the letters A-Z
// without regard to case; npos when absent (an empty needle is never found).
size_t FindAsciiNoCase(std::string_view text, std::string_view needle, size_t from = 0);

// Whether `part` occurs in `text`, the letters A-Z compared without case.
inline bool ContainsNoCase(std::string_view text, std::string_view part) {
  return FindAsciiNoCase(text, part) != std::string_view::npos;
}

// Position of the first SubStr in S, letters compared without case;
// 0 when absent or when SubStr is empty.
int PosText(std::string_view subStr, std::string_view s);

// Removes the first case-insensitive SubStr from S until none is left and
// counts the removals, so an occurrence that a removal creates counts too.
int CountText(std::string_view subStr, std::string_view s);

// Start of the last SubStr (case-sensitive) that ends before position From;
// From = 0 searches the whole text. -1 when none; an empty SubStr is never found.
int LastPos(std::string_view subStr, std::string_view s, int from = 0);
// LastPos with the letters compared without case.
int LastPosText(std::string_view subStr, std::string_view s, int from = 0);

}  // namespace vlm
