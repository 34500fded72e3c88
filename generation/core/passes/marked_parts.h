// Rewriting every marked part of a page in one pass from left to right, so
// that a page with thousands of aligned objects costs one reading of the page,
// not one per object.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace vlm {

// Every part of Html that runs from StartMark (exact) to the first EndMark
// after it (letters compared without case), both marks included, becomes
// what Convert makes of it. A StartMark without an EndMark after it leaves
// the rest of the text as it is. A StartMark in another letter case is no
// part.
std::string ConvertMarkedParts(std::string_view html, std::string_view startMark, std::string_view endMark,
                               const std::function<std::string(std::string_view part)>& convert);

// The text between a part's StartMark and its EndMark.
std::string_view PartInside(std::string_view part, std::string_view startMark, std::string_view endMark);

}  // namespace vlm
