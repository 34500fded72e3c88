// The font panel's rules that need no window: its list items, how a loaded
// line height and weight are shown, and the text declarations it writes
// after the font.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vlm::props {

const std::vector<std::string>& FontSizeItems();
const std::vector<std::string>& LineHeightItems();
const std::vector<std::string>& LetterSpacingItems();
const std::vector<std::string>& TextIndentItems();
const std::vector<std::string>& TextDecorationItems();
const std::vector<std::string>& FontVariantItems();
const std::vector<std::string>& TextTransformItems();
const std::vector<std::string>& TextAlignItems();

// A line height as the panel shows it: with "px", "em" or "%" (or empty) as
// it stands, "%%" turned into "%"; a plain number below 10 is a multiplier
// and shown as its percent ("1.5" gives "150%"); another plain number is an
// older percent without its sign ("120" gives "120%").
std::string LineHeightShown(std::string_view value);

// Whether a loaded weight shows the bold button down: "bold", "bolder" and
// numbers from 600 on; "normal", "lighter" and lighter numbers do not.
bool WeightIsBold(std::string_view weight);

// The texts of the text controls written after the font, each when set:
// letter spacing and indent with "px" added when they carry no unit.
struct FontTextParts {
  std::string letterSpacing, indent, align, transform, decoration;
};
std::string FontTextCss(const FontTextParts& parts);

}  // namespace vlm::props
