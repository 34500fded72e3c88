// The font panel's line-height and weight display and its text declarations.
#include <gtest/gtest.h>

#include "properties/core/panels/font_rules.h"

namespace vlm::props {
namespace {

// Lengths in px or em stay as they are and the rest is shown as a percentage. A small factor is
// multiplied by 100, so 1.5 gives 150%, while 120 counts as a percentage already. A doubled "%" is
// cut to one.
TEST(FontRules, LineHeightShown) {
  struct Case {
    const char* loaded;
    const char* shown;
  };
  for (const Case& c : {Case{"", ""}, Case{"20px", "20px"}, Case{"1.2em", "1.2em"}, Case{"150%%", "150%"},
                        Case{"1.5", "150%"}, Case{"2", "200%"}, Case{"120", "120%"}, Case{"normal", "normal%"}}) {
    EXPECT_EQ(LineHeightShown(c.loaded), c.shown) << c.loaded;
  }
}

// Names are compared without regard to case, and numbers count as bold from 600 in these samples,
// 400 being plain.
TEST(FontRules, WeightIsBold) {
  for (const char* bold : {"bold", "bolder", "600", "700", "BOLD"}) EXPECT_TRUE(WeightIsBold(bold)) << bold;
  for (const char* plain : {"", "normal", "lighter", "400", "100"}) EXPECT_FALSE(WeightIsBold(plain)) << plain;
}

TEST(FontRules, TextDeclarationsInTheirOrder) {
  EXPECT_EQ(FontTextCss({}), "");
  // The letter spacing is a bare number that gets "px" here; the indent brings its own unit.
  EXPECT_EQ(FontTextCss({"2", "10px", "center", "uppercase", "underline"}),
            "letter-spacing:2px;text-indent:10px;text-align:center;text-transform:uppercase;"
            "text-decoration:underline;");
  EXPECT_EQ(LineHeightItems().front(), "10px");
  EXPECT_EQ(LineHeightItems().size(), 25u);
  EXPECT_EQ(TextIndentItems().size(), 23u);
  EXPECT_EQ(TextIndentItems()[6], "8px");
}

}  // namespace
}  // namespace vlm::props
