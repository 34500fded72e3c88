// Practically unique name parts made from the present time.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// Prefix followed by the clock port's present time as a day count written
// with 15 significant digits, without its decimal point; then the first ","
// of the whole text goes. Never gives the same text twice within a run: when
// the time has not moved on, it is raised by the last written digit.
std::string MakeTimeStampName(std::string_view prefix);

}  // namespace vlm
