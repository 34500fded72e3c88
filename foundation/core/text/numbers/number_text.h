// Numbers and truth values read from and written to texts. Malformed input
// gives the caller's default; nothing here depends on the process locale.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// The trimmed text as a decimal integer. "" gives Default, exactly "TRUE" 1
// and "FALSE" 0; only a text starting with "-" or a digit is converted, and
// one that does not convert whole ("+5", "12abc", out of range) gives Default.
int ParseInt(std::string_view s, int defaultValue);

// The trimmed text as a number with "." or "," as its decimal separator (the
// first "," counts as one, and so does the first "."; a text with both, such
// as "1,234.5", gives Default, as does anything that does not convert).
double ParseFloat(std::string_view s, double defaultValue);

// Decimal texts with a point whatever the locale: Decimals digits after the
// point (rounded to nearest), and the general form with up to 15 significant
// digits and no trailing zeros (1.5, 0.1, 1e+20).
std::string FixedText(double value, int decimals);
std::string GeneralText(double value);
// "a and b", "a or b" over the terms "true", "1" and "yes" (any letter case).
// " and " splits first, so "a or b and c" is (a or b) and c.
bool ParseBoolExpr(std::string_view s);

// "1"/"0" when AsDigit, else "TRUE"/"FALSE".
std::string BoolToText(bool value, bool asDigit = false);

// The decimal text of N with "0" in front up to Width characters (a minus
// sign stays behind the zeros: -5 in 3 is "0-5").
std::string ZeroPadInt(int n, int width);

// The hexadecimal digits of S (either case) as a number; other characters are skipped.
int HexToInt(std::string_view s);

}  // namespace vlm
