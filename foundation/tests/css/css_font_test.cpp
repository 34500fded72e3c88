/*
 * Checks the CSS font reader and writer against tables of literal text. The reader fills a
 * TCssFontStyle record, which is flattened to a list of strings so that one comparison covers the
 * whole record. The writer takes loose values and returns text that is compared as it stands.
 * Last, the writer's output goes through the reader and must give the same values back. Rows share
 * no state, so they can be added or reordered freely.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/css/css_font_build.h"
#include "foundation/core/css/css_font_parse.h"

namespace vlm {
namespace {

// The order here is the key to every expected list below: style, variant, weight, decoration,
// size, line height, family, colour, alpha. Changing it means rewriting all the rows.
std::vector<std::string> Fields(const TCssFontStyle& f) {
  return {f.FontStyle,  f.Variant, f.Weight, f.Decoration,           f.Size,
          f.LineHeight, f.Family,  f.Color,  std::to_string(f.Alpha)};
}

TEST(CssFont, Parse) {
  struct Row {
    const char* css;
    // With true, 12px/20px is stored as 12 and 20; with false, 14px keeps its unit. Other units
    // such as em stay either way.
    bool dropPx;
    // The reader's return value. A bare "color: red" counts as found although the record keeps its
    // defaults; "top: 0" does not.
    bool found;
    std::vector<std::string> expected;
  };
  for (const Row& r : {
           Row{"font: italic bold 12px/20px Arial, sans-serif",
               true,
               true,
               {"italic", "", "bold", "", "12", "20", "arial, sans-serif", "", "100"}},
           Row{"font-size: 1.2em; color: #FF0000 !important",
               false,
               true,
               {"", "", "", "", "1.2em", "", "", "ff0000", "100"}},
           Row{"font: 700 14px verdana", false, true, {"", "", "700", "", "14px", "", "verdana", "", "100"}},
           Row{"color: red", false, true, {"", "", "", "", "", "", "", "", "100"}},
           Row{"background-color: #fff; border-color: #00f", false, true, {"", "", "", "", "", "", "", "00f", "100"}},
           Row{"font-family: \"Times New Roman\"; font-weight: 600; font-variant: small-caps; "
               "text-decoration: underline; line-height: 18px; font-style: italic; color: rgba(0,0,255,0.5)",
               true,
               true,
               {"italic", "small-caps", "600", "underline", "", "18", "'times new roman'", "0000FF", "50"}},
           Row{"font: normal small-caps 1.5em/2 Georgia",
               false,
               true,
               {"", "small-caps", "", "", "1.5em", "2", "georgia", "", "100"}},
           // "%" and "pt" are sizes, not weights to be dropped.
           Row{"font: 100% Arial", false, true, {"", "", "", "", "100%", "", "arial", "", "100"}},
           Row{"filter: alpha(opacity=50); color: #111111; filter:x",
               false,
               true,
               {"", "", "", "", "", "", "", "111111", "100"}},
           Row{"top: 0", false, false, {"", "", "", "", "", "", "", "", "100"}},
       }) {
    // A fresh record per row, so a field the text does not mention shows its default: empty text,
    // or 100 for alpha.
    TCssFontStyle font;
    EXPECT_EQ(ParseCssFont(r.css, font, r.dropPx), r.found) << r.css;
    EXPECT_EQ(Fields(font), r.expected) << r.css;
  }
  // Family names that are not ASCII keep their bytes.
  TCssFontStyle font;
  // The rows above turn Arial into arial; here the only capitals are the two non-ASCII letters,
  // which must not change.
  ParseCssFont("font-family: Ærial Ünicode", font, false);
  EXPECT_EQ(font.Family, "Ærial Ünicode");
}

TEST(CssFont, Build) {
  struct Row {
    std::string got, expected;
  };
  for (const Row& r : {
           // The two flags after alpha choose the font shorthand and em sizes; the base size and
           // letter spacing follow. Example: size 26 with base 13 gives 2.000em, and colour ff0000
           // with alpha 50 gives rgba(255,0,0,0.50).
           Row{BuildFontCss("", "", "bold", "14", "", "Arial", "333333", 100, true, false, 13, 0),
               "font: bold 14px Arial;color:#333333;"},
           Row{BuildFontCss("normal", "normal", "normal", "14", "20", "Arial", "", 100, true, false, 13, 0),
               "font: 14px/20px Arial;"},
           Row{BuildFontCss("italic", "", "", "26", "", "", "ff0000", 50, false, true, 13, 2),
               "font-style:italic;font-size:2.000em;color:rgba(255,0,0,0.50);letter-spacing:2px;"},
           Row{BuildFontCss("", "", "", "0", "0", "", "", 100, false, false, 13, 0), "line-height:0px;"},
           Row{BuildFontCss("", "", "", "0", "", "", "", 100, false, true, 13, 0), ""},
           Row{BuildFontCss("italic", "small-caps", "bold", "26", "13", "Georgia", "#abc", 100, true, true, 13, 0),
               "font: italic small-caps bold 2.000em/1.000em Georgia;color:#abc;"},
           Row{BuildFontCss("", "", "", "1.2em", "", "x", "none", 100, true, true, 13, -1),
               "font: 1.2em x;letter-spacing:-1px;"},
           // No base size: pixels, as without ems.
           Row{BuildFontCss("", "", "", "26", "", "", "", 100, false, true, 0, 0), "font-size:26px;"},
           Row{BuildFontCss("", "", "", "26", "", "Arial", "", 100, true, true, -3, 0), "font: 26px Arial;"},
           Row{BuildFontCss("", "", "", "", "", "", "", 100, true, false, 13, 0), ""},
       })
    EXPECT_EQ(r.got, r.expected);

  // Written, then read back.
  TCssFontStyle back;
  // Alpha 40 makes the writer use rgba(), and the reader turns that back into hex with capitals,
  // hence 00FF00 for the 00ff00 passed in.
  ParseCssFont(BuildFontCss("italic", "", "bold", "14", "20", "Arial", "00ff00", 40, true, false, 13, 0), back, true);
  EXPECT_EQ(Fields(back), (std::vector<std::string>{"italic", "", "bold", "", "14", "20", "arial", "00FF00", "40"}));
}

}  // namespace
}  // namespace vlm
