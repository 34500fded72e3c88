// A project's colour presets (PROJECT_COLORS): a field list of entries, each
// the opacity (a whole percent, 0..100), ":" and the colour value in decimal,
// e.g. "100:255|80:16711680|" (red at 100 %, blue at 80 %).
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/colours/colours.h"

namespace vlm {

struct ColorPreset {
  std::string opacity;  // as written, e.g. "80"
  TColor color;
};

// The well-formed entries in order; an entry without ":", with an opacity
// outside 0..100 or with a colour that is not a decimal RGB value is skipped.
std::vector<ColorPreset> ParseColorPresets(std::string_view text);
std::string FormatColorPresets(const std::vector<ColorPreset>& presets);

}  // namespace vlm
