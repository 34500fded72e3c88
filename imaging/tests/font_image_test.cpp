// Font images: line counting, vertical text and the transparent layer.
#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/core/files/paths/program_folder.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/core/text_images/font_images.h"
#include "imaging/core/text_images/text_drawing.h"
#include "picture_samples.h"

namespace vlm {
namespace {

using testing::TempFolder;

// Renders texts to image files in a temporary folder and checks the sizes and pixels of what comes
// back. The fixture points the program folder at a second temporary folder holding a small
// site.ini, so the tests don't depend on an installed program. Each test builds a request, changes
// its options, calls MakeFontImage and loads the written files.
class FontImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The variable changes before the reset, here and in TearDown, so a lookup after the reset
    // meets the new value.
    setenv("VELLOMAR_HOME", home.path().c_str(), 1);
    ResetProgramFolder();
    home.Write("webtemplates/___shared/site.ini",
               "[SIMPLEBITMAP]\r\nBACKIMAGEON FALSE\r\nIMAGEWIDTH 10\r\nIMAGEHEIGHT 10\r\nRECTRIGHT 10\r\n[END]\r\n");
  }
  void TearDown() override {
    unsetenv("VELLOMAR_HOME");
    ResetProgramFolder();
  }
  FontImageRequest Request(const std::string& text, const std::string& name) const {
    return {.text = text, .outputFile = out / name, .font = {"DejaVu Sans", 14, RGBToColor(0, 0, 255)}};
  }
  // Measures one line in the given font, so expectations follow the fonts of the machine. The font
  // is set after LoadFromText, which would otherwise replace it with the loaded settings.
  static int LineHeight(const TextImageFont& font) {
    TWebImageIni settings;
    settings.LoadFromText("");
    settings.font = font;
    return MeasureText(settings, "A", true).height();
  }
  TempFolder home, out;
};

TEST_F(FontImageTest, EveryKindOfLineBreakCountsOnce) {
  FontImageRequest request = Request("One\r\nTwo\nThree", "lines.gif");
  request.orientation = 1;  // turned, the image is as wide as the block of lines
  MakeFontImage(request);
  const int th = LineHeight(request.font);
  // With a line height of 20 this is 72; counting "\r\n" as two breaks would give 92.
  EXPECT_EQ(LoadPicture(out / "lines.gif").width(), 3 * th + 2 * 6);
}

TEST_F(FontImageTest, VerticalTextIsTallerThanWide) {
  FontImageRequest request = Request("Vertical text", "up.gif");
  request.orientation = 1;
  MakeFontImage(request);
  const Picture up = LoadPicture(out / "up.gif");
  EXPECT_GT(up.height(), up.width());
}

TEST_F(FontImageTest, TransparentLayerBesideTheImage) {
  FontImageRequest request = Request("Clear", "clear.gif");
  request.transparent = true;
  request.shadow = true;
  request.reflection = true;
  MakeFontImage(request);
  const Picture layer = LoadPicture(out / "clear.png");
  ASSERT_TRUE(layer.hasAlpha());
  EXPECT_EQ(qAlpha(layer.pixel(0, 0)), 0);
  // Counts fully opaque pixels of the exact font colour, so blended edges and the shadow don't add
  // to it.
  int blue = 0;
  for (int y = 0; y < layer.height(); ++y)
    for (int x = 0; x < layer.width(); ++x) blue += layer.pixel(x, y) == qRgba(0, 0, 255, 255) ? 1 : 0;
  EXPECT_GT(blue, 10) << "the letters in the font colour";
  EXPECT_GT(layer.height(), LoadPicture(out / "clear.gif").height()) << "grown by the reflection";
}

}  // namespace
}  // namespace vlm
