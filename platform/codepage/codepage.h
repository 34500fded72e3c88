// Conversions between Unicode text (UTF-16 or UTF-8) and 8-bit text in a
// Windows code page, identified by its number (1252, 932, 65001 ...).
//
// Conversions never fail: a character the code page lacks becomes "?", a byte
// sequence that is not valid in the source encoding becomes U+FFFD. A code page
// this system cannot convert is treated as UTF-8, the system's 8-bit encoding.
#pragma once
#include <string>
#include <string_view>

namespace vlm::codepage {

inline constexpr int kUtf8 = 65001;
inline constexpr int kMacintosh = 10000;

// The "system" code pages of a Windows program, as they stand on Linux.
inline constexpr int kSystemAnsi = kUtf8;
inline constexpr int kSystemOem = 850;
inline constexpr int kSystemMac = kMacintosh;

// True when text can be converted to and from the code page.
bool IsAvailable(int codePage);

std::string FromUtf16(std::u16string_view text, int codePage);
std::u16string ToUtf16(std::string_view bytes, int codePage);

std::string FromUtf8(std::string_view utf8, int codePage);
std::string ToUtf8(std::string_view bytes, int codePage);

// UTF-8 <-> UTF-16 with the same replacement rules.
std::string Utf16ToUtf8(std::u16string_view text);
std::u16string Utf8ToUtf16(std::string_view utf8);

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates
// or code points above U+10FFFF); tells UTF-8 files from older 8-bit ones.
bool IsValidUtf8(std::string_view bytes);

// The length of the well-formed UTF-8 sequence the bytes begin with (1 for
// ASCII), by the rules of IsValidUtf8; 0 when they begin with none.
int Utf8SequenceLength(std::string_view bytes);

// The UTF-8 bytes of one code point; empty for a surrogate or a value above
// U+10FFFF.
std::string CodePointToUtf8(char32_t codePoint);

}  // namespace vlm::codepage
