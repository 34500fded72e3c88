// Rich text as notes keep it: paragraphs of runs with bold, italic,
// underline and a colour, each paragraph aligned left, centred or right.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vlm {

struct RtfRun {
  std::string text;  // UTF-8; "\n" for a line break inside the paragraph, "\t" for a tab
  bool bold = false;
  bool italic = false;
  bool underline = false;
  std::int32_t colour = -1;  // 0xRRGGBB, -1 for the text's default colour

  bool SameLook(const RtfRun& other) const {
    return bold == other.bold && italic == other.italic && underline == other.underline && colour == other.colour;
  }
};

// In the order of the control words \ql \qc \qr \qj.
enum class RtfAlign { kLeft, kCentre, kRight, kJustify };

struct RtfParagraph {
  RtfAlign align = RtfAlign::kLeft;
  std::vector<RtfRun> runs;
};

struct RtfDocument {
  std::vector<RtfParagraph> paragraphs;
};

// The document's text: paragraphs joined by "\n".
std::string RtfPlainText(const RtfDocument& document);

}  // namespace vlm
