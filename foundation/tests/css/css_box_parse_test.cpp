/*
 * Checks how margin, padding, border, border-radius and colour text is split into style fields.
 * Margins, paddings and radii keep their units, while border widths lose "px". Several parsers
 * write to the style even when they return false, so the tests look at the fields after a failure
 * too. The last test covers colours, where opacity is a percentage from 0 to 100.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/css/css_box_parse.h"
#include "foundation/core/css/css_colour.h"

namespace vlm {
namespace {

// Joins the sides in CSS order with the common value first, whatever order the struct declares
// them in. Empty parts stay visible, so "|1px|2px||" means that just top and right were set.
std::string Sides(const std::string& all, const std::string& top, const std::string& right, const std::string& bottom,
                  const std::string& left) {
  return all + "|" + top + "|" + right + "|" + bottom + "|" + left;
}

TEST(CssBoxParse, MarginAndPadding) {
  struct Row {
    const char* css;
    // For margins, fill copies the given sides to the missing ones: "1px 2px" sets bottom to 1px
    // and left to 2px. Paddings are filled even when it is false.
    bool fill;
    bool isPadding;
    const char* expected;
  };
  // A single value goes into All and leaves the sides empty. Values are split at each blank, so in
  // "1px  2px" the empty word between the two blanks counts as the right side and 2px becomes the
  // bottom.
  for (const Row& r : {
           Row{"margin: 5px", false, false, "5px||||"},
           Row{"margin: 1px 2px", true, false, "|1px|2px|1px|2px"},
           Row{"margin: 1px 2px", false, false, "|1px|2px||"},
           Row{"padding: 1px 2px", false, true, "|1px|2px|1px|2px"},
           Row{"margin: 1px  2px", false, false, "|1px||2px|"},
           Row{"MARGIN-LEFT: 3PX; margin-top:4px", false, false, "|4px|||3px"},
           Row{"padding: 1px 2px 3px", true, true, "|1px|2px|3px|2px"},
       }) {
    std::string got;
    if (r.isPadding) {
      TCssPaddingStyle p;
      EXPECT_TRUE(ParseCssPadding(r.css, p, r.fill));
      got = Sides(p.All, p.Top, p.Right, p.Bottom, p.Left);
    } else {
      TCssMarginStyle m;
      EXPECT_TRUE(ParseCssMargin(r.css, m, r.fill));
      got = Sides(m.All, m.Top, m.Right, m.Bottom, m.Left);
    }
    EXPECT_EQ(got, r.expected) << r.css;
  }
  // A missing longhand empties a margin side but keeps a padding side.
  TCssMarginStyle margin{"", "9", "9", "9", "9"};
  TCssPaddingStyle padding{"", "9", "9", "9", "9"};
  // Both calls return false, but the margin has been emptied by then. A caller that wants to keep
  // the old margin has to save it first.
  EXPECT_FALSE(ParseCssMargin("color:red", margin, false));
  EXPECT_FALSE(ParseCssPadding("color:red", padding, false));
  EXPECT_EQ(Sides(margin.All, margin.Top, margin.Right, margin.Bottom, margin.Left), "||||");
  EXPECT_EQ(Sides(padding.All, padding.Top, padding.Right, padding.Bottom, padding.Left), "|9|9|9|9");
}

TEST(CssBoxParse, Border) {
  TCssBorderStyle b;
  // A common border turns none of the side flags on; they are set to "FALSE" and not left empty.
  EXPECT_TRUE(ParseCssBorder("border: 2px dashed #ff0000", b));
  EXPECT_EQ(std::vector<std::string>({b.Width, b.Style, b.Color, b.LeftOn, b.TopOn, b.RightOn, b.BottomOn}),
            std::vector<std::string>({"2", "dashed", "ff0000", "FALSE", "FALSE", "FALSE", "FALSE"}));
  EXPECT_EQ(b.AlphaAll, 100);

  b = {};
  // The blanks inside rgba() do not split the colour into further words, and its 0.5 ends up in
  // the opacity of the left side alone.
  EXPECT_TRUE(ParseCssBorder("border-left: 1px solid rgba(0, 0, 0, 0.5)", b));
  EXPECT_EQ(std::vector<std::string>({b.LeftOn, b.LeftWidth, b.LeftStyle, b.LeftColor}),
            std::vector<std::string>({"TRUE", "1", "solid", "000000"}));
  EXPECT_EQ(b.AlphaLeft, 50);

  // The side's name is found inside the longer property; "red" is neither a
  // style nor a "#" colour, so it is taken for the width.
  b = {};
  EXPECT_TRUE(ParseCssBorder("border-left-color: red", b));
  EXPECT_EQ(b.LeftOn, "TRUE");
  EXPECT_EQ(b.LeftWidth, "red");

  b = {};
  // The flags read "FALSE" even though no border was found.
  EXPECT_FALSE(ParseCssBorder("color:red", b));
  EXPECT_EQ(b.TopOn, "FALSE");

  b = {};
  b.Width = "7";
  // This reader spreads one border over the four sides. The 7 set before and the empty LeftOn show
  // that the common width and the flags are not touched.
  ParseCssBorderSideValues("border: 1px solid #ccc", b);
  for (const auto& side : {std::vector<std::string>{b.LeftWidth, b.LeftStyle, b.LeftColor},
                           std::vector<std::string>{b.TopWidth, b.TopStyle, b.TopColor},
                           std::vector<std::string>{b.RightWidth, b.RightStyle, b.RightColor},
                           std::vector<std::string>{b.BottomWidth, b.BottomStyle, b.BottomColor}})
    EXPECT_EQ(side, std::vector<std::string>({"1", "solid", "ccc"}));
  EXPECT_EQ(b.Width, "7");
  EXPECT_EQ(b.LeftOn, "");
}

TEST(CssBoxParse, BorderRadius) {
  TCssBorderradiusStyle r;
  // Values before the slash are horizontal radii, those behind it go to the members ending in V.
  EXPECT_TRUE(ParseCssBorderRadius("border-radius: 10px / 5px", r));
  EXPECT_EQ(r.All, "10px");
  EXPECT_EQ(r.AllV, "5px");

  r = {};
  EXPECT_TRUE(ParseCssBorderRadius("border-top-right-radius: 4px / 2px", r));
  EXPECT_EQ(r.TopRight, "4px");
  EXPECT_EQ(r.TopRightV, "2px");

  r = {};
  // The prefixed property is accepted as well. Four values run from top left clockwise, so the
  // fourth vertical one, 8px, belongs to the bottom left corner, and the closing ";" is not part
  // of it.
  EXPECT_TRUE(ParseCssBorderRadius("-webkit-border-radius: 1px 2px 3px 4px / 5px 6px 7px 8px;", r));
  EXPECT_EQ(std::vector<std::string>({r.TopLeft, r.TopRight, r.BottomRight, r.BottomLeft, r.TopLeftV, r.BottomLeftV}),
            std::vector<std::string>({"1px", "2px", "3px", "4px", "5px", "8px"}));
  EXPECT_FALSE(ParseCssBorderRadius("border: 0", r));
}

TEST(CssBoxParse, ColoursAndTheRgbaRule) {
  struct Row {
    const char* value;
    // A value without opacity must leave this number alone, which is why 7 comes back for "#"
    // colours and for "red".
    int alphaBefore;
    const char* color;
    int alpha;
  };
  for (const Row& r : {
           Row{"#ff0000", 7, "ff0000", 7},
           Row{" # abc |rest", 7, "abc", 7},
           Row{"rgba(255, 0, 16, 0.125)", 7, "FF0010", 12},  // halves go to the even neighbour
           Row{"rgba(0,0,0,0.375)", 7, "000000", 38},
           Row{"rgba(300,-4,0,5)", 7, "FF0000", 100},  // bytes and opacity kept in range
           Row{"rgba(1,2,3", 7, "010203", 0},          // no ")": up to the end
           Row{"red", 7, "", 7},
       }) {
    int alpha = r.alphaBefore;
    // The old text shows that the colour is overwritten in each case: "red" is no form this reader
    // knows, so the colour becomes empty. 0.125 is 12.5 percent and gives 12, while 0.375 is 37.5
    // and gives 38.
    std::string color = "old";
    ParseCssColor(r.value, alpha, color);
    EXPECT_EQ(color, r.color) << r.value;
    EXPECT_EQ(alpha, r.alpha) << r.value;
  }
  EXPECT_EQ(CssColorToColor(""), clNone);
  EXPECT_EQ(CssColorToColor("none"), clNone);
  EXPECT_EQ(CssColorToColor("NONE"), clNone);
  EXPECT_EQ(CssColorToColor("ff0000"), RGBToColor(255, 0, 0));
  // Full opacity keeps the short "#" form and never doubles the sign; anything less needs rgba(),
  // with two decimals.
  EXPECT_EQ(CssColorWithAlpha("ff0000", 100), "#ff0000");
  EXPECT_EQ(CssColorWithAlpha("#ff0000", 100), "#ff0000");
  EXPECT_EQ(CssColorWithAlpha("ff0000", 50), "rgba(255,0,0,0.50)");
}

}  // namespace
}  // namespace vlm
