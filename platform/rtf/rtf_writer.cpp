/*
 * Writes a document in two passes: the first collects the distinct colours in order of first use,
 * the second writes the paragraphs. Each run gets a group of its own, so its look ends at the
 * closing brace and needs no switching off. Run text is decoded from UTF-8 and escaped on the way,
 * which keeps the output 7-bit.
 */
#include "platform/rtf/rtf_writer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vlm {
namespace {

// The next character of UTF-8 text; a broken sequence gives U+FFFD and moves one byte on.
char32_t NextCodePoint(const std::string& text, std::size_t& i) {
  const unsigned char lead = static_cast<unsigned char>(text[i]);
  const std::size_t length = lead < 0x80                   ? 1
                             : lead >= 0xF0 && lead < 0xF8 ? 4
                             : lead >= 0xE0                ? 3
                             : lead >= 0xC0                ? 2
                                                           : 0;
  // A stray continuation byte, or a sequence that would run past the end of the text.
  if (length == 0 || i + length > text.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned char next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    code = (code << 6) | (next & 0x3F);
  }
  i += length;
  return code;
}

void AppendUnit(std::string& out, char32_t unit) {
  out += "\\u" + std::to_string(unit >= 0x8000 ? static_cast<long>(unit) - 65536 : static_cast<long>(unit)) + "?";
}

void AppendText(std::string& out, const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = NextCodePoint(text, i);
    if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      // The blank ends the control word; without it, letters that follow would become part of the
      // word.
      out += "\\line ";
    } else if (c == '\t') {
      out += "\\tab ";
    } else if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else if (c >= 0x10000) {
      // U+1F600 leaves 0xF600, which splits into 0xD83D and 0xDE00.
      AppendUnit(out, 0xD800 + ((c - 0x10000) >> 10));
      AppendUnit(out, 0xDC00 + ((c - 0x10000) & 0x3FF));
    } else if (c >= 0x80) {
      AppendUnit(out, c);
    }  // other control characters are no text
  }
}

const char* AlignWord(RtfAlign align) {
  switch (align) {
    case RtfAlign::kCentre: return "\\qc";
    case RtfAlign::kRight: return "\\qr";
    case RtfAlign::kJustify: return "\\qj";
    default: return "\\ql";
  }
}

}  // namespace

std::string WriteRtf(const RtfDocument& document) {
  std::vector<std::int32_t> colours;
  for (const RtfParagraph& paragraph : document.paragraphs)
    for (const RtfRun& run : paragraph.runs)
      if (run.colour >= 0 && std::find(colours.begin(), colours.end(), run.colour) == colours.end())
        colours.push_back(run.colour);

  std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss Helvetica;}}";
  if (!colours.empty()) {
    // The bare ";" fills entry 0, the default colour, so colours[0] is \cf1.
    out += "{\\colortbl ;";
    for (const std::int32_t colour : colours)
      out += "\\red" + std::to_string((colour >> 16) & 0xFF) + "\\green" + std::to_string((colour >> 8) & 0xFF) +
             "\\blue" + std::to_string(colour & 0xFF) + ";";
    out += "}";
  }
  out += "\n";
  for (const RtfParagraph& paragraph : document.paragraphs) {
    out += "\\pard";
    out += AlignWord(paragraph.align);
    out += ' ';
    for (const RtfRun& run : paragraph.runs) {
      out += '{';
      if (run.bold) out += "\\b";
      if (run.italic) out += "\\i";
      if (run.underline) out += "\\ul";
      if (run.colour >= 0)
        out += "\\cf" + std::to_string(std::find(colours.begin(), colours.end(), run.colour) - colours.begin() + 1);
      // After a look word the blank is its end. Without one, a blank here would be read back as
      // text.
      if (out.back() != '{') out += ' ';
      AppendText(out, run.text);
      out += '}';
    }
    out += "\\par\n";
  }
  out += "}\n";
  return out;
}

}  // namespace vlm
