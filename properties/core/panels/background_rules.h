// The background panel's rules that need no window: its list items, the
// gradient stops it starts from and the two stop presets, position texts
// from older parameters.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "foundation/core/css/css_records.h"

namespace vlm::props {

using GradientSteps = std::array<TCssGradientStep, 4>;

const std::vector<std::string> &RepeatItems();
const std::vector<std::string> &PositionItems();
const std::vector<std::string> &OriginItems();    // starts with the empty item
const std::vector<std::string> &SizeItems();      // starts with the empty item
const std::vector<std::string> &GradientItems();  // starts with the empty item

// ffffff at 0 %, two unused middle stops at 45 and 55 %, 000000 at 100 %.
GradientSteps DefaultGradientSteps();
// "2 stops": the middle stops lose their colours.
void MakeTwoStops(GradientSteps &steps);
// "4 steps": positions 0, 45, 55, 100; stop 2 takes stop 1's colour, stop 3
// stop 4's.
void MakeFourSteps(GradientSteps &steps);

// An older position parameter as the position list shows it: trimmed, "%20"
// read as a blank; empty gives "left".
std::string PositionFromParameter(const std::string &value);
// An older repeat parameter: the trimmed value when it is an item, else
// "no-repeat".
std::string RepeatFromParameter(const std::string &value);

}  // namespace vlm::props
