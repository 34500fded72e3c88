/*
 * Checks conversions between text and numbers, truth values and hex digits, mostly from tables of
 * inputs. Unreadable input has to give the caller's default, false or zero instead of an
 * exception. The float test switches the numeric locale of the whole process and must restore it
 * for the tests that follow.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "foundation/core/text/numbers/number_text.h"

namespace vlm {
namespace {

TEST(NumberText, ParseIntTakesOnlyWholeDecimalTexts) {
  struct Row {
    const char* s;
    int defaultValue;
    int expected;
  };
  // Outer blanks are dropped, and TRUE and FALSE count only in capitals. A plus sign, trailing
  // text or a value too large for int gives the default, so 99999999999 with default 3 is 3.
  for (const Row& r : {Row{" 12 ", 0, 12}, Row{"-7", 0, -7}, Row{"TRUE", 5, 1}, Row{"FALSE", 5, 0}, Row{"true", 5, 5},
                       Row{"", 7, 7}, Row{" \t", 7, 7}, Row{"+5", 3, 3}, Row{"12abc", 3, 3}, Row{" x", 3, 3},
                       Row{"-", 3, 3}, Row{"99999999999", 3, 3}, Row{"1.5", 3, 3}, Row{"007", 0, 7}})
    EXPECT_EQ(ParseInt(r.s, r.defaultValue), r.expected) << '"' << r.s << '"';
}

TEST(NumberText, ParseFloatAcceptsCommaOrPointWhateverTheLocale) {
  // A locale with a decimal comma must not change the result.
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  // If this locale is not installed, setlocale returns null and changes nothing, so the rows then
  // run under the previous locale.
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  struct Row {
    const char* s;
    double expected;
  };
  // One leading plus is accepted here, unlike in ParseInt. Text with both a comma and a point is
  // refused whole, and 1e999 exceeds a double, so it gives the default 0.
  for (const Row& r : {Row{"1,5", 1.5}, Row{"1.5", 1.5}, Row{" -2.25 ", -2.25}, Row{"1,234.5", 0}, Row{"", 0},
                       Row{"abc", 0}, Row{"1e3", 1000}, Row{"+3", 3}, Row{"+-3", 0}, Row{"inf", 0}, Row{"nan", 0},
                       Row{"1e999", 0}, Row{"2.", 2}, Row{",5", 0.5}})
    EXPECT_DOUBLE_EQ(ParseFloat(r.s, 0), r.expected) << '"' << r.s << '"';
  EXPECT_DOUBLE_EQ(ParseFloat(" ", 9.5), 9.5);
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(NumberText, BoolExpressions) {
  struct Row {
    const char* s;
    bool expected;
  };
  // A word is not trimmed, so a leading space makes true read as false.
  for (const Row& r : {Row{"Yes", true}, Row{"TRUE", true}, Row{"1", true}, Row{" true", false}, Row{"no", false},
                       Row{"1 and 0", false}, Row{"1 and yes", true}, Row{"0 or yes", true}, Row{"0 or no", false},
                       Row{"1 or 0 and 0", false},  // " and " splits first: (1 or 0) and 0
                       Row{"", false}})
    EXPECT_EQ(ParseBoolExpr(r.s), r.expected) << '"' << r.s << '"';
  EXPECT_EQ(BoolToText(true), "TRUE");
  EXPECT_EQ(BoolToText(false, true), "0");
}

TEST(NumberText, PaddingAndHex) {
  EXPECT_EQ(ZeroPadInt(7, 3), "007");
  EXPECT_EQ(ZeroPadInt(1234, 3), "1234");
  // The sign counts towards the width: -5 is two characters, so one zero goes in front of it.
  EXPECT_EQ(ZeroPadInt(-5, 3), "0-5");
  EXPECT_EQ(HexToInt("ff"), 255);
  // Characters that are not hex digits are skipped: #1x2 leaves 12, which is 18.
  EXPECT_EQ(HexToInt("#1x2"), 18);
  EXPECT_EQ(HexToInt("#FFFFFF"), 0xFFFFFF);
  EXPECT_EQ(HexToInt(""), 0);
  EXPECT_EQ(HexToInt("zz"), 0);
}

}  // namespace
}  // namespace vlm
