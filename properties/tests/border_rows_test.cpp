// The border panel's rows and the record between them, and the colour a
// record takes from a colour edit.
#include <gtest/gtest.h>

#include "foundation/core/css/css_box_build.h"
#include "foundation/core/css/css_box_parse.h"
#include "properties/core/panels/border_rows.h"
#include "properties/core/panels/panel_rules.h"

namespace vlm::props {
namespace {

// Each text goes from CSS to the style record, to the panel's rows, back to a record and out as
// CSS.
TEST(BorderRows, RoundTripThroughTheRecord) {
  struct Case {
    const char* css;
    bool allOn;
    const char* written;
  };
  // The "all" row is on for a border common to the four sides, and also when the text has no
  // border, where nothing is written. Borders on single sides turn it off.
  for (const Case& c : {Case{"border: 1px solid #cccccc;", true, "border: 1px solid #cccccc;"},
                        Case{"border-left: 1px dotted #000000;", false, "border-left: 1px dotted #000000;"},
                        Case{"border-top: 2px dashed rgba(255,0,0,0.50); border-left: 1px solid #00ff00;", false,
                             "border-top: 2px dashed rgba(255,0,0,0.50);border-left: 1px solid #00ff00;"},
                        Case{"color: red;", true, ""}}) {
    TCssBorderStyle style;
    ParseCssBorder(c.css, style);
    const BorderRows rows = BorderStyleToRows(style);
    EXPECT_EQ(rows[kRowAll].on, c.allOn) << c.css;
    EXPECT_EQ(BuildCssBorder(BorderRowsToStyle(rows), true, false), c.written) << c.css;
  }
}

TEST(BorderRows, WritesTheRowsAsTheyStand) {
  BorderRows rows;
  // A row holds its check, width, style, colour and alpha in percent.
  rows[kRowAll] = {true, "2", "solid", "ff0000", 100};
  EXPECT_EQ(BuildCssBorder(BorderRowsToStyle(rows), true, false), "border: 2px solid #ff0000;");
  // The last argument turns the order of the parts round: colour, style, width.
  EXPECT_EQ(BuildCssBorder(BorderRowsToStyle(rows), true, true), "border: #ff0000 solid 2px;");
  // At alpha 100 the colour is written as hex; below that it becomes rgba with the percentage as a
  // fraction, 50 giving 0.50.
  rows[kRowAll].alpha = 50;
  EXPECT_EQ(BuildCssBorder(BorderRowsToStyle(rows), true, false), "border: 2px solid rgba(255,0,0,0.50);");
  rows[kRowAll].width = "0";
  EXPECT_EQ(BuildCssBorder(BorderRowsToStyle(rows), true, false), "") << "width 0 writes no border";
  rows[kRowRight] = {false, "3", "solid", "", 100};
  EXPECT_EQ(BuildCssBorder(BorderRowsToStyle(rows), true, false), "") << "an unchecked side is not written";
  rows[kRowRight].on = true;
  // The "all" row is still checked, but its width 0 writes nothing, so the right side stands
  // alone. A side without a colour is written as transparent.
  EXPECT_EQ(BuildCssBorder(BorderRowsToStyle(rows), true, false), "border-right: 3px solid transparent;");
  EXPECT_FALSE(NoSideOn(rows));
}

TEST(BorderRows, TypedWidthSetsTheCheckAndAStyle) {
  struct Case {
    const char* width;
    const char* style;
    bool on;
    const char* styleAfter;
  };
  // A width that starts with a number above 0 checks the row, so "3px" works like "3". Zero, empty
  // text and "abc" uncheck it. Solid is filled in only for a checked row without a style; dotted
  // is kept.
  for (const Case& c : {Case{"0", "", false, ""}, Case{"3", "", true, "solid"}, Case{"3", "dotted", true, "dotted"},
                        Case{"3px", "", true, "solid"}, Case{"", "", false, ""}, Case{"abc", "", false, ""}}) {
    // The check starts as the opposite of what is expected, so a row that ApplyTypedWidth left
    // alone would fail.
    BorderRow row{!c.on, c.width, c.style, "", 100};
    ApplyTypedWidth(row);
    EXPECT_EQ(row.on, c.on) << c.width;
    EXPECT_EQ(row.style, c.styleAfter) << c.width;
  }
}

// The first argument is the typed text, the second the swatch's colour. The result is in lower
// case without "#", and empty when there is no colour.
TEST(PanelRules, RecordColourFromAnEdit) {
  EXPECT_EQ(RecordColour("FF00AA", "000000"), "ff00aa") << "six characters stand as typed";
  EXPECT_EQ(RecordColour("none", "FF0000"), "");
  EXPECT_EQ(RecordColour("  ", "FF0000"), "");
  // "f00" is not expanded to six digits: the ff0000 comes from the swatch, as the empty swatch on
  // the next line shows.
  EXPECT_EQ(RecordColour("f00", "FF0000"), "ff0000") << "anything else takes the swatch";
  EXPECT_EQ(RecordColour("f00", ""), "");
  // Seven characters are typed, but the length is judged after the "#" is dropped, so the swatch's
  // 000000 is not used.
  EXPECT_EQ(RecordColour("#FFCC88", "000000"), "ffcc88") << "a leading # is no part of the colour";
  // Six characters are not enough; they must also be hex digits. These fall back to the swatch,
  // which is empty here.
  EXPECT_EQ(RecordColour("GGHHII", ""), "") << "six characters that are no colour";
}

}  // namespace
}  // namespace vlm::props
