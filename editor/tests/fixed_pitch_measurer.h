// A measurer for layout tests: every code point 10 pixels wide, lines 20
// pixels tall (ascent 16, descent 4), a line may end after each blank.
#pragma once
#include "editor/core/layout/text_measurer.h"
#include "editor/core/text/code_points.h"

namespace vlm::editor::testing {

class FixedPitchMeasurer : public TextMeasurer {
 public:
  double Advance(std::string_view text, const richdoc::TextStyle&) const override {
    return 10.0 * CodePointCount(text);
  }
  double Ascent(const richdoc::TextStyle&) const override { return 16; }
  double Descent(const richdoc::TextStyle&) const override { return 4; }
  std::vector<size_t> LineBreaks(std::string_view text) const override {
    std::vector<size_t> ends;
    for (size_t i = 0; i < text.size(); ++i)
      if (text[i] == ' ' && (i + 1 == text.size() || text[i + 1] != ' ')) ends.push_back(i + 1);
    if (ends.empty() || ends.back() != text.size()) ends.push_back(text.size());
    return ends;
  }
  std::vector<size_t> Graphemes(std::string_view text) const override {
    std::vector<size_t> ends;
    for (size_t at = 0; at < text.size();) ends.push_back(at += static_cast<size_t>(CodePointBytes(text, at)));
    return ends;
  }
};

}  // namespace vlm::editor::testing
