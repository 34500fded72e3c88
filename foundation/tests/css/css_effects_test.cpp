/*
 * Checks the reading and writing of text shadows, box shadows, transitions and transforms. Each
 * parser fills a style from CSS text and each builder turns values into text, and a box shadow and
 * a transform are sent through both to show that they agree. Transitions have an extra step: their
 * fifth word is no CSS but the value to reach on hover, and it has to be moved out before the text
 * is used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/css/css_box_build.h"
#include "foundation/core/css/css_effects_build.h"
#include "foundation/core/css/css_effects_parse.h"

namespace vlm {
namespace {

std::vector<std::string> Fields(const TCssTextShadowStyle& s) {
  return {s.HOffset, s.VOffset, s.Blur, s.Color, std::to_string(s.Alpha)};
}
// Inset is listed as a number, so "1" stands for an inner shadow and "0" for an outer one.
std::vector<std::string> Fields(const TCssBoxShadowStyle& s) {
  return {s.HOffset, s.VOffset, s.Blur, s.Spread, s.Color, std::to_string(s.Inset), std::to_string(s.Alpha)};
}

TEST(CssEffects, ParseShadows) {
  struct TextRow {
    const char* css;
    std::vector<std::string> expected;
  };
  // The first two lengths are the offsets and the third is the blur. Missing ones are left empty
  // and still count as success, so a single 1px parses.
  for (const TextRow& r : {
           TextRow{"text-shadow: 2px 2px #000000", {"2", "2", "", "000000", "100"}},
           TextRow{"text-shadow: 2px 2px 4px", {"2", "2", "4", "", "100"}},
           TextRow{"TEXT-SHADOW: 1px 2px 3px rgba(255,0,0,0.5);", {"1", "2", "3", "FF0000", "50"}},
           TextRow{"text-shadow: 1px", {"1", "", "", "", "100"}},
       }) {
    TCssTextShadowStyle shadow;
    // The old blur shows that the parser clears what the text does not give: "2px 2px #000000"
    // must leave it empty.
    shadow.Blur = "old";
    EXPECT_TRUE(ParseCssTextShadow(r.css, shadow));
    EXPECT_EQ(Fields(shadow), r.expected) << r.css;
  }
  struct BoxRow {
    const char* css;
    std::vector<std::string> expected;
  };
  // The word inset is recognised at either end and does not count as a length, so the offsets stay
  // in place. A fourth length is the spread.
  for (const BoxRow& r : {
           BoxRow{"box-shadow: inset 0 0 5px #333", {"0", "0", "5", "", "333", "1", "100"}},
           BoxRow{"box-shadow: 0 0 5px #333 inset", {"0", "0", "5", "", "333", "1", "100"}},
           BoxRow{"box-shadow: 1px 2px 3px 4px", {"1", "2", "3", "4", "", "0", "100"}},
           BoxRow{"box-shadow: 1px 2px 3px 4px rgba(0,0,255,0.25)", {"1", "2", "3", "4", "0000FF", "0", "25"}},
           BoxRow{"box-shadow: 1px 2px 3px", {"1", "2", "3", "", "", "0", "100"}},
       }) {
    TCssBoxShadowStyle shadow;
    EXPECT_TRUE(ParseCssBoxShadow(r.css, shadow));
    EXPECT_EQ(Fields(shadow), r.expected) << r.css;
  }
  TCssTextShadowStyle none;
  EXPECT_FALSE(ParseCssTextShadow("color:red", none));
}

TEST(CssEffects, BuildShadowsRoundTrip) {
  // The empty blur is written as 0px because a spread follows; without it the 3px would be read as
  // the blur.
  TCssBoxShadowStyle box{"2", "2", "", "3", "000000", 1, 50};
  EXPECT_EQ(BuildCssBoxShadow(box), "box-shadow: 2px 2px 0px 3px rgba(0,0,0,0.50) inset;");
  // With no spread there is nothing to keep in place, so the fourth length is left out and reads
  // back as empty.
  box = {"2", "2", "4", "", "ff0000", 0, 100};
  const std::string css = BuildCssBoxShadow(box);
  EXPECT_EQ(css, "box-shadow: 2px 2px 4px #ff0000;");
  TCssBoxShadowStyle back;
  ParseCssBoxShadow(css, back);
  EXPECT_EQ(Fields(back), Fields(box));

  // Just the bare numbers get "px"; 1em passes through unchanged.
  TCssTextShadowStyle text{"1", "1em", "2", "00ff00", 30};
  EXPECT_EQ(BuildCssTextShadow(text), "text-shadow: 1px 1em 2px rgba(0,255,0,0.30);");
  EXPECT_EQ(BuildCssTextShadow(TCssTextShadowStyle{}), "");
  EXPECT_EQ(BuildCssBoxShadow(TCssBoxShadowStyle{}), "");
}

TEST(CssEffects, Transitions) {
  TCssTransition t;
  EXPECT_FALSE(ParseCssTransition("color:red", t));
  EXPECT_EQ(t.Duration, 2);
  // The words are taken by position: property, duration, timing, delay and target. The same style
  // is reused below, so the empty Target there shows that the 50 from this call is cleared.
  EXPECT_TRUE(ParseCssTransition("transition: opacity 1s ease 2s 50", t));
  EXPECT_EQ(
      std::vector<std::string>({t.Property, std::to_string(t.Duration), t.Timing, std::to_string(t.Delay), t.Target}),
      std::vector<std::string>({"opacity", "1", "ease", "2", "50"}));
  EXPECT_TRUE(ParseCssTransition("transition: width 0.5s", t));
  // Durations are whole seconds, so the fraction of 0.5s is dropped.
  EXPECT_EQ(t.Duration, 0);
  EXPECT_EQ(t.Timing, "ease");
  EXPECT_EQ(t.Target, "");

  struct Row {
    std::string got, expected;
  };
  // A target must be the fifth word, so missing timing and delay are filled in as "ease 0s" when
  // there is one and left out when there is not. No property or a duration of 0 gives no
  // transition at all.
  for (const Row& r : {
           Row{BuildCssTransition("opacity", 2, "", 0, ""), "transition: opacity 2s;"},
           Row{BuildCssTransition("opacity", 2, "", 0, " 50"), "transition: opacity 2s ease 0s 50;"},
           Row{BuildCssTransition("opacity", 0, "ease", 1, ""), ""},
           Row{BuildCssTransition("", 2, "ease", 1, ""), ""},
           Row{BuildCssTransition("width", 3, "linear", 1, ""), "transition: width 3s linear 1s;"},
       })
    EXPECT_EQ(r.got, r.expected);

  std::string hover = "top:0;";
  // The transitions are merged into one declaration separated by commas, since a second transition
  // declaration would replace the first. Their targets are appended to the hover text behind what
  // it already holds: opacity 50 is a percentage and becomes 0.50, while 300px is copied as it is.
  EXPECT_EQ(SplitCssTransitions("transition: opacity 1s ease 0s 50;transition: width 2s linear 0s 300px;", hover),
            "transition:opacity 1s ease 0s,width 2s linear 0s;");
  EXPECT_EQ(hover, "top:0;opacity: 0.50;width: 300px;");
  // Sound forms: the fifth word is removed where it stands (not "50" out of
  // "50s"), and a transition without a target writes no empty hover value.
  hover.clear();
  EXPECT_EQ(SplitCssTransitions("a:1;Transition: opacity 50s ease 0s 50;transition: color 1s;", hover),
            "transition:opacity 50s ease 0s,color 1s;");
  EXPECT_EQ(hover, "opacity: 0.50;");
  EXPECT_EQ(SplitCssTransitions("color:red", hover), "");
}

TEST(CssEffects, Transforms) {
  TCssTransform t;
  EXPECT_TRUE(ParseCssTransform("transform: rotate(45deg) skewX(10deg) scale(1.5)", t));
  EXPECT_EQ(t.Rotate, 45);
  EXPECT_EQ(t.SkewX, 10);
  EXPECT_EQ(t.SkewY, 0);
  EXPECT_DOUBLE_EQ(t.Scale, 1.5);
  // The failed parse resets the style: rotation and scale were 45 and 1.5 just before and must now
  // be 0.
  EXPECT_FALSE(ParseCssTransform("color:red", t));
  EXPECT_EQ(t.Rotate, 0);
  EXPECT_DOUBLE_EQ(t.Scale, 0);

  // The arguments are rotate, skewX, skewY and scale. A 0 means not set, even for the scale, so
  // that part is left out, and four zeros give an empty string. The same functions are written
  // twice, once under the -webkit- name.
  EXPECT_EQ(BuildCssTransform(45, 0, 0, 1.5),
            "transform: rotate(45deg) scale(1.5);-webkit-transform: rotate(45deg) scale(1.5);");
  EXPECT_EQ(BuildCssTransform(0, -5, 3, 0),
            "transform: skewX(-5deg) skewY(3deg);-webkit-transform: skewX(-5deg) skewY(3deg);");
  EXPECT_EQ(BuildCssTransform(0, 0, 0, 0.1), "transform: scale(0.1);-webkit-transform: scale(0.1);");
  EXPECT_EQ(BuildCssTransform(0, 0, 0, 0), "");
  // Negative angles and a fractional scale survive the round trip. The doubles can be compared
  // exactly, as 0.75 has an exact binary form.
  ParseCssTransform(BuildCssTransform(-30, 2, 4, 0.75), t);
  EXPECT_EQ(std::vector<double>({double(t.Rotate), double(t.SkewX), double(t.SkewY), t.Scale}),
            std::vector<double>({-30, 2, 4, 0.75}));
}

}  // namespace
}  // namespace vlm
