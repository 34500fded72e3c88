// The lengths the conversion reads from an exported style sheet. Each is
// checked against its range: one outside it would wrap the arithmetic that
// follows and land in the template's style sheet as nonsense, so it is
// dropped instead: taken out of the sheet, noted in the import's log, and
// read as if the sheet did not give it.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/css/css_units.h"

namespace vlm {

class SheetLengths {
 public:
  // Css is the sheet (or rule) being converted; Log receives a line for each
  // length dropped.
  SheetLengths(std::string& css, std::vector<std::string>& log) : css_(css), log_(log) {}

  // Value is the text the sheet gives after Property (as "height:"); its
  // number when it is one within Range, else Fallback.
  int Read(std::string_view property, std::string_view value, int fallback, LengthRange range = {});

  const std::string& css() const { return css_; }

 private:
  void Drop(std::string_view property, std::string_view value, LengthRange range);

  std::string& css_;
  std::vector<std::string>& log_;
};

}  // namespace vlm
