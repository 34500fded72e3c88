// The text image renderer: widths against the measured text, shadow runs,
// backgrounds and their overrides, unsafe names and oversized canvases.
#include <gtest/gtest.h>

#include "foundation/core/text/numbers/number_text.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/core/text_images/key_lines.h"
#include "imaging/core/text_images/text_drawing.h"
#include "imaging/core/text_images/text_image_renderer.h"
#include "picture_samples.h"

namespace vlm {
namespace {

using testing::Filled;
using testing::TempFolder;

// The base that requests in the first tests build on by appending lines. It has no AUTOWIDTH line,
// so the width follows the text unless a test turns that off, and its IMAGEWIDTH 10 gives way to
// the measured width.
constexpr const char* kPlain =
    "FONTNAME DejaVu Sans\r\nFONTSIZE 12\r\nFONTCOLOR 255\r\nBACKIMAGEON FALSE\r\nBACKCOLOR 16777215\r\n"
    "IMAGEWIDTH 10\r\nIMAGEHEIGHT 30\r\nRECTTOP 0\r\nRECTBOTTOM 30\r\n";

// Counts the pixels that are not the ground colour. Alpha is forced to opaque before comparing, so
// the ground must be an opaque qRgb value; with any other alpha every pixel would count.
int TextPixels(const Picture& picture, QRgb ground) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) count += (picture.pixel(x, y) | 0xFF000000u) != ground ? 1 : 0;
  return count;
}

// Parses a request's settings text, so that the expected widths below are measured with the same
// font and options the renderer was given.
TWebImageIni Settings(const std::string& text) {
  TWebImageIni settings;
  settings.LoadFromText(text);
  return settings;
}

TEST(TextImageRenderer, AutomaticWidthFollowsTheMeasuredText) {
  TempFolder folder;
  TextImageRequest centred{.settings = std::string(kPlain) + "FONTALIGNMENT 2\r\nRECTLEFT 5\r\nRECTRIGHT 10\r\n",
                           .text = "Home page",
                           .outputFile = folder / "centred.png"};
  MakeTextImage(centred);
  // Measured from the request's settings after the run. A measured right edge of 70 gives 71 here,
  // which must be the IMAGEWIDTH written back, while the file is 76 wide because RECTLEFT 5 is
  // added as a margin.
  const int right = MeasureText(Settings(centred.settings), "Home page", true).right() + 1;
  // MakeTextImage changes the request's settings in place, so callers can read the final width
  // from them without opening the picture.
  EXPECT_EQ(GetKeyLineValue(centred.settings, "IMAGEWIDTH"), std::to_string(right));
  EXPECT_EQ(LoadPicture(folder / "centred.png").width(), right + 5) << "the measured right edge and left margin";

  TextImageRequest shadowed{
      .settings =
          std::string(kPlain) + "FONTALIGNMENT 0\r\nRECTLEFT 0\r\nRECTRIGHT 10\r\nSHADOWI TRUE\r\nSHADOWEXTENTI 2\r\n",
      .text = "Home page",
      .outputFile = folder / "left.png"};
  MakeTextImage(shadowed);
  const Picture left = LoadPicture(folder / "left.png");
  // RECTLEFT 0 adds no margin here, so only the effects widen the picture: with a measured right
  // edge of 70 the width is 70 + 1 + 8 = 79.
  EXPECT_EQ(left.width(), MeasureText(Settings(shadowed.settings), "Home page", true).right() + 1 + 8)
      << "shadow 2, anti-aliasing 4 and 2";
  EXPECT_EQ(left.height(), 30);
  // A loose lower bound: it shows that text was drawn on the white ground without tying the test
  // to exact glyph shapes.
  EXPECT_GT(TextPixels(left, qRgb(255, 255, 255)), 30);
}

TEST(TextImageRenderer, ShadowRuns) {
  using Offsets = std::vector<std::pair<int, int>>;
  // The run goes diagonally up to the smaller extent, then fills every row of each further column.
  // For (3, 2) that is {1, 1} and {2, 2}, then column 3 with rows 1 and 2. The last argument set
  // to true leaves just the far corner.
  EXPECT_EQ(ShadowOffsets(3, 1, false), (Offsets{{1, 1}, {2, 1}, {3, 1}}));
  EXPECT_EQ(ShadowOffsets(2, 2, false), (Offsets{{1, 1}, {2, 2}}));
  EXPECT_EQ(ShadowOffsets(3, 2, false), (Offsets{{1, 1}, {2, 2}, {3, 1}, {3, 2}}));
  EXPECT_EQ(ShadowOffsets(3, 2, true), (Offsets{{3, 2}}));
}

