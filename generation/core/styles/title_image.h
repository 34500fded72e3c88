// The site-name and slogan headline pictures of a template.
#pragma once
#include <string>

namespace vlm {

// Slogan picture settings derived from the site-name picture's: placed below
// the name (RECTTOP moved down by the name's line height plus 5, RECTLEFT
// by 2), in a 10 pixel font and without anti-aliasing.
std::string MakeSloganImageSettings(const std::string& settings);

}  // namespace vlm
