// Every reader takes any text and every writer any record: no exception, and
// the defaults where the text names nothing the reader knows.
#include <gtest/gtest.h>

#include <string>

#include "foundation/core/css/css_background_build.h"
#include "foundation/core/css/css_background_parse.h"
#include "foundation/core/css/css_box_build.h"
#include "foundation/core/css/css_box_parse.h"
#include "foundation/core/css/css_colour.h"
#include "foundation/core/css/css_declarations.h"
#include "foundation/core/css/css_effects_build.h"
#include "foundation/core/css/css_effects_parse.h"
#include "foundation/core/css/css_font_build.h"
#include "foundation/core/css/css_font_parse.h"
#include "foundation/core/css/css_record_utils.h"
#include "foundation/core/css/css_template_colours.h"

namespace vlm {
namespace {

// Well-formed rules repeated until the text reaches 1,048,576 bytes, so it overshoots by less than
// one chunk. The unclosed gradient and rgba( come last, so a reader meets the broken part only
// after all the valid text.
std::string Megabyte() {
  const std::string chunk =
      "a{background: url(p.png) no-repeat;filter: alpha(opacity=5);transition: opacity 1s ease 0s 50;"
      "margin-left:1px;border-left:1px solid #fff;color:rgba(1,2,3,0.5);font: bold 12px x;}\r\n";
  std::string text;
  while (text.size() < 1024 * 1024) text += chunk;
  return text + "background: -webkit-linear-gradient(top,#fff 0%,rgba(0,0,0,";
}

// Runs every reader over Css; true when none of them found anything.
bool RunAllReaders(const std::string& css) {
  // The |= operator does not short-circuit, so every reader still runs after an earlier one has
  // found something.
  bool any = false;
  // All records start with their defaults, and those defaults are what the checks at the end
  // compare with.
  TCssMarginStyle margin;
  TCssPaddingStyle padding;
  TCssBorderStyle border;
  TCssBorderradiusStyle radius;
  TCssTextShadowStyle text;
  TCssBoxShadowStyle box;
  TCssTransition transition;
  TCssTransform transform;
  TCssFontStyle font;
  TCssBgStyle bg;
  any |= ParseCssMargin(css, margin, true);
  any |= ParseCssPadding(css, padding, true);
  any |= ParseCssBorder(css, border);
  // Fills the same border record as the call before it. Its result is not part of the found flag,
  // but the left width it may set is checked below.
  ParseCssBorderSideValues(css, border);
  any |= ParseCssBorderRadius(css, radius);
  any |= ParseCssTextShadow(css, text);
  any |= ParseCssBoxShadow(css, box);
  any |= ParseCssTransition(css, transition);
  any |= ParseCssTransform(css, transform);
  any |= ParseCssFont(css, font, true);
  any |= ParseCssBackground(css, bg, false);
  // Works on the background record that ParseCssBackground has just handled, so both must leave
  // the defaults alone when the text names nothing.
  ParseCssBackgroundColorPos(css, bg);
  int alpha = 100;
  std::string colour;
  ParseCssColor(css, alpha, colour);
  std::string hover;
  SplitCssTransitions(css, hover);
  // The editing functions change their argument in place, so they get a copy; the calls after them
  // still need the original text. The second edit runs on the output of the first.
  std::string edited = css;
  SetCssDeclaration("color", "red", true, edited);
  ReplaceCssBoxShorthand("margin", "1|2|3|4", "", edited);
  ApplyFontDeclarations(css, css, "ff0000");
  FindCssDeclaration(css, "height");
  RemoveCssDeclarations("margin", css);
  GetChartColorsFromCss(css);
  // The defaults are promised only when no reader reported a find, so text such as "margin:" skips
  // these checks.
  if (!any) {
    // Joined strings are empty only if every part is empty, so one comparison covers all the
    // fields.
    EXPECT_EQ(margin.All + margin.Left + padding.All + border.Width + border.LeftWidth + radius.All + text.HOffset +
                  box.HOffset + font.Family + font.Color + bg.Color + bg.Image + bg.Repeat + bg.GradientType,
              "");
    // The default duration is 2, not 0, so an untouched transition is not an all-zero record.
    EXPECT_EQ(transition.Duration, 2);
    EXPECT_EQ(transform.Rotate + transform.SkewX, 0);
    // Four alphas at their default of 100 add up to 400.
    EXPECT_EQ(bg.Alpha + font.Alpha + border.AlphaAll + text.Alpha, 400);
  }
  return !any;
}

TEST(CssHostileInput, ReadersNeverFail) {
  struct Row {
    // A std::string, not a char pointer, because one row holds a NUL: given the length 10, it
    // keeps all ten bytes instead of ending after "nul".
    std::string css;
    // True when no reader may report a find. A property name with a colon is enough for a find,
    // even without a value: "margin:" is false here, while a lone "url(" is true.
    bool namesNothing;
  };
  for (const Row& r : {
           Row{"", true},
           Row{"no colon or semicolon at all", true},
           Row{std::string("nul\0inside", 10), true},
           Row{"\xff\xfe\x80 \xc3\xa9t\xc3\xa9 \xe2\x82\xac", true},
           Row{"rgba(", true},
           Row{"url(", true},
           Row{"{{{}}}:;:;", true},
           Row{"color: rgba(1,2", false},
           Row{"background: url(", false},
           Row{"background: rgba(", false},
           Row{"background: -webkit-linear-gradient(", false},
           Row{"-gradient(rgba(rgba(", false},
           Row{"margin:", false},
           Row{"font:", false},
           Row{"border:", false},
           Row{"transition:", false},
           Row{"transform: rotate( scale( skewx(", false},
           Row{"text-shadow: ; box-shadow: inset", false},
           Row{"border-radius: / / /", false},
           Row{"font: bold/ / ;font-size:px", false},
           Row{"margin: 99999999999999999999px; transform: scale(1e999) rotate(99999999999deg)", false},
           Row{Megabyte(), false},
       }) {
    // The throw check wraps the comparison, so an exception fails this row and the loop goes on to
    // the next. The label is cut to 60 bytes to keep the megabyte row out of the output.
    EXPECT_NO_THROW(EXPECT_EQ(RunAllReaders(r.css), r.namesNothing) << r.css.substr(0, 60));
  }
}

TEST(CssHostileInput, EmptyRecordsWriteNothing) {
  const TCssBorderStyle border;
  // Empty here also means neutral numbers: alpha 100, zero angles, zero scale and zero durations.
  // Each writer must return no text at all, not a property name without a value, whichever way its
  // flags are set.
  for (const std::string& css :
       {CssMarginStyleToCss({}), CssPaddingStyleToCss({}), BuildCssBorder(border, false, false),
        BuildCssBorder(border, true, true), BuildCssBorderShorthand(border, false),
        BuildCssBorderRadius("", "", "", "", "", "", "", "", "", ""), BuildCssTextShadow({}), BuildCssBoxShadow({}),
        BuildCssTransition("", 0, "", 0, ""), BuildCssTransform(0, 0, 0, 0),
        BuildFontCss("", "", "", "", "", "", "", 100, true, true, 13, 0),
        BuildFontCss("", "", "", "", "", "", "", 100, false, false, 0, 0),
        BuildCssBackground("", "", "", "", "", "", 100, false, true), BuildCssGradient({}, true),
        BuildCssGradient({}, false), BuildCssBackgroundColor({})})
    EXPECT_EQ(css, "");
}

}  // namespace
}  // namespace vlm
