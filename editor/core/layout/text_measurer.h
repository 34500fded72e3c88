// What layout needs to know about text, so it runs without a screen: the
// GUI measures with fonts, tests with a fixed-pitch fake. Lengths in pixels.
#pragma once
#include <string_view>
#include <vector>

#include "document/core/style_sheet.h"

namespace vlm::editor {

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual double Advance(std::string_view text, const richdoc::TextStyle& style) const = 0;
  virtual double Ascent(const richdoc::TextStyle& style) const = 0;
  virtual double Descent(const richdoc::TextStyle& style) const = 0;
  // Byte offsets (after 0, up to the size) where a line may end.
  virtual std::vector<size_t> LineBreaks(std::string_view text) const = 0;
  // Byte offsets (after 0, up to the size) of user-perceived character ends.
  virtual std::vector<size_t> Graphemes(std::string_view text) const = 0;
};

}  // namespace vlm::editor
