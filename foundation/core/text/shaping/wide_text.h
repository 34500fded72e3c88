// Wide (UTF-16) text files: written as UTF-16 little-endian with the mark
// FF FE and CRLF after every line; read by their byte-order mark, or, without
// one, as UTF-8 (the system code page) or, when that is not valid UTF-8, as
// Windows-1252 (files written by older versions of the program).
#pragma once
#include <string>
#include <string_view>

namespace vlm {

enum class TextMark { kNone, kUtf16LE, kUtf16BE, kUtf8 };

struct DecodedText {
  std::u16string text;
  TextMark mark = TextMark::kNone;
};

// Decodes file bytes. acceptUtf8Mark: whether EF BB BF counts as a mark (else
// it is read as text). An odd last byte of UTF-16 is dropped.
DecodedText DecodeTextBytes(std::string_view bytes, bool acceptUtf8Mark);
// Mark-less bytes: UTF-8 when valid, else Windows-1252.
std::u16string DecodeUnmarkedText(std::string_view bytes);
// FF FE followed by the text as UTF-16 little-endian.
std::string EncodeUtf16LEWithMark(std::u16string_view text);

// "" when the file does not exist; lines ended by CRLF. Throws FileError when unreadable.
std::u16string LoadWideTextFile(const std::string& fileName);
// Creates the folder when missing and writes the text with mark and CRLF lines. Throws FileError.
void SaveWideTextFile(const std::string& fileName, std::u16string_view text);

// UTF-8 of a wide text: a surrogate pair becomes one 4-byte sequence, a lone
// surrogate U+FFFD.
std::string WideToUtf8(std::u16string_view text);

}  // namespace vlm
