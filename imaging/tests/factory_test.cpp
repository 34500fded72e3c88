// Pictures scaled into files, watermarks, reflections and placed logos.
#include <gtest/gtest.h>

#include "foundation/core/files/writing/file_ops.h"
#include "imaging/core/factory/scale_to_file.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/core/pictures/placement.h"
#include "imaging/core/pictures/png_reflection.h"
#include "imaging/core/pictures/watermark.h"
#include "picture_samples.h"

namespace vlm {
namespace {

using testing::Filled;
using testing::TempFolder;

TEST(Factory, ImageTypeFromExt) {
  struct Row {
    const char* ext;
    int type;
  };
  // The function expects the extension alone, with its dot and in either case. A whole file name
  // such as a.png matches nothing and gets 0, the same answer as .jpg and the empty text.
  for (const Row& r : {Row{".gif", 1}, Row{".PNG", 2}, Row{".jpg", 0}, Row{"a.png", 0}, Row{"", 0}})
    EXPECT_EQ(ImageTypeFromExt(r.ext), r.type) << r.ext;
}

TEST(Factory, ScaleImageToFileFitsTheBox) {
  TempFolder folder;
  SavePicture(Filled(100, 50, qRgb(0, 0, 200)), folder / "wide.png", PictureFormat::kPng);
  struct Row {
    std::string target;
    int box;
    bool forceJpeg;
    const char* sizeText;
    const char* format;
  };
  // The 100 x 50 picture keeps its shape: a box of 40 gives 40 x 20, and a box of 400 enlarges it
  // to 400 x 200. An unknown extension is written as GIF, and forcing JPEG overrides the .png in
  // the name.
  for (const Row& r : {Row{"a.png", 40, false, "40|20|", "png"}, Row{"b.jpg", 400, false, "400|200|", "jpeg"},
                       Row{"c.xyz", 40, false, "40|20|", "gif"}, Row{"d.png", 40, true, "40|20|", "jpeg"}}) {
    // Target and size text are passed by reference and may be changed, so both are fresh for each
    // row and the file is read from whatever path the target then holds.
    std::string target = folder / r.target, sizeText;
    ASSERT_TRUE(ScaleImageToFile(folder / "wide.png", target, r.box, r.box, r.forceJpeg, false, sizeText)) << r.target;
    EXPECT_EQ(sizeText, r.sizeText) << r.target;
    // The first bytes tell the real format whatever the name says: PNG has its letters from the
    // second byte on, GIF starts with its own, and JPEG starts with FF D8.
    EXPECT_EQ(testing::ReadFileBytes(target).substr(1, 3) == "PNG", std::string(r.format) == "png") << r.target;
    EXPECT_EQ(testing::ReadFileBytes(target).substr(0, 3) == "GIF", std::string(r.format) == "gif") << r.target;
    EXPECT_EQ(testing::ReadFileBytes(target).substr(0, 2) == "\xFF\xD8", std::string(r.format) == "jpeg") << r.target;
  }
}

TEST(Factory, ScaleImageToFileKeepsAnExactOriginal) {
  TempFolder folder;
  SavePicture(Filled(32, 32, qRgb(0, 200, 0)), folder / "icon.png", PictureFormat::kPng);
  std::string target = folder / "out/favicon.jpg", sizeText;
  // The icon already has the wanted 32 x 32, and the last flag asks to keep such an original. It
  // is copied byte for byte, so the .jpg target must take the source's extension, and the caller
  // sees the new name in target.
  ASSERT_TRUE(ScaleImageToFile(folder / "icon.png", target, 32, 32, false, true, sizeText));
  EXPECT_EQ(target, folder / "out/favicon.png");
  EXPECT_EQ(testing::ReadFileBytes(target), testing::ReadFileBytes(folder / "icon.png"));
  EXPECT_EQ(sizeText, "32|32|");

  std::string unreadable = folder / "x.png", untouched = "kept";
  folder.Write("bad.png", "not a picture");
  EXPECT_FALSE(ScaleImageToFile(folder / "bad.png", unreadable, 16, 16, false, false, untouched));
  // A failed call leaves the size text as the caller had it and creates no target file.
  EXPECT_EQ(untouched, "kept");
  EXPECT_FALSE(folder.Exists("x.png"));
}

TEST(Factory, WatermarkShowsTheTextInItsColour) {
  QFont font("DejaVu Sans");
  // A size in pixels keeps the text height independent of the screen's resolution, which the
  // height check relies on.
  font.setPixelSize(20);
  const Picture mark = MakeWatermarkPng(font, RGBToColor(200, 0, 0), "", 0);
  ASSERT_FALSE(mark.isEmpty());
  // At about 20 pixels of text height the factor gives some 72, so 60 leaves room for differences
  // between fonts.
  EXPECT_GT(mark.height(), 60) << "3.6 times the text height for an upright mark";
  EXPECT_EQ(qAlpha(mark.pixel(0, 0)), 0);
  int opaque = 0;
  for (int y = 0; y < mark.height(); ++y)
    for (int x = 0; x < mark.width(); ++x)
      if (qAlpha(mark.pixel(x, y)) == 255) {
        ++opaque;
        EXPECT_EQ(mark.pixel(x, y), qRgba(200, 0, 0, 255));
      }
  EXPECT_GT(opaque, 20) << "\"Watermark\" is drawn for an empty text";
  // Turned by 90 the mark is lower than the upright one, so the factor for the height depends on
  // the angle.
  EXPECT_LT(MakeWatermarkPng(font, clBlack, "Wm", 90).height(), mark.height());
}

TEST(Factory, ReflectionAddsAFadingMirror) {
  TempFolder folder;
  SavePicture(Filled(10, 20, qRgba(0, 0, 255, 255), true), folder / "logo.png", PictureFormat::kPng);
  // Half of the logo's 20 rows are added below it, 20 + 10 = 30. Row 19 is the last of the logo
  // and row 20 the first of the reflection, where 80 percent of 255 is 204.
  MakeReflection(folder / "logo.png", folder / "out.png", {.heightPercent = 50, .opacity = 80});
  const Picture out = LoadPicture(folder / "out.png");
  ASSERT_EQ(out.height(), 30);
  EXPECT_EQ(qAlpha(out.pixel(5, 19)), 255);
  EXPECT_EQ(qAlpha(out.pixel(5, 20)), 204) << "80 % at the top of the reflection";
  EXPECT_LT(qAlpha(out.pixel(5, 29)), qAlpha(out.pixel(5, 25)));

  // With keepHeight the reflection has to fit into the logo's own 20 rows, so the picture does not
  // grow.
  MakeReflection(folder / "logo.png", folder / "kept.png", {.heightPercent = 50, .keepHeight = true, .offset = -4});
  EXPECT_EQ(LoadPicture(folder / "kept.png").height(), 20);
  EXPECT_THROW(MakeReflection(folder / "missing.png", folder / "x.png", {}), PictureError);
}

TEST(Factory, DrawPngAtPlacesOrTiles) {
  TempFolder folder;
  SavePicture(Filled(10, 10, qRgb(255, 0, 0)), folder / "logo.png", PictureFormat::kPng);
  Picture photo = Filled(100, 50, qRgb(255, 255, 255));
  // Position 8 is the lower right with a margin of 10 pixels: 100 - 10 - 10 = 80 across and 50 -
  // 10 - 10 = 30 down, so column 79 is still white.
  DrawPngAt(photo, folder / "logo.png", 8);
  EXPECT_EQ(photo.pixel(80, 30), qRgb(255, 0, 0));
  EXPECT_EQ(photo.pixel(79, 30), qRgb(255, 255, 255));
  DrawPngAt(photo, folder / "missing.png", 0);
  EXPECT_EQ(photo.pixel(10, 10), qRgb(255, 255, 255)) << "a missing file draws nothing";
  // Position 9 tiles the logo over the whole photo up to its last pixel. It comes last because it
  // covers the white that the earlier checks need.
  DrawPngAt(photo, folder / "logo.png", 9);
  EXPECT_EQ(photo.pixel(99, 49), qRgb(255, 0, 0));
}

}  // namespace
}  // namespace vlm
