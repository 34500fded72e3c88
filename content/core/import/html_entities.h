// Character references of imported HTML: the named ones of HTML 4.01 (and
// "apos") and the numeric ones, decoded into the bytes of a code page.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace vlm {

// The character a reference name stands for (names compare exactly, so
// "Agrave" and "agrave" differ); 0 when the name is none of them. "nbsp" is a
// plain blank: imported text keeps its spaces breakable.
char32_t NamedCharacter(std::string_view name);

// The character of a numeric reference, given the text after "#": decimal
// digits, or "x" and hexadecimal digits; 0 when that is no character (0,
// surrogates, beyond U+10FFFF, no number).
char32_t NumericCharacter(std::string_view number);

// The bytes of one character in the code page (UTF-8 for codepage::kUtf8);
// "?" when the code page lacks it.
std::string CharacterInCodePage(char32_t character, int codePage);

// What the reference "&" + name + ";" decodes to in the code page: its
// character, or "" for a numeric reference that names none; nothing when the
// name is no reference, so the caller keeps it as written.
std::optional<std::string> DecodeReferenceName(std::string_view name, int codePage);

// True for the characters a reference name is made of: ASCII letters and digits.
constexpr bool IsReferenceNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace vlm
