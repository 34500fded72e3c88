/*
 * Checks the helpers that work on CSS style records: adding box sizes to a width or height,
 * clearing records, filling in sides, setting borders and replacing a box shorthand inside CSS
 * text. Expected results are worked out by hand from small numbers. Several checks reuse a record
 * that earlier calls have changed, so the order of statements within those tests matters. Only the
 * shorthand rows are independent of each other.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "foundation/core/css/css_record_utils.h"
#include "foundation/core/text/lists/fieldlist.h"

namespace vlm {
namespace {

TEST(CssRecordUtils, SizeArithmetic) {
  TCssPaddingStyle padding;
  padding.All = "5px";
  // All counts once for each of the two sides: 100 + 5 + 5. The last argument turns the sum into a
  // subtraction, giving 90 on the next line.
  EXPECT_EQ(AddPaddingWidth(100, padding, false), 110);
  EXPECT_EQ(AddPaddingHeight(100, padding, true), 90);
  padding = {};
  padding.Left = "5";
  padding.Right = "3px";
  // With All empty the two sides count by themselves, with or without a unit: 100 - 5 - 3. Top and
  // bottom are empty, so the height stays 100.
  EXPECT_EQ(AddPaddingWidth(100, padding, true), 92);
  EXPECT_EQ(AddPaddingHeight(100, padding, true), 100);

  TCssMarginStyle margin;
  // Only pixel lengths can be added to a pixel size, so 1.5em counts as zero and the width stays
  // 100.
  margin.Left = "1.5em";
  margin.Top = "4";
  margin.Bottom = "6PX";
  EXPECT_EQ(AddMarginWidth(100, margin, false), 100);
  EXPECT_EQ(AddMarginHeight(100, margin, false), 110);

  TCssBorderStyle border;
  border.LeftWidth = border.RightWidth = "2";
  // The on flags play no part in the arithmetic: both sides are off and their widths still count,
  // 50 + 2 + 2.
  border.LeftOn = border.RightOn = "false";
  EXPECT_EQ(AddBorderWidth(50, border, false), 54);
  // A common width wins over side widths: 50 + 3 + 3 here, and 50 - 3 - 3 below despite the top
  // width of 9.
  border.Width = "3";
  EXPECT_EQ(AddBorderWidth(50, border, false), 56);
  border.TopWidth = "9";
  EXPECT_EQ(AddBorderHeight(50, border, true), 44);

  margin = {};
  margin.All = "2000000000";
  // The sum would pass the range of int, so it stops at INT_MAX instead of wrapping.
  EXPECT_EQ(AddMarginWidth(INT_MAX - 5, margin, false), INT_MAX);
}

TEST(CssRecordUtils, ClearFillAndSetBorders) {
  TCssFontStyle font{"italic", "v", "bold", "d", "12", "14", "arial", "ff0000", 40};
  ClearCssFontStyle(font);
  EXPECT_EQ(font.FontStyle + font.Variant + font.Weight + font.Decoration + font.Size + font.LineHeight + font.Family +
                font.Color,
            "");
  // Clearing empties the texts but keeps alpha, here and in both shadow records; the border record
  // below goes back to 100 instead.
  EXPECT_EQ(font.Alpha, 40);
  TCssBoxShadowStyle box{"1", "2", "3", "4", "ff0000", 1, 30};
  ClearCssBoxShadowStyle(box);
  EXPECT_EQ(box.HOffset + box.Spread + box.Color, "");
  EXPECT_EQ(box.Inset, 0);
  EXPECT_EQ(box.Alpha, 30);
  TCssTextShadowStyle text{"1", "2", "3", "ff0000", 30};
  ClearCssTextShadowStyle(text);
  EXPECT_EQ(text.HOffset + text.Color, "");
  EXPECT_EQ(text.Alpha, 30);

  // All is 4 and only Top has its own value, 1. Filling copies All into the empty sides and keeps
  // the 1, so left, top, bottom, right read 4, 1, 4, 4.
  TCssMarginStyle margin{"4", "", "1", "", ""};
  FillCssMarginSides(margin);
  EXPECT_EQ(margin.Left + margin.Top + margin.Bottom + margin.Right, "4144");
  ClearCssMarginStyle(margin);
  EXPECT_EQ(margin.All + margin.Top, "");
  TCssPaddingStyle padding{"2", "7", "", "", ""};
  FillCssPaddingSides(padding);
  EXPECT_EQ(padding.Left + padding.Top + padding.Bottom + padding.Right, "7222");

  TCssBorderStyle border;
  border.AlphaTop = 5;
  border.LeftWidth = "3";
  ClearCssBorderStyle(border);
  // A side that is off holds the word false, not empty text.
  EXPECT_EQ(std::vector<std::string>({border.LeftOn, border.TopOn, border.RightOn, border.BottomOn, border.LeftWidth}),
            std::vector<std::string>({"false", "false", "false", "false", ""}));
  EXPECT_EQ(border.AlphaTop, 100);

  // The unit is dropped and an empty colour is stored as none.
  SetCssBorderAll("2px", "solid", "", border);
  EXPECT_EQ(border.Width + "|" + border.Style + "|" + border.Color, "2|solid|none");

  SetCssBorderSides("1PX", "dashed", "00ff00", {.top = true, .right = true}, border);
  EXPECT_EQ(border.TopOn + border.TopWidth + border.TopStyle + border.TopColor, "true1dashed00ff00");
  EXPECT_EQ(border.RightOn + border.RightWidth, "true1");
  EXPECT_EQ(border.LeftOn + border.LeftWidth + border.BottomOn, "falsefalse");

  // An empty width switches all four sides off, even the chosen one, and leaves the width and
  // colour from the call before: 1 and 00ff00, joined as 100ff00.
  SetCssBorderSides("", "solid", "ff0000", {.top = true}, border);
  EXPECT_EQ(border.TopOn + border.RightOn + border.LeftOn + border.BottomOn, "falsefalsefalsefalse");
  EXPECT_EQ(border.TopWidth + border.TopColor, "100ff00");

  SetCssBorderAllSides("4", "double", "", border);
  EXPECT_EQ(border.LeftOn + border.LeftWidth + border.LeftStyle + border.LeftColor, "true4doublenone");
  EXPECT_EQ(border.BottomOn + border.BottomWidth, "true4");
}

TEST(CssRecordUtils, ReplaceBoxShorthand) {
  struct Row {
    const char* name;
    // Four values split by bars, in the CSS order top, right, bottom, left for margin and padding.
    const char* values;
    const char* all;
    const char* css;
    const char* expected;
  };
  for (const Row& r : {
           Row{"margin", "1|2|3|4", "", "margin-top:5px;color:red;margin:0;", "margin: 1px 2px 3px 4px;color:red;"},
           Row{"padding", "5|5|5|5", "", "color:red;", "color:red;padding:5px;"},
           Row{"padding", "1px|2px|1px|2px", "", "a{padding-left:3px;padding-right:4px;top:0}",
               "a{padding: 1px 2px;top:0}"},
           Row{"border-radius", "4|0|0|0", "",
               "-webkit-border-radius:3px;border-radius:3px;-moz-border-radius:3px;color:red;",
               "border-radius: 4px 0px 0px 0px;color:red;"},
           Row{"border-radius", "|||", "6", "color:red;", "color:red;border-radius: 6px;"},
           Row{"outline", "1|2|3|4", "", "outline:0;color:red;", "color:red;"},
       }) {
    std::string css = r.css;
    // All declarations of the property go, including single sides and prefixed forms. The new one
    // takes the place of the first removed, or goes to the end if there was none. Equal values
    // shrink: 5|5|5|5 becomes 5px, and 1px|2px|1px|2px becomes 1px 2px. For outline the old
    // declaration goes and nothing replaces it.
    ReplaceCssBoxShorthand(r.name, r.values, r.all, css);
    EXPECT_EQ(css, r.expected) << r.name << " in " << r.css;
  }
}

}  // namespace
}  // namespace vlm
