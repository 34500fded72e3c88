/*
 * Checks the small text helpers that the CSS readers and writers rely on: stripping and adding
 * units, parsing a bounded length, and printing alphas and ratios. The first tests compare single
 * calls with literal results. The last one changes the process-wide locale, runs writers and a
 * reader under it, and then restores what it saved.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

#include "foundation/core/css/css_background_build.h"
#include "foundation/core/css/css_effects_build.h"
#include "foundation/core/css/css_effects_parse.h"
#include "foundation/core/css/css_font_build.h"
#include "foundation/core/css/css_units.h"

namespace vlm {
namespace {

TEST(CssUnits, LengthTexts) {
  struct Row {
    // Used only as the label in a failure message; the call itself runs while the table is built.
    const char* call;
    std::string got, expected;
  };
  for (const Row& r : {
           // Units match in either case, and only the first one goes: "1px 2px" becomes "1 2px",
           // and "50%%" keeps one sign.
           Row{"StripPx 12PX", StripPx("12PX"), "12"},
           Row{"StripPx first only", StripPx("1px 2px"), "1 2px"},
           Row{"StripPercent", StripPercent("50%%"), "50%"},
           Row{"StripCssUnits 50 %", StripCssUnits("50 %"), "50"},
           Row{"StripCssUnits 10PT", StripCssUnits(" 10PT "), "10"},
           Row{"AddPxUnit 12", AddPxUnit("12"), "12px"},
           Row{"AddPxUnit 1.5em", AddPxUnit("1.5em"), "1.5em"},
           Row{"AddPxUnit 50%", AddPxUnit("50%"), "50%"},
           Row{"AddPxUnit 10pt", AddPxUnit("10pt"), "10pt"},
           Row{"AddPxUnit AUTO", AddPxUnit("AUTO"), "AUTO"},
           Row{"AddPxUnit 3PX", AddPxUnit("3PX"), "3PX"},
           Row{"AddPxUnit default 0", AddPxUnit("", "0"), "0px"},
           Row{"AddPxUnit empty", AddPxUnit(""), ""},
       })
    EXPECT_EQ(r.got, r.expected) << r.call;
  // Empty text counts as unitless, yet AddPxUnit leaves it empty unless a default is given, as the
  // row with default 0 shows.
  EXPECT_TRUE(IsUnitless(""));
  EXPECT_TRUE(IsUnitless("12"));
  EXPECT_FALSE(IsUnitless("1EM"));
}

TEST(CssUnits, LengthsFromOutsideAreCheckedAgainstTheirRange) {
  struct Row {
    const char* text;
    // An empty range means 0 to kMaxCssLength, which is 100000. That is why -1px is refused by
    // default, while -5px passes with an explicit range from -10 to 10.
    LengthRange range;
    LengthCheck check;
    // Zero for every refused text. A valid "0" gives zero as well, so callers must look at the
    // check and not at the value alone.
    int value;
  };
  constexpr LengthRange kPercent{.min = 0, .max = 100};
  for (const Row& r : {
           // Numbers too large for an int, even with 23 digits, are out of range and not
           // malformed. A plus sign, a decimal fraction or a second length makes the text not a
           // number.
           Row{"150px", {}, LengthCheck::kInRange, 150},
           Row{" 12PX ", {}, LengthCheck::kInRange, 12},
           Row{"0", {}, LengthCheck::kInRange, 0},
           Row{"100000px", {}, LengthCheck::kInRange, kMaxCssLength},
           Row{"100001px", {}, LengthCheck::kOutOfRange, 0},
           Row{"-1px", {}, LengthCheck::kOutOfRange, 0},
           Row{"-2147483648px", {}, LengthCheck::kOutOfRange, 0},
           Row{"2147483648px", {}, LengthCheck::kOutOfRange, 0},
           Row{"99999999999999999999999px", {}, LengthCheck::kOutOfRange, 0},
           Row{"-5px", {.min = -10, .max = 10}, LengthCheck::kInRange, -5},
           Row{"101", kPercent, LengthCheck::kOutOfRange, 0},
           Row{"", {}, LengthCheck::kNotANumber, 0},
           Row{"-", {}, LengthCheck::kNotANumber, 0},
           Row{"+5px", {}, LengthCheck::kNotANumber, 0},
           Row{"1.5em", {}, LengthCheck::kNotANumber, 0},
           Row{"10px 5px", {}, LengthCheck::kNotANumber, 0},
           Row{"auto", {}, LengthCheck::kNotANumber, 0},
       }) {
    const CheckedLength got = ParseCssLength(r.text, r.range);
    EXPECT_EQ(got.check, r.check) << r.text;
    EXPECT_EQ(got.value, r.value) << r.text;
  }
}

TEST(CssUnits, AlphaAndRatioTexts) {
  struct Row {
    std::string got, expected;
  };
  // Alpha is a percentage printed with two decimals, so 5 gives 0.05. Ratios have three: -2 / 3
  // gives -0.667. A zero divisor gives empty text instead of infinity.
  for (const Row& r : {Row{AlphaText(0), "0.00"}, Row{AlphaText(5), "0.05"}, Row{AlphaText(50), "0.50"},
                       Row{AlphaText(100), "1.00"}, Row{RatioText(26, 13), "2.000"}, Row{RatioText(1, 3), "0.333"},
                       Row{RatioText(-2, 3), "-0.667"}, Row{RatioText(5, 0), ""}})
    EXPECT_EQ(r.got, r.expected);
}

// A process whose locale writes a decimal comma must still write CSS with a
// point and read what it wrote.
TEST(CssUnits, DecimalCommaLocaleChangesNothing) {
  struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  // The new locale owns the facet and deletes it, so there is no delete here. The call returns the
  // previous global locale, kept for the restore at the end.
  const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
  // Copied into a string because later setlocale calls may overwrite the buffer behind the
  // returned pointer.
  const std::string savedC = std::setlocale(LC_ALL, nullptr);
  // The C locale steers functions such as printf and strtod, separately from C++ streams. If this
  // locale is not installed the call changes nothing, and the C++ facet alone supplies the comma.
  std::setlocale(LC_ALL, "de_DE.UTF-8");  // where installed

  EXPECT_EQ(BuildCssTransform(45, 0, 0, 1.5),
            "transform: rotate(45deg) scale(1.5);-webkit-transform: rotate(45deg) scale(1.5);");
  EXPECT_EQ(AlphaText(5), "0.05");
  EXPECT_EQ(RatioText(26, 13), "2.000");
  EXPECT_EQ(BuildFontCss("italic", "", "", "26", "", "", "ff0000", 50, false, true, 13, 2),
            "font-style:italic;font-size:2.000em;color:rgba(255,0,0,0.50);letter-spacing:2px;");
  EXPECT_EQ(BuildCssBackground("ff0000", "", "", "", "", "", 30, false, false), "background: rgba(255,0,0,0.30);");
  TCssTransform transform;
  // Reading matters as much as writing: a parser that follows a comma locale would stop at the
  // point and return 1.
  ASSERT_TRUE(ParseCssTransform("transform: scale(1.25)", transform));
  EXPECT_DOUBLE_EQ(transform.Scale, 1.25);

  // Both settings belong to the whole process, so later tests in the same program depend on their
  // being put back.
  std::setlocale(LC_ALL, savedC.c_str());
  std::locale::global(saved);
}

}  // namespace
}  // namespace vlm
