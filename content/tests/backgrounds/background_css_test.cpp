/*
 * Checks the conversion between CSS background texts and the numeric codes for repeat and
 * position, in both directions. One group of functions searches a whole declaration, another takes
 * just the value words, and a third writes codes back as CSS pieces. The final checks turn a
 * repeat code into the background styles of the editor and of cells. The functions are called with
 * plain values, so the checks do not depend on their order.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/core/backgrounds/background_css.h"
#include "content/core/markup/attribute_text.h"
#include "document/core/document.h"

namespace vlm {
namespace {

TEST(BackgroundCss, RepeatAndPositionCodes) {
  struct Row {
    const char* css;
    int repeat;
    int position;
    bool fixed;
  };
  // A text that names no background still gets the defaults: repeat 0, position 5 (top left), not
  // fixed. Upper and lower case are treated alike here.
  for (const Row& r : {
           Row{"background-position: right bottom", 0, 4, false},  // " right" is tested before " bottom"
           Row{"background: url(a.png) top left", 0, 5, false},
           Row{"background: top left", 0, 3, false},  // the trimmed shorthand: only " left" has its blank
           Row{"background: #fff url(p.png) no-repeat", 1, 5, false},
           Row{"background-repeat: repeat-x", 2, 5, false},
           Row{"BACKGROUND: url(x.png) Repeat-Y fixed bottom right;", 3, 11, true},
           Row{"color: red", 0, 5, false},
           Row{"", 0, 5, false},
       }) {
    EXPECT_EQ(GetCssBackgroundRepeatKind(r.css), r.repeat) << r.css;
    EXPECT_EQ(GetCssBackgroundPositionCode(r.css), r.position) << r.css;
    EXPECT_EQ(IsCssBackgroundFixed(r.css), r.fixed) << r.css;
  }
  EXPECT_EQ(GetCssBackgroundRepeat("background: url(a) repeat-y"), "repeat-y");
  EXPECT_EQ(GetCssBackgroundRepeat("x"), "repeat");
  EXPECT_EQ(GetCssBackgroundPosition("background-position: top right"), "top right");
  EXPECT_EQ(GetCssBackgroundPosition("x"), "top left");

  EXPECT_EQ(BackgroundRepeatKind("repeat-x"), 2);
  EXPECT_EQ(BackgroundRepeatKind("Repeat-X"), 0);  // plain words are compared exactly
  EXPECT_EQ(BackgroundPositionCode("right center"), 14);
  // The second blank keeps this from matching "bottom right", so it gives 0 and not 11.
  EXPECT_EQ(BackgroundPositionCode("bottom  right"), 0);
}

TEST(BackgroundCss, WrittenTexts) {
  struct Row {
    std::string got, expected;
  };
  // The first number of BuildBackgroundPositionCss is negated into a vertical offset: 20 gives
  // -20px, while -3 is held at 0px. Codes 7 and 10 write a word and drop the number, and the
  // unknown code 40 falls back to top. Double quotes become single ones so that the text fits into
  // a double-quoted attribute.
  for (const Row& r : {
           Row{BackgroundUrlCss("back.jpg"), " url(../documents/back.jpg)"},
           Row{BackgroundUrlCss("Back.jpg"), " url(Back.jpg)"},
           Row{BuildBackgroundPositionCss(20, 4), " 100% -20px"},
           Row{BuildBackgroundPositionCss(0, 11), " bottom right"},
           Row{BuildBackgroundPositionCss(0, 40), " top"},
           Row{BuildBackgroundPositionCss(-3, 5), " 0% 0px"},
           Row{BuildBackgroundPositionCss(7, 9), " 50% -7px"},
           Row{BuildBackgroundPositionCss(7, 7), " bottom"},
           Row{BuildBackgroundPositionCss(7, 10), " top"},
           Row{RepeatKindToCss(0), ""},
           Row{RepeatKindToCss(2), " repeat-x"},
           Row{RepeatKindToCss(3), " repeat-y"},
           Row{RepeatKindToCss(1), " no-repeat"},
           Row{StyleAttributeText("background: url(\"a b.png\")"), "background: url('a b.png')"},
       })
    EXPECT_EQ(r.got, r.expected);
  // Repeat kind 1 gives the centred style even with the flag set; for the other kinds here the
  // flag chooses between tiled and tiled with scrolling.
  EXPECT_EQ(EditorBackgroundStyleFor(1, true), richdoc::kBackgroundCentered);
  EXPECT_EQ(EditorBackgroundStyleFor(0, true), richdoc::kBackgroundTiled);
  EXPECT_EQ(EditorBackgroundStyleFor(2, false), richdoc::kBackgroundTiledScrolled);
  EXPECT_EQ(CellBackgroundStyleFor(1), CellBackgroundStyle::Centered);
  EXPECT_EQ(CellBackgroundStyleFor(3), CellBackgroundStyle::Tiled);
}

}  // namespace
}  // namespace vlm
