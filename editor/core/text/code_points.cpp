/*
 * Steps through UTF-8 text by code points and converts between byte offsets and code point counts.
 * The stepping functions rest on CodePointBytes, which gives at least 1 inside the text, so their
 * loops advance even over malformed bytes.
 */
#include "editor/core/text/code_points.h"

#include "platform/codepage/codepage.h"

namespace vlm::editor {

int CodePointBytes(std::string_view text, size_t at) {
  if (at >= text.size()) return 0;
  const auto lead = static_cast<unsigned char>(text[at]);
  // The lead byte's high bits give the length: 0xE2 >> 4 is 0xE, so three bytes. A continuation
  // byte such as 0x82 matches no case and ends up as a single stray byte.
  int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length <= 1 || at + static_cast<size_t>(length) > text.size()) return 1;
  // The whole sequence must be well formed, or the lead byte stands alone.
  if (!codepage::IsValidUtf8(text.substr(at, static_cast<size_t>(length)))) return 1;
  return length;
}

char32_t CodePointAt(std::string_view text, size_t at) {
  const int length = CodePointBytes(text, at);
  if (length == 0) return 0;
  const auto lead = static_cast<unsigned char>(text[at]);
  if (length == 1) return lead;
  // Keeps only the lead's value bits, 0x0F for three bytes. The bytes E2 82 AC build up as 0x2,
  // 0x82 and 0x20AC.
  char32_t value = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) value = (value << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
  return value;
}

size_t PreviousCodePoint(std::string_view text, size_t at) {
  if (at == 0) return 0;
  // Walk back over at most three continuation bytes and accept the lead only
  // when its sequence ends exactly at `at`.
  for (size_t back = 2; back <= 4 && back <= at; ++back) {
    const size_t start = at - back;
    if (CodePointBytes(text, start) == static_cast<int>(back)) return start;
  }
  return at - 1;
}

int CodePointCount(std::string_view text) {
  int count = 0;
  for (size_t at = 0; at < text.size(); at += static_cast<size_t>(CodePointBytes(text, at))) ++count;
  return count;
}

size_t ByteOffset(std::string_view text, int offset) {
  size_t at = 0;
  for (int i = 0; i < offset && at < text.size(); ++i) at += static_cast<size_t>(CodePointBytes(text, at));
  return at;
}

// An offset inside a sequence counts that code point as well: byte 1 of a three-byte character
// gives 1.
int CodePointOffset(std::string_view text, size_t at) {
  int count = 0;
  for (size_t i = 0; i < at && i < text.size(); i += static_cast<size_t>(CodePointBytes(text, i))) ++count;
  return count;
}

std::string SanitizedUtf8(std::string_view text) {
  if (codepage::IsValidUtf8(text)) return std::string(text);
  return codepage::Utf16ToUtf8(codepage::Utf8ToUtf16(text));
}

}  // namespace vlm::editor
