/*
 * Checks the colour arithmetic: reading and writing HTML colours, lightening, darkening and
 * mixing, contrast, the three shades derived from one colour, and tinting of bitmap pixels. Most
 * expected values are written as HTML text, so many checks pass through HtmlToColor or ColorToHtml
 * and a fault there shows up in several tests. System colours come from a table shared by the
 * tests, so a test that changes an entry has to put it back.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/core/colours/colour_shades.h"
#include "foundation/core/colours/colour_tint.h"
#include "foundation/core/colours/colours.h"

namespace vlm {
namespace {

TEST(Colours, HtmlToColorReadsLeniently) {
  struct Row {
    const char* text;
    TColor color;
  };
  // A TColor holds red in its lowest byte and blue in its highest, the reverse of the HTML order:
  // "102030" reads as 0x302010, and "1234" has red 0x12 and green 0x34, giving 0x3412.
  const Row rows[] = {
      {"#FF0000", 0x0000FF},
      {"ff0000", 0x0000FF},
      {"\"#00ff00\"", 0x00FF00},
      {"f0c", 0xCC00FF},  // short form: "ff00cc"
      {"None", clNone},
      {"  ", clNone},
      {"", clNone},
      {" #102030\r\n", 0x302010},
      {"12", 0x12},  // too short: only the pairs it has
      {"1234", 0x3412},
      {"1234567", 0x563412},  // too long: the seventh character is dropped
      {"zz1200", 0x12},       // junk read before any digit is skipped
      {"11zz00", 0x11},       // junk after a digit ends the number
      {"#fc", 0xF},           // three characters with "#" still double up
  };
  for (const Row& r : rows) EXPECT_EQ(HtmlToColor(r.text), r.color) << '"' << r.text << '"';
}

TEST(Colours, ColorToHtmlWritesRedGreenBlueUpperCase) {
  EXPECT_EQ(ColorToHtml(0x0000FF), "FF0000");
  EXPECT_EQ(ColorToHtml(RGBToColor(0x12, 0xAB, 0x0C)), "12AB0C");
  EXPECT_EQ(HtmlToColor(ColorToHtml(0xC0FFEE)), 0xC0FFEEu);
  std::uint8_t r, g, b;
  SplitColor(HtmlToColor("123456"), r, g, b);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{0x12, 0x34, 0x56}));
}

TEST(Colours, ShadesContrastAndMixing) {
  // Channels stop at their limits: adding 8 leaves red at FF and lifts the other two to 08, and
  // taking 8 away lowers red to F7 while the zeros stay.
  EXPECT_EQ(ColorToHtml(LightenColor(HtmlToColor("ff0000"), 8)), "FF0808");
  EXPECT_EQ(ColorToHtml(DarkenColor(HtmlToColor("ff0000"), 8)), "F70000");

  // The ratio runs from 1 for equal colours to 21 for black on white, (1 + 0.05) / (0 + 0.05).
  EXPECT_DOUBLE_EQ(ContrastRatio(clBlack, clWhite), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(HtmlToColor("33cc33"), HtmlToColor("33cc33")), 1.0);
  // The text on a colour swatch: whichever of black and white contrasts
  // more, system colours resolved first.
  for (const auto& [swatch, text] : std::vector<std::pair<std::string, TColor>>{{"33cc33", clBlack},
                                                                                {"ff0000", clBlack},
                                                                                {"ffff00", clBlack},
                                                                                {"e0e0e0", clBlack},
                                                                                {"0000ff", clWhite},
                                                                                {"203040", clWhite},
                                                                                {"1b2230", clWhite},
                                                                                {"800080", clWhite}}) {
    EXPECT_EQ(ContrastTextColor(HtmlToColor(swatch)), text) << swatch;
    // The ratios to black and to white multiply to 21, so the better one is at least the square
    // root of 21, about 4.58. The limit of 4.5 therefore holds for any swatch when the right text
    // colour is picked.
    EXPECT_GE(ContrastRatio(HtmlToColor(swatch), text), 4.5) << swatch;
  }
  EXPECT_EQ(ContrastTextColor(clWindowText), clWhite);

  EXPECT_EQ(MixWithWhite(clBlack, 50, 0), HtmlToColor("242424"));
  EXPECT_EQ(MixWithWhite(clNone, 50, 0), HtmlToColor("e2e2e2"));
  // 51 of 255 is a fifth of the way to white: 0x80 goes from 128 to 153 (0x99), 0x00 to 51 (0x33)
  // and 0x40 from 64 to 102 (0x66).
  EXPECT_EQ(ColorToHtml(MixWithWhite(HtmlToColor("800040"), 51, 0)), "993366");
  EXPECT_EQ(ColorToHtml(MixWithWhite(HtmlToColor("010101"), -255, 128)), "808080");  // black retried
}

TEST(Colours, GetColorShades) {
  struct Row {
    int step;
    TColor color;
    const char *first, *second, *third;
  };
  // With step 16, grey 808080 gives one shade 8 lighter, then shades 8 and 16 darker. Near white
  // or near black all three move the same way, by 8, 16 and 32: 080808 becomes 101010, 181818 and
  // 282828. Black and clNone have fixed results of their own.
  const Row rows[] = {
      {16, clBlack, "000000", "242424", "454545"},
      {16, clNone, "ffffff", "f5f5f5", "e2e2e2"},
      {16, HtmlToColor("fff8f0"), "F7F0E8", "EFE8E0", "DFD8D0"},  // lightening saturates
      {16, HtmlToColor("808080"), "888888", "787878", "707070"},
      {16, HtmlToColor("080808"), "101010", "181818", "282828"},  // darkening reaches black
      {5, HtmlToColor("808080"), "828282", "7E7E7E", "7B7B7B"},   // half of 5 rounds to even
  };
  for (const Row& r : rows) {
    std::string first, second, third;
    GetColorShades(r.step, r.color, first, second, third);
    EXPECT_EQ(first + " " + second + " " + third, std::string(r.first) + " " + r.second + " " + r.third)
        << ColorToHtml(r.color);
  }
}

TEST(Colours, SystemColorsResolveThroughTheTable) {
  EXPECT_EQ(ResolveColor(clBtnFace), 0xF0F0F0u);
  EXPECT_EQ(ResolveColor(0x123456), 0x123456u);
  // LightenColor has to look the system colour up before adding: 0x20 + 16 is 0x30 in each
  // channel.
  SetSystemColor(clBtnFace, 0x202020);
  EXPECT_EQ(ColorToHtml(LightenColor(clBtnFace, 16)), "303030");
  // The table outlives this test. The check above is an EXPECT, so this line is reached even when
  // it fails.
  SetSystemColor(clBtnFace, 0xF0F0F0);
}

// Turns blue, green, red bytes into red, green, blue numbers. Fewer than three bytes left at the
// end are ignored.
std::vector<int> Rgb(const std::vector<std::uint8_t>& bgr) {
  std::vector<int> rgb;
  for (size_t i = 0; i + 2 < bgr.size(); i += 3) rgb.insert(rgb.end(), {bgr[i + 2], bgr[i + 1], bgr[i]});
  return rgb;
}

TEST(Colours, ColorizeBitmapTintsByLuma) {
  // 2 x 2 pixels (blue, green, red), rows padded to 8 bytes.
  const std::vector<std::uint8_t> source = {
      255, 255, 255, 0,   0,   0,   0xEE, 0xEE,  // white, black, padding
      0,   0,   255, 128, 128, 128, 0xEE, 0xEE,  // red, grey 128, padding
  };
  std::vector<std::uint8_t> tinted = source;
  ColorizeBitmap(tinted.data(), 2, 2, 8, 82, 152);
  // Two pixels fill 6 bytes but rows start 8 bytes apart, so the slices begin at 0 and 8 and leave
  // the padding out.
  EXPECT_EQ(Rgb({tinted.begin(), tinted.begin() + 6}), (std::vector<int>{255, 253, 174, 34, 0, 0}));
  EXPECT_EQ(Rgb({tinted.begin() + 8, tinted.begin() + 14}), (std::vector<int>{110, 74, 0, 162, 126, 47}));
  EXPECT_EQ(tinted[6], 0xEE);  // padding untouched
  EXPECT_EQ(tinted[15], 0xEE);

  std::vector<std::uint8_t> red = {0, 0, 255};
  ColorizeBitmap(red.data(), 1, 1, 3, 128, 128);
  // Pure red comes out almost grey, close to its luma of 0.299 * 255 = 76.
  EXPECT_EQ(Rgb(red), (std::vector<int>{77, 75, 77}));

  std::vector<std::uint8_t> untouched = source;
  // Zero width, zero height and a null pointer must each return without touching memory.
  ColorizeBitmap(untouched.data(), 0, 2, 8, 82, 152);
  ColorizeBitmap(untouched.data(), 2, 0, 8, 82, 152);
  ColorizeBitmap(nullptr, 2, 2, 8, 82, 152);
  EXPECT_EQ(untouched, source);
}

}  // namespace
}  // namespace vlm
