// Typed colour texts and colours stored broken: what a colour box takes as a
// whole colour, and which declarations a built page leaves out.
#include <gtest/gtest.h>

#include "foundation/core/colours/typed_colour.h"
#include "foundation/core/css/css_colour.h"

namespace vlm {
namespace {

// Outer blanks and one leading '#' do not count, and exactly six hex digits must remain. So
// "#FFCC888" fails with seven, "##FFCC88" still holds a '#', and "FF CC88" has a blank inside.
TEST(TypedColour, OnlySixHexDigitsAreAWholeColour) {
  for (const char* whole : {"FFCC88", "#FFCC88", " abcdef ", "#000000"}) EXPECT_TRUE(IsTypedHexColour(whole)) << whole;
  for (const char* partial : {"FFCC8", "GGHHII", "#FFCC888", "##FFCC88", "", "#", "none", "FF CC88"})
    EXPECT_FALSE(IsTypedHexColour(partial)) << partial;
  // The digits keep the case they were typed in.
  EXPECT_EQ(TypedColourDigits(" #ffcc88"), "ffcc88");
}

TEST(CssColour, DeclarationsWithABrokenHexColourDropOut) {
  // One bad colour takes its whole declaration with it, even from inside linear-gradient(), while
  // braces around it stay. A '#' in url() or in a quoted string is not read as a colour.
  const struct {
    const char* stored;
    const char* built;
  } cases[] = {
      {"width:32%; background: #ffcc088;", "width:32%;"},
      {"background: #ABCD0EF;border:1px solid #336699;", "border:1px solid #336699;"},
      {"color:#fff;background:#ffcc88;outline-color:#12345678;",
       "color:#fff;background:#ffcc88;outline-color:#12345678;"},
      {"border-color:#gghhii", ""},
      {"background:url(a.png#frag) #ffcc88;", "background:url(a.png#frag) #ffcc88;"},
      {"font-family:\"a#bc\";color:#1", "font-family:\"a#bc\";"},
      {"background:linear-gradient(#fff 0%,#12 100%);color:red", "color:red"},
      {"td{color:#12345}", "td{}"},
  };
  for (const auto& c : cases) EXPECT_EQ(WithoutBrokenHexColours(c.stored), c.built) << c.stored;
}

}  // namespace
}  // namespace vlm
