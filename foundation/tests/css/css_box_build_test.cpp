/*
 * Checks the text written for margins, paddings, borders and rounded corners. Each builder picks
 * the shortest form its values allow: one value, a shorthand with several values, or separate
 * declarations per side. Numbers without a unit get "px", while values such as "1em", "2%" and
 * "auto" stay as they are. One margin is also passed through the parser to show that both
 * directions agree.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/core/css/css_box_build.h"
#include "foundation/core/css/css_box_parse.h"

namespace vlm {
namespace {

TEST(CssBoxBuild, MarginAndPadding) {
  struct Row {
    const char *all, *top, *right, *bottom, *left;
    // zeroAsEmpty treats "0" like a side that was not given, so 0, 0, 2, 0 leaves just
    // margin-bottom. expand forces the four-value form when sides are missing, filling them from
    // all or else with 0px.
    bool zeroAsEmpty, expand;
    const char* expected;
  };
  // Without expand, top and bottom alone become longhands, but left and right alone become "0px
  // 10px", and top with right is enough for the two-value form. The single-value form has no blank
  // after the colon and the others do; the comparison is exact, so this counts.
  for (const Row& r : {
           Row{"", "5", "5", "5", "5", false, false, "margin:5px;"},
           Row{"", "5", "10", "5", "10", false, false, "margin: 5px 10px;"},
           Row{"", "", "10", "", "10", false, false, "margin: 0px 10px;"},
           Row{"", "1", "2", "3", "4", false, false, "margin: 1px 2px 3px 4px;"},
           Row{"", "5", "10", "", "", false, false, "margin: 5px 10px;"},
           Row{"", "5", "", "7", "", false, false, "margin-top:5px;margin-bottom:7px;"},
           Row{"", "5", "", "7", "", false, true, "margin: 5px 0px 7px 0px;"},
           Row{"3", "", "8", "", "", false, true, "margin: 3px 8px 3px 3px;"},
           Row{"3", "", "8", "", "", false, false, "margin:3px;margin-right:8px;"},
           Row{"", "0", "0", "2", "0", true, false, "margin-bottom:2px;"},
           Row{"", "auto", "auto", "auto", "auto", false, false, "margin:auto;"},
           Row{"", "1em", "", "", "2%", false, false, "margin-top:1em;margin-left:2%;"},
           Row{"", "", "", "", "", false, true, ""},
       })
    EXPECT_EQ(BuildCssMargin(r.all, r.top, r.right, r.bottom, r.left, r.zeroAsEmpty, r.expand), r.expected)
        << r.all << "|" << r.top << "|" << r.right << "|" << r.bottom << "|" << r.left;
  // Zeros are kept here because the final argument is false; with them dropped just the bottom
  // side would remain.
  EXPECT_EQ(BuildCssPadding("", "0", "0", "2", "0", false), "padding: 0px 0px 2px 0px;");
  EXPECT_EQ(BuildCssPadding("4", "", "", "", "", false), "padding:4px;");
  // The struct's second member is the left side, unlike the builder's arguments, which go top,
  // right, bottom, left. So the 6 lands last, and the empty sides take the 2 given for all.
  EXPECT_EQ(CssPaddingStyleToCss(TCssPaddingStyle{"2", "6", "", "", ""}), "padding: 2px 2px 2px 6px;");
  EXPECT_EQ(CssMarginStyleToCss(TCssMarginStyle{}), "");

  // What the builder writes, the reader reads back.
  TCssMarginStyle back;
  // The sides went in as bare numbers and come back with their unit, so the expected text carries
  // "px".
  ParseCssMargin(BuildCssMargin("", "1", "2", "3", "4", false, false), back, false);
  EXPECT_EQ(back.Top + back.Right + back.Bottom + back.Left, "1px2px3px4px");
}

// The last argument of both border builders reverses the order to colour, style, width. A side is
// written when its flag is on or, if no flags are set, when it has values of its own.
TEST(CssBoxBuild, Borders) {
  TCssBorderStyle b;
  b.Width = "2";
  b.Style = "solid";
  b.Color = "ff0000";
  EXPECT_EQ(BuildCssBorderShorthand(b, false), "border: 2px solid #ff0000;");
  EXPECT_EQ(BuildCssBorderShorthand(b, true), "border: #ff0000 solid 2px;");
  // Colour "none" removes the style as well and leaves just the width, while width "0" removes the
  // whole declaration.
  b.Color = "none";
  EXPECT_EQ(BuildCssBorderShorthand(b, false), "border: 2px;");
  b.Width = "0";
  EXPECT_EQ(BuildCssBorderShorthand(b, false), "");

  // Flags in use, piecewise, only the left side on.
  TCssBorderStyle side;
  side.TopOn = side.RightOn = side.BottomOn = "false";
  side.LeftOn = "true";
  // A side with a width but no colour is written as transparent, so that it still takes up its
  // space.
  side.LeftWidth = "2";
  EXPECT_EQ(BuildCssBorder(side, true, false), "border-left: 2px transparent;");
  side.LeftStyle = "solid";
  side.LeftColor = "FF0000";
  EXPECT_EQ(BuildCssBorder(side, true, false), "border-left: 2px solid #ff0000;");
  EXPECT_EQ(BuildCssBorder(side, true, true), "border-left: #ff0000 solid 2px;");
  side.AlphaLeft = 50;
  EXPECT_EQ(BuildCssBorder(side, false, false), "border-left: 2px solid rgba(255,0,0,0.50);");
  // The common border is appended after the side's own declaration. When LeftOn turns false below,
  // the stored left values are ignored and just the common border remains.
  side.Width = "1";
  side.Style = "dotted";
  side.Color = "00FF00";
  EXPECT_EQ(BuildCssBorder(side, true, false), "border-left: 2px solid rgba(255,0,0,0.50);border: 1px dotted #00ff00;");
  side.LeftOn = "false";
  EXPECT_EQ(BuildCssBorder(side, false, false), "border: 1px dotted #00ff00;");

  // Without flags: one declaration for four equal sides, else four.
  TCssBorderStyle plain;
  plain.LeftWidth = plain.TopWidth = plain.RightWidth = plain.BottomWidth = "1";
  plain.LeftStyle = plain.TopStyle = plain.RightStyle = plain.BottomStyle = "solid";
  plain.LeftColor = plain.TopColor = plain.RightColor = plain.BottomColor = "ABCDEF";
  EXPECT_EQ(BuildCssBorder(plain, false, false), "border: 1px solid #abcdef;");
  // One differing width is enough to give up the shared declaration; the four are then written in
  // the order left, top, right, bottom.
  plain.TopWidth = "3";
  EXPECT_EQ(BuildCssBorder(plain, false, false),
            "border-left: 1px solid #abcdef;border-top: 3px solid #abcdef;border-right: 1px solid #abcdef;"
            "border-bottom: 1px solid #abcdef;");
  EXPECT_EQ(BuildCssBorder(TCssBorderStyle{}, false, false), "");
  EXPECT_EQ(BuildCssBorder(TCssBorderStyle{}, true, false), "");

  // A UTF-8 colour text survives the lower-casing (A-Z only).
  plain = {};
  plain.TopOn = "FALSE";
  plain.Width = "1";
  plain.Style = "SOLID";
  plain.Color = "Grün";
  EXPECT_EQ(BuildCssBorder(plain, false, false), "border: 1px solid #grün;");
}

TEST(CssBoxBuild, BorderRadius) {
  struct Row {
    std::string got, expected;
  };
  // The first five arguments are horizontal radii and the last five vertical, each group starting
  // with the value for all corners. Equal corners shrink to one value on their side of the slash,
  // and missing corners become 0px. A vertical radius alone writes nothing, as there is no
  // horizontal part to put before the slash.
  for (const Row& r : {
           Row{BuildCssBorderRadius("", "5", "", "", "", "", "", "", "", ""), "border-radius: 5px 0px 0px 0px;"},
           Row{BuildCssBorderRadius("10", "", "", "", "", "5", "", "", "", ""), "border-radius: 10px / 5px;"},
           Row{BuildCssBorderRadius("", "3", "3", "3", "3", "", "", "2", "", ""),
               "border-radius: 3px / 0px 2px 0px 0px;"},
           Row{BuildCssBorderRadius("", "1em", "1em", "1em", "1em", "", "", "", "", ""), "border-radius: 1em;"},
           Row{BuildCssBorderRadius("", "", "", "", "", "4", "", "", "", ""), ""},
       })
    EXPECT_EQ(r.got, r.expected);
}

}  // namespace
}  // namespace vlm
