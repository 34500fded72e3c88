/*
 * Turns a frame's text bytes into Latin-1, with one reader for each encoding family. DecodeText
 * cuts out the range, picks the reader and reports the bytes read. The readers share one rule for
 * control characters and move the same position, which stays on the character that stopped them.
 */
#include "properties/core/media/id3_text.h"

#include <algorithm>

namespace vlm::props {
namespace {

enum class Step { kGo, kStop, kMalformed };

// What a character below 32 does to the reading.
Step ControlStep(unsigned c, bool allowLineBreaks) {
  if (c >= 32) return Step::kGo;
  const bool lineBreak = c == '\r' || c == '\n';
  if (lineBreak && allowLineBreaks) return Step::kGo;
  // With line breaks allowed, a tab ends the text; without them it makes the text malformed. Zero
  // ends the text in both cases.
  if (c == 0 || lineBreak || allowLineBreaks) return Step::kStop;
  return Step::kMalformed;
}

unsigned Byte(std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

int DecodeUtf16(std::string_view s, bool bigEndian, bool allowLineBreaks, std::size_t& pos, std::string& text) {
  // Two bytes are needed for a step, so an odd last byte is left unread and not counted.
  for (; pos + 1 < s.size(); pos += 2) {
    const unsigned c = bigEndian ? (Byte(s, pos) << 8 | Byte(s, pos + 1)) : (Byte(s, pos + 1) << 8 | Byte(s, pos));
    const Step step = ControlStep(c, allowLineBreaks);
    if (step == Step::kMalformed) return 8;
    // The position is not moved past the stopping character, so the reported length leaves out a
    // terminator.
    if (step == Step::kStop) return 0;
    if (c > 255) return 4;
    text += static_cast<char>(c);
  }
  return 0;
}

int DecodeUtf8(std::string_view s, bool allowLineBreaks, std::size_t& pos, std::string& text) {
  while (pos < s.size()) {
    unsigned c = Byte(s, pos);
    std::size_t width = 1;
    // Lead bytes 192 to 195 reach at most 255; from 196 on the character lies beyond Latin-1.
    if (c >= 196) return 4;
    if (c >= 192) {
      if (pos + 1 >= s.size()) return 8;
      // 195, 169 gives 3 * 64 + 41 = 233.
      c = ((c & 0x1F) << 6) | (Byte(s, pos + 1) & 0x3F);
      width = 2;
    } else if (c >= 128) {
      c &= 0x3F;  // a continuation byte without its lead
    }
    const Step step = ControlStep(c, allowLineBreaks);
    if (step == Step::kMalformed) return 8;
    if (step == Step::kStop) return 0;
    text += static_cast<char>(c);
    pos += width;
  }
  return 0;
}

int DecodeLatin1(std::string_view s, bool allowLineBreaks, std::size_t& pos, std::string& text) {
  for (; pos < s.size(); ++pos) {
    const Step step = ControlStep(Byte(s, pos), allowLineBreaks);
    if (step == Step::kMalformed) return 8;
    if (step == Step::kStop) return 0;
    text += s[pos];
  }
  return 0;
}

}  // namespace

int DecodeText(std::string_view data, std::size_t start, bool allowLineBreaks, int encoding, std::size_t& length,
               std::string& text) {
  text.clear();
  // A start past the end is pulled back to it, which gives an empty range instead of an exception
  // from substr.
  start = std::min(start, data.size());
  std::string_view s = data.substr(start, length ? length : std::string_view::npos);
  std::size_t pos = 0;
  int result = 5;
  switch (encoding) {
    case 0: result = DecodeLatin1(s, allowLineBreaks, pos, text); break;
    case 1: {
      // True for just the pairs 254, 255 and 255, 254: they differ in the lowest bit alone, and
      // the first byte is one of the two. The first byte then tells the byte order.
      const bool marked = s.size() >= 2 && (Byte(s, 0) ^ Byte(s, 1)) == 0x01 && (Byte(s, 0) & 0xFE) == 0xFE;
      if (!marked) {
        result = 8;
        break;
      }
      pos = 2;
      result = DecodeUtf16(s, Byte(s, 0) == 0xFE, allowLineBreaks, pos, text);
      break;
    }
    case 2: result = DecodeUtf16(s, true, allowLineBreaks, pos, text); break;
    case 9: result = DecodeUtf16(s, false, allowLineBreaks, pos, text); break;
    case 3: result = DecodeUtf8(s, allowLineBreaks, pos, text); break;
    default: break;
  }
  // Text read before a malformed spot is dropped, but the length still tells how far reading came.
  if (result == 8) text.clear();
  length = pos;
  return result;
}

}  // namespace vlm::props
