// The character sets a user can choose for imported or exported 8-bit text:
// the choices of the charset combo boxes, the Windows font charset each one
// stands for, and conversions between wide text and text in a charset.
#pragma once
#include <span>
#include <string>
#include <string_view>

namespace vlm {

// Charset -1 stands for UTF-8.
inline constexpr int kUtf8Charset = -1;

struct CharsetChoice {
  const char* itemText;
  int charset;
};
// The choices in combo-box order; the index of a choice is its item index.
std::span<const CharsetChoice> CharsetChoices();

// The charset of a choice; 0 for an index that is not a choice.
int CharsetIndexToCharset(int index);
// The choice of a charset; 0 for a charset that is not offered.
int CharsetToCharsetIndex(int charset);
// The Windows code page of a font charset; UTF-8 (the system's 8-bit code
// page) for -1 and for charsets without a code page of their own.
int CharsetToCodePage(int charset);

// S as UTF-8 when AsUtf8, else in the code page of Charset (characters it
// lacks become "?"). Callers pass AsUtf8 = (Charset == -1).
std::string WideToCharset(std::u16string_view s, int charset, bool asUtf8);
// The inverse; bytes that are not valid in the source become U+FFFD.
std::u16string CharsetToWide(std::string_view s, int charset, bool fromUtf8);

}  // namespace vlm
