// Templates made for the old, smaller text sizes get the current ones when
// they are downloaded: each group of eight text styles moves from its old
// size and height to the sizes of today.
#pragma once
#include <string>

namespace vlm {

// The textstyles.ini text with the sizes enlarged when it holds
// "FontSize0=9" or "FontSize8=8"; otherwise unchanged. Only values that
// equal the group's old value (the whole value) change.
std::string EnlargeOldTextStyleSizes(const std::string& textStyles);

}  // namespace vlm