TEST(TextImageRenderer, UnicodeTextAndTheCanvasLimit) {
  TempFolder folder;
  TextImageRequest accents{.settings = kPlain, .text = "Café & Über", .outputFile = folder / "accents.png"};
  MakeTextImage(accents);
  EXPECT_GT(TextPixels(LoadPicture(folder / "accents.png"), qRgb(255, 255, 255)), 30);

  TextImageRequest huge{.settings = std::string(kPlain) + "AUTOWIDTH FALSE\r\nIMAGEWIDTH 1000000\r\n",
                        .text = "x",
                        .outputFile = folder / "huge.png"};
  // kPlain already holds IMAGEWIDTH 10 ahead of the appended line, and SetKeyLineValue rewrites
  // the first match. Both lines now say 1000000, so the result does not depend on which one the
  // reader takes.
  huge.settings = SetKeyLineValue(huge.settings, "IMAGEWIDTH", "1000000");
  // The automatic width is off, since the short text would otherwise set the width. The refusal
  // has to come before the output file is created.
  EXPECT_THROW(MakeTextImage(huge), PictureError);
  EXPECT_FALSE(folder.Exists("huge.png"));
}

// Gives each test its own template, user and output folders, with one blue 20 by 24 button picture
// in the template's images folder.
class BackgroundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SavePicture(Filled(20, 24, qRgb(0, 0, 200)), tpl / "images/button.gif", PictureFormat::kGif);
  }
  TextImageRequest Button(const std::string& background, const std::string& output) const {
    // The background is given as a bare file name and looked up under images in the template
    // folder. AUTOWIDTH is not set, so IMAGEWIDTH 60 counts only where a test turns the automatic
    // width off.
    return {.settings = "FONTNAME DejaVu Sans\r\nFONTSIZE 10\r\nBACKIMAGEPATH " + background +
                        "\r\nIMAGEWIDTH 60\r\nIMAGEHEIGHT 24\r\nRECTTOP 0\r\nRECTBOTTOM 24\r\n",
            .text = "Home",
            .templateFolder = tpl.path(),
            .userFolder = user.path(),
            .outputFile = out / output};
  }
  TempFolder tpl, user, out;
};

TEST_F(BackgroundTest, TiledTemplatePictureOrTheUsersOverride) {
  TextImageRequest plain = Button("button.gif", "home.gif");
  MakeTextImage(plain);
  const Picture tiled = LoadPicture(out / "home.gif");
  EXPECT_EQ(tiled.height(), 24);
  // The source is 20 pixels wide, so in a wider picture the last column can be blue only if the
  // background was repeated.
  EXPECT_EQ(tiled.pixel(tiled.width() - 1, 0) | 0xFF000000u, qRgb(0, 0, 200)) << "tiled across the width";

  // The override is found by its name, the background's name with user_ in front, in the user
  // folder's images. It is saved after the first picture was made, so that one still shows the
  // template's blue.
  SavePicture(Filled(20, 24, qRgb(0, 160, 0)), user / "images/user_button.gif", PictureFormat::kGif);
  TextImageRequest own = Button("button.gif", "own.gif");
  MakeTextImage(own);
  EXPECT_EQ(LoadPicture(out / "own.gif").pixel(1, 1) | 0xFF000000u, qRgb(0, 160, 0));
}

TEST_F(BackgroundTest, MissingOrUnsafeBackgroundsWriteNothing) {
  // Each name must make MakeTextImage return quietly without an output file; unlike the oversized
  // canvas, none of them may throw.
  for (const char* name : {"missing.gif", "../button.gif", "/etc/button.gif", "sub/button.gif"}) {
    TextImageRequest request = Button(name, "none.gif");
    MakeTextImage(request);
    EXPECT_FALSE(out.Exists("none.gif")) << name;
  }
  // No blank.png exists in the template folder yet; the call itself has to create it.
  TextImageRequest png = Button("blank.png", "made.png");
  png.pngMode = true;
  MakeTextImage(png);
  EXPECT_TRUE(tpl.Exists("images/blank.png")) << "PngMode creates the blank background";
  const Picture made = LoadPicture(out / "made.png");
  EXPECT_TRUE(made.hasAlpha());
  EXPECT_EQ(qAlpha(made.pixel(0, 0)), 0) << "the blank ground becomes transparent";
}

TEST_F(BackgroundTest, LayeredPathWritesPngWithAlphaAsPng) {
  TextImageRequest layered = Button("button.gif", "layered.png");
  layered.settings += "USE32 TRUE\r\nTextTransparancy 128\r\n";
  MakeTextImage(layered);
  // A PNG file starts with one non-text byte followed by the letters PNG, so this checks the
  // written format and not just the file extension.
  EXPECT_EQ(testing::ReadFileBytes(out / "layered.png").substr(1, 3), "PNG");
  TextImageRequest fixed = Button("button.gif", "fixed.gif");
  fixed.settings += "USE32 TRUE\r\nAUTOWIDTH FALSE\r\nRECTLEFT 0\r\nRECTRIGHT 60\r\nFONTALIGNMENT 2\r\n";
  MakeTextImage(fixed);
  // With the width fixed, centring shows in the rectangle: a text 34 wide in 0 to 60 would start
  // at (60 - 34) / 2 = 13. A missing RECTLEFT reads as 0 and fails as well.
  EXPECT_GT(ParseInt(GetKeyLineValue(fixed.settings, "RECTLEFT"), 0), 0) << "centred: the left edge moves in";
}

}  // namespace
}  // namespace vlm
