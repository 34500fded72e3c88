/*
 * Checks how CSS background text is read into a TCssBgStyle and how such a style is written back
 * as text, for plain backgrounds, hover states and gradients. Styles are flattened to strings so
 * that one comparison covers several fields and a failure shows them together. The gradient test
 * goes both ways: it compares built text character by character, then parses built text and
 * expects the same type and stops. The last test takes colours from stylesheet text and from a
 * template folder, where the caller's own colour is the answer if no rule supplies one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/css/css_background_build.h"
#include "foundation/core/css/css_background_parse.h"
#include "foundation/core/css/css_template_colours.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

// Lists the six plain fields in a fixed order, opacity last. Hover fields and gradient stops are
// not in it, so the tests that need those compare them separately.
std::vector<std::string> Fields(const TCssBgStyle& b) {
  return {b.Color, b.Image, b.Repeat, b.Attachment, b.Position, std::to_string(b.Alpha)};
}

// Writes a stop as colour/opacity@position, so red at half opacity at the start reads
// "ff0000/50@0". A stop without a colour still shows the rest, as in "/100@45".
std::string Stop(const TCssGradientStep& s) {
  return s.Color + "/" + std::to_string(s.Alpha) + "@" + std::to_string(s.Position);
}

TEST(CssBackground, Parse) {
  struct Row {
    const char* css;
    // When true, parts the text does not name stay empty: url(a.png) alone then gives no repeat,
    // while with false an image without one reports "repeat".
    bool noDefaults;
    std::vector<std::string> expected;
  };
  // The rows also fix how values are normalised. "right top" comes back as "top right", keywords
  // come back in lower case, and colour names and rgba() come back as six capital hex digits. An
  // opacity of 0.3 is stored as the percentage 30.
  for (const Row& r : {
           Row{"background: #ff0000 url(images/a.png) no-repeat right top",
               false,
               {"ff0000", "images/a.png", "no-repeat", "", "top right", "100"}},
           Row{"background: url(a.png) 10px 20px", false, {"", "a.png", "repeat", "", "10px 20px", "100"}},
           Row{"background: url(a.png)", true, {"", "a.png", "", "", "", "100"}},
           Row{"background-color: white", false, {"FFFFFF", "", "", "", "", "100"}},
           Row{"background-color: rgba(0,0,255,0.3)", false, {"0000FF", "", "repeat", "", "", "30"}},
           Row{"background: url(images/bg.png) no-repeat top left fixed",
               false,
               {"", "images/bg.png", "no-repeat", "fixed", "top left", "100"}},
           Row{"background: BLACK URL(x.gif) Repeat-X Scroll center",
               false,
               {"000000", "x.gif", "repeat-x", "scroll", "center", "100"}},
           // Written "scroll" is not taken for a position where it is not reported.
           Row{"background: url(x.gif) scroll", true, {"", "x.gif", "", "", "", "100"}},
           Row{"background-image: url(b.png); background-repeat: repeat-y; background-attachment: fixed;"
               " background-position: 5px 6px",
               false,
               {"", "b.png", "repeat-y", "fixed", "5px 6px", "100"}},
       }) {
    TCssBgStyle bg;
    EXPECT_TRUE(ParseCssBackground(r.css, bg, r.noDefaults)) << r.css;
    EXPECT_EQ(Fields(bg), r.expected) << r.css;
  }
  // Text without a background makes the parser return false. The outer stops then read as opaque
  // white at 0 and opaque black at 100.
  TCssBgStyle bg;
  EXPECT_FALSE(ParseCssBackground("color: red", bg, false));
  EXPECT_EQ(Stop(bg.Step1) + " " + Stop(bg.Step4), "ffffff/100@0 000000/100@100");

  // One style serves all three hover calls on purpose: the second text has no position, so the
  // expected empty HoverPosition shows that "0 -20px" from the first call is cleared and not
  // carried over.
  TCssBgStyle hover;
  ParseCssBackgroundColorPos("background: #00ff00; background-position: 0 -20px", hover);
  EXPECT_EQ(hover.HoverColor + "|" + hover.HoverPosition + "|" + std::to_string(hover.HoverAlpha),
            "00ff00|0 -20px|100");
  ParseCssBackgroundColorPos("background: rgba(1,2,3,0.4)", hover);
  EXPECT_EQ(hover.HoverColor + "|" + hover.HoverPosition + "|" + std::to_string(hover.HoverAlpha), "010203||40");
  ParseCssBackgroundColorPos("background: white", hover);
  EXPECT_EQ(hover.HoverColor, "FFFFFF");
}

TEST(CssBackground, Build) {
  struct Row {
    std::string got, expected;
  };
  // Without an image, the final flag decides about repeat and position: true writes them as
  // longhands, false drops them and leaves just the colour. A colour may come with or without "#"
  // and an image with or without url(). Origin and size follow as declarations of their own, and a
  // style with nothing to show gives an empty string even when it is asked to be fixed.
  for (const Row& r : {
           Row{BuildCssBackground("ff0000", "a.png", "no-repeat", "center", "", "", 100, true, false),
               "background: #ff0000 url(a.png) no-repeat fixed center;"},
           Row{BuildCssBackground("none", "", "repeat", "top", "", "cover", 100, false, true),
               "background-repeat: repeat;background-position: top;background-size:cover;"},
           Row{BuildCssBackground("ff0000", "", "repeat", "top", "", "", 100, false, false), "background: #ff0000;"},
           Row{BuildCssBackground("#ff0000", "url(b.png)", "", "", "border-box", "", 50, false, false),
               "background: rgba(255,0,0,0.50) url(b.png);background-origin:border-box;"},
           Row{BuildCssBackground("", "", "", "", "", "", 100, true, true), ""},
       })
    EXPECT_EQ(r.got, r.expected);

  // The result is a bare value without a property name. A colour that brings its own "#" gets a
  // blank in front, one without gets the "#" and no blank, and below 100 percent the value turns
  // into rgba().
  TCssBgStyle bg;
  bg.Color = "#abc";
  EXPECT_EQ(BuildCssBackgroundColor(bg), " #abc");
  bg.Color = "abc";
  EXPECT_EQ(BuildCssBackgroundColor(bg), "#abc");
  bg.Alpha = 20;
  bg.Color = "0000ff";
  EXPECT_EQ(BuildCssBackgroundColor(bg), "rgba(0,0,255,0.20)");
  EXPECT_EQ(BuildCssBackgroundColor(TCssBgStyle{}), "");

  // With no gradient type set, the gradient builder writes an ordinary background. "default" as
  // attachment is left out, "fixed" goes between repeat and position, and once the image is
  // cleared the remaining parts become longhands.
  TCssBgStyle plain;
  plain.Image = "p.png";
  plain.Repeat = "repeat-x";
  plain.Attachment = "default";
  plain.Position = "top";
  EXPECT_EQ(BuildCssGradient(plain, true), "background: url(p.png) repeat-x top;");
  plain.Attachment = "fixed";
  EXPECT_EQ(BuildCssGradient(plain, true), "background: url(p.png) repeat-x fixed top;");
  plain.Image.clear();
  EXPECT_EQ(BuildCssGradient(plain, true),
            "background-repeat: repeat-x;background-attachment: fixed;background-position: top;");
  // Passing false as second argument makes the builder use the hover fields; an empty style gives
  // an empty string either way.
  TCssBgStyle hoverOnly;
  hoverOnly.HoverColor = "00ff00";
  EXPECT_EQ(BuildCssGradient(hoverOnly, false), "background: #00ff00;");
  hoverOnly.HoverAlpha = 10;
  hoverOnly.HoverPosition = "0 -20px";
  EXPECT_EQ(BuildCssGradient(hoverOnly, false), "background: rgba(0,255,0,0.10);background-position: 0 -20px;");
  EXPECT_EQ(BuildCssGradient(TCssBgStyle{}, false), "");
  EXPECT_EQ(BuildCssGradient(TCssBgStyle{}, true), "");
}

// Puts the list into the four numbered stops. The indexes are not checked, so the caller must pass
// at least four steps.
TCssBgStyle Gradient(const std::string& type, std::vector<TCssGradientStep> steps) {
  TCssBgStyle bg;
  bg.GradientType = type;
  bg.Step1 = steps[0];
  bg.Step2 = steps[1];
  bg.Step3 = steps[2];
  bg.Step4 = steps[3];
  return bg;
}

TEST(CssBackground, Gradients) {
  // An empty colour marks an unused middle stop: the builder skips it, and its 45 or 55 is just
  // the resting position that the parser also reports for a missing stop.
  const TCssGradientStep none2{"", 100, 45}, none3{"", 100, 55};
  EXPECT_EQ(BuildCssGradient(Gradient("vertical", {{"ffffff", 100, 0}, none2, none3, {"000000", 100, 100}}), true),
            "background: #ffffff;background: -webkit-linear-gradient(top,#ffffff 0%,#000000 100%);"
            "background: linear-gradient(to bottom,#ffffff 0%,#000000 100%);");
  // Two stops at 80 and 20: the stop at 20 comes first.
  EXPECT_EQ(BuildCssGradient(Gradient("horizontal", {{"aaaaaa", 100, 80}, none2, none3, {"bbbbbb", 100, 20}}), true),
            "background: #bbbbbb;background: -webkit-linear-gradient(left,#bbbbbb 20%,#aaaaaa 80%);"
            "background: linear-gradient(to right,#bbbbbb 20%,#aaaaaa 80%);");
  // Four stops at 0, 70, 30, 100 are listed as 0, 30, 70, 100.
  EXPECT_EQ(
      BuildCssGradient(Gradient("diagonal(-45)",
                                {{"000000", 100, 0}, {"111111", 100, 70}, {"222222", 100, 30}, {"333333", 100, 100}}),
                       true),
      "background: #000000;background: -webkit-linear-gradient(-45deg,#000000 0%,#222222 30%,#111111 70%,"
      "#333333 100%);background: linear-gradient(135deg,#000000 0%,#222222 30%,#111111 70%,#333333 100%);");
  // One stop below full opacity switches the whole gradient to rgba(), so the opaque blue is
  // written as rgba(0,0,255,1.00). The plain colour in front, for browsers without gradients, is
  // the first stop in the same notation.
  EXPECT_EQ(BuildCssGradient(Gradient("radial", {{"ff0000", 50, 0}, none2, none3, {"0000ff", 100, 100}}), true),
            "background: rgba(255,0,0,0.50);background: -webkit-radial-gradient(center, ellipse cover,"
            "rgba(255,0,0,0.50) 0%,rgba(0,0,255,1.00) 100%);background: radial-gradient(ellipse at center,"
            "rgba(255,0,0,0.50) 0%,rgba(0,0,255,1.00) 100%);");
  // An unknown type gives no text at all, not even the plain colour.
  EXPECT_EQ(BuildCssGradient(Gradient("sideways", {{"ff0000", 100, 0}, none2, none3, {"0000ff", 100, 100}}), true), "");

  // Each kind reads back as it was written, stops included.
  struct Row {
    const char* type;
    // Positions must rise from stop to stop, because the builder sorts them and a row listed out
    // of order would read back differently.
    std::vector<TCssGradientStep> steps;
    // The radial row uses capitals since its colours travel through rgba(), which the parser turns
    // into capital hex digits; the other rows keep their digits as written.
    std::string stops;
  };
  for (const Row& r : {
           Row{"vertical",
               {{"ffffff", 100, 0}, none2, none3, {"000000", 100, 100}},
               "ffffff/100@0 /100@45 /100@55 000000/100@100"},
           Row{"horizontal",
               {{"123456", 100, 10}, none2, none3, {"654321", 100, 90}},
               "123456/100@10 /100@45 /100@55 654321/100@90"},
           Row{"diagonal(45)",
               {{"aa0000", 100, 0}, {"00aa00", 100, 30}, {"0000aa", 100, 60}, {"aaaaaa", 100, 100}},
               "aa0000/100@0 00aa00/100@30 0000aa/100@60 aaaaaa/100@100"},
           Row{"diagonal(-45)",
               {{"aa0000", 100, 0}, none2, none3, {"aaaaaa", 100, 100}},
               "aa0000/100@0 /100@45 /100@55 aaaaaa/100@100"},
           Row{"radial",
               {{"FF0000", 50, 0}, none2, none3, {"0000FF", 25, 100}},
               "FF0000/50@0 /100@45 /100@55 0000FF/25@100"},
       }) {
    // The built text holds a plain colour, a -webkit- form and the standard form, so the parser
    // has to recover the type from all three together. For diagonal(-45) the standard angle is 90
    // - (-45) = 135 degrees, yet the type must come back as -45.
    const std::string css = BuildCssGradient(Gradient(r.type, r.steps), true);
    TCssBgStyle back;
    EXPECT_TRUE(ParseCssBackground(css, back, false)) << css;
    EXPECT_EQ(back.GradientType, r.type) << css;
    EXPECT_EQ(Stop(back.Step1) + " " + Stop(back.Step2) + " " + Stop(back.Step3) + " " + Stop(back.Step4), r.stops)
        << css;
  }
}

TEST(CssBackground, TemplateColours) {
  // Four quoted colours come back in a fixed order, each with its own default. The second call
  // replaces just the second and the fourth, so a class the text lacks does not shift the others.
  EXPECT_EQ(GetChartColorsFromCss(""), "\"ff0000\",\"ff0000\",\"cccccc\",\"000000\"");
  EXPECT_EQ(GetChartColorsFromCss(".a_chart_color2{background: #00ff00;}\r\n.a_chart_label{color:#0000ff}"),
            "\"ff0000\",\"00ff00\",\"cccccc\",\"0000ff\"");

  // The order matters here: the first lookup runs before the stylesheet exists and must give back
  // the passed colour. Once it is written, "#main" matches "#MAIN" regardless of case, and
  // "#side", which has no rule, falls back to the passed black.
  testing::TempFolder project;
  EXPECT_EQ(GetTemplateCssBackgroundColor(project.path(), "#main", clWhite), clWhite);
  project.Write("template/styles.css", "body{color:red}\r\n#MAIN{background:#102030 url(x.png)}");
  EXPECT_EQ(GetTemplateCssBackgroundColor(project.path(), "#main", clWhite), RGBToColor(0x10, 0x20, 0x30));
  EXPECT_EQ(GetTemplateCssBackgroundColor(project.path(), "#side", clBlack), clBlack);
  // Only the selector's own rule counts, not one of its descendants or a longer name.
  project.Write("template/styles.css",
                ".megamenu li{background:#ffffff}\r\n.megamenu2{background:#000000}\r\n"
                "/* drop-down */ .menu, .megamenu {position:absolute;background:#336699;}");
  // The match is the third rule, where the selector comes second in a comma list behind a comment;
  // its #336699 gives the bytes 0x33, 0x66 and 0x99.
  EXPECT_EQ(GetTemplateCssBackgroundColor(project.path(), ".megamenu", clWhite), RGBToColor(0x33, 0x66, 0x99));
}

}  // namespace
}  // namespace vlm
