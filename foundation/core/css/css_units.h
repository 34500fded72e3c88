// Lengths as CSS writes them and as the panels show them, and the decimal
// texts of alphas and ratios. Decimal texts always use a point.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// The widest length a style sheet from outside may give and still be read:
// no page is laid out wider or higher, and sums and halves of such lengths
// stay far from the limits of an int.
inline constexpr int kMaxCssLength = 100000;

// The numbers a length may take where it is read; widths, heights, paddings
// and font sizes are never negative.
struct LengthRange {
  int min = 0;
  int max = kMaxCssLength;
};

enum class LengthCheck { kInRange, kNotANumber, kOutOfRange };

struct CheckedLength {
  LengthCheck check = LengthCheck::kNotANumber;
  int value = 0;  // the number, when it is in range
};

// A whole-number length as a style sheet writes it ("12", " 12PX ", "-3px"):
// the text without its first "px" (any case), trimmed, an optional "-" and
// digits only. A number outside Range, however many digits it has, is
// kOutOfRange; anything else ("", "1.5em", "auto", "10px 5px") kNotANumber.
CheckedLength ParseCssLength(std::string_view text, LengthRange range = {});

// The text without its first "px" (any case): "12PX" gives "12", "1px 2px" "1 2px".
std::string StripPx(std::string_view value);
// The text without its first "%".
std::string StripPercent(std::string_view value);
// Without the first "px" (any case), then the first "%", then the first "pt"
// (any case), trimmed.
std::string StripCssUnits(std::string_view value);
// An empty Value becomes Default; a value that then holds none of "px", "pt",
// "em" (any case) and "%" and is not "auto" (any case) gets "px" appended.
std::string AddPxUnit(std::string_view value, std::string_view defaultValue = {});
// True when Value holds none of "px", "%", "pt", "em" (any case); "" counts.
bool IsUnitless(std::string_view value);
// Alpha / 100 with two decimals: 50 gives "0.50", 5 "0.05".
std::string AlphaText(int alpha);
// A / B with three decimals: 26 and 13 give "2.000"; "" when B is 0.
std::string RatioText(int a, int b);

}  // namespace vlm
