// The image factory's work path without its window: scaling into the box,
// effects with Undo, crops and the result file Finish leaves.
#include <gtest/gtest.h>

#include "foundation/core/text/encoding/base64.h"
#include "imaging/core/effects/bitmap_rotate.h"
#include "imaging/core/factory/factory_output.h"
#include "imaging/core/factory/factory_work.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/core/pictures/picture_file.h"
#include "picture_samples.h"

namespace vlm {
namespace {

// A factory work on a real picture file in its own temp folder, as each test's starting point. The
// folder is declared before the work because members are initialised in that order and the work
// takes its path from it.
struct Workbench {
  testing::TempFolder folder;
  std::string source;
  FactoryWork work{folder / "tempimages/"};

  // The extension in the name decides the format the sample is saved in, so a test picks a PNG or
  // JPEG source just by naming it. The box is set after opening, so each test starts from a square
  // of 100.
  explicit Workbench(const char* name = "photo.png", int width = 400, int height = 300) {
    source = folder / name;
    SavePicture(testing::Colourful(width, height), source, FormatForExtension(source));
    work.Open(source);
    work.boxWidth = work.boxHeight = 100;
  }
};

TEST(FactoryWork, ScaledGreyedAndSavedAsJpegLeavesThatResult) {
  Workbench bench;
  bench.work.state.outputKind = kFactoryPng;
  bench.work.ScaleBy(false);  // "-": the box a fifth smaller, the picture fitted into its square
  // One step divides by 1.2: 100 / 1.2 is 83 in whole pixels. The 400 x 300 picture then fits as
  // 83 x 62, since 83 x 300 / 400 = 62.25.
  EXPECT_EQ(bench.work.boxWidth, 83);
  EXPECT_EQ(QSize(bench.work.curWidth, bench.work.curHeight), QSize(83, 62));
  EXPECT_TRUE(bench.work.state.scaled);
  EXPECT_FALSE(bench.work.state.useSource);
  EXPECT_TRUE(bench.folder.Exists("tempimages/temp_main.png"));

  std::mt19937 random(1);
  bench.work.ApplyEffect(11, 10, random);
  // After an effect the work continues from the bitmap in the temp folder, so the fitted PNG
  // written before no longer shows the current picture.
  EXPECT_EQ(bench.work.state.currentFile, bench.folder / "tempimages/temp.bmp");
  EXPECT_TRUE(bench.work.state.edited);
  bench.work.state.outputKind = kFactoryJpeg;
  // An edit takes the source out of play only on page 2, so the page is set before finishing.
  // False from Finish means that the result is not the source but the file written.
  bench.work.state.page = 2;
  EXPECT_FALSE(bench.work.Finish(false, false));
  const Picture result = LoadPicture(bench.folder / "tempimages/temp_main.jpg");
  EXPECT_EQ(QSize(result.width(), result.height()), QSize(83, 62));
  EXPECT_TRUE(testing::IsGrey(result));

  bench.work.ScaleBy(true);
  // The step up reverses the step down: 83 x 1.2 = 99.6, rounded to 100.
  EXPECT_EQ(bench.work.boxWidth, 100);
}

TEST(FactoryWork, UndoTurnsAndLightnessWorkFromThePictureBeforeTheEdit) {
  Workbench bench("photo.jpg", 40, 20);
  // The copy is taken from the opened picture, not from the sample, because saving as JPEG may
  // already have changed the pixels.
  const Picture before = bench.work.picture;
  bench.work.Rotate90();
  EXPECT_EQ(QSize(bench.work.curWidth, bench.work.curHeight), QSize(20, 40));
  bench.work.Undo();
  EXPECT_EQ(bench.work.picture.image, before.image);

  bench.work.SetLightness(5);
  const QImage lighter = bench.work.picture.image;
  // Lightness is worked out from the picture marked before the first change, so moving the slider
  // does not add up.
  bench.work.SetLightness(5);  // the same position again: the same picture, not lighter still
  EXPECT_EQ(bench.work.picture.image, lighter);
  EXPECT_GT(qRed(lighter.pixel(2, 2)), qRed(before.pixel(2, 2)));
  // One Undo goes back past both lightness calls and clears the mark, so that the next change
  // starts from the restored picture.
  bench.work.Undo();
  EXPECT_EQ(bench.work.picture.image, before.image);
  EXPECT_FALSE(bench.work.lightnessMarked);
}

TEST(FactoryWork, CropsStayThePicturesOrigin) {
  Workbench bench("photo.jpg", 40, 20);
  // A Ctrl-drag crop is an edit like any other: the untouched source no longer stands.
  bench.work.CropRegion({5, 5, 14, 9});
  // Both edges belong to the crop: columns 5 to 14 are 10 and rows 5 to 9 are 5.
  EXPECT_EQ(QSize(bench.work.picture.width(), bench.work.picture.height()), QSize(10, 5));
  EXPECT_TRUE(bench.work.state.edited);
  bench.work.state.page = 2;
  // The caller asks for the source, but the crop is an edit and wins: the answer is false and the
  // file holds the 10 wide crop.
  EXPECT_FALSE(bench.work.Finish(true, false));
  EXPECT_EQ(LoadPicture(bench.folder / "tempimages/temp_main.jpg").width(), 10);

  // A crop from the crop editor is what Reload on the effects page goes back to.
  Workbench editor("photo.jpg", 40, 20);
  editor.work.AcceptCrop(CopyBitmapRegion(editor.work.OriginalPicture(), {0, 0, 7, 4}));
  std::mt19937 random(1);
  editor.work.ApplyEffect(13, 10, random);
  editor.work.ReloadEffects();
  // Columns 0 to 7 make the accepted crop 8 wide. Reloading drops the effect but returns to this
  // crop, not to the 40 wide source, and the picture counts as unedited again.
  EXPECT_EQ(editor.work.picture.width(), 8);
  EXPECT_EQ(editor.work.state.currentFile, editor.folder / "tempimages/crop.bmp");
  EXPECT_FALSE(editor.work.state.edited);
}

TEST(FactoryWork, SvgOutputEmbedsThePictureAndAnUnreadableSourceThrows) {
  Workbench bench("photo.png", 12, 8);
  bench.work.state.outputKind = kFactorySvg;
  bench.work.WriteOutput();
  const std::string svg = bench.folder.Read("tempimages/temp_main.svg");
  EXPECT_NE(svg.find("width=\"12\" height=\"8\""), std::string::npos) << svg;
  const std::size_t data = svg.find("base64,");
  // The search must succeed before the position is used, since the cut below calculates with it.
  ASSERT_NE(data, std::string::npos);
  // The picture data starts after the 7 characters of the marker and runs to the next quote, so
  // both the marker and its position are taken off the length.
  const std::string png = DecodeBase64(svg.substr(data + 7, svg.find('"', data) - data - 7));
  EXPECT_EQ(DecodePicture(png, "embedded").width(), 12);

  FactoryWork broken(bench.folder / "tempimages/");
  EXPECT_THROW(broken.Open(bench.folder.Write("not.png", "not a picture")), PictureError);
}

}  // namespace
}  // namespace vlm
