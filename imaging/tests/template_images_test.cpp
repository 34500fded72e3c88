// Menu button pictures, button parts, heading slices and the template header.
#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/core/files/paths/program_folder.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/core/template_images/button_split.h"
#include "imaging/core/template_images/heading_pattern.h"
#include "imaging/core/template_images/menu_button_images.h"
#include "imaging/core/template_images/template_header.h"
#include "picture_samples.h"

namespace vlm {
namespace {

using testing::Filled;
using testing::Numbered;
using testing::TempFolder;

// Runs the makers of menu buttons, button parts, heading slices and template headers on temporary
// folders, then reads the written files back and compares sizes and pixels. Numbered inputs show
// which source pixel ended up where. The heading tests also need a program folder, which their
// fixture redirects through an environment variable and resets afterwards. For several refused
// inputs the output folder is counted, to show that nothing was written before the refusal.
QSize SizeOf(const std::string& file) {
  const Picture picture = LoadPicture(file);
  return {picture.width(), picture.height()};
}

TEST(TemplateImages, MenuButtonImagesFromCss) {
  TempFolder folder;
  // The result is the height of one button, 20 when the style gives none. button.png is three
  // times as high, hence 60 rows.
  EXPECT_EQ(MakeMenuButtonImages(";background:#336699;", folder.path()), 20);
  EXPECT_EQ(SizeOf(folder / "button.png"), QSize(400, 60));
  EXPECT_EQ(LoadPicture(folder / "button.png").pixel(200, 30), qRgba(0x33, 0x66, 0x99, 255));
  for (const char* slice :
       {"l_arrow.png", "arrow.png", "r_arrow.png", "l_arrow_over.png", "arrow_over.png", "r_arrow_over.png"})
    EXPECT_EQ(SizeOf(folder / slice), QSize(12, 20)) << slice;

  TempFolder tall;
  // The height is found between other declarations and after a space, and a background of none
  // counts as no colour.
  EXPECT_EQ(MakeMenuButtonImages("color:red;height: 30px;background:none;", tall.path()), 30);
  EXPECT_EQ(LoadPicture(tall / "button.png").pixel(5, 5), qRgba(255, 255, 255, 255)) << "no colour: white";

  TempFolder bad;
  EXPECT_EQ(MakeMenuButtonImages("height:auto;px;", bad.path()), 0);
  EXPECT_EQ(MakeMenuButtonImages("height:-4px;", bad.path()), 0);
  EXPECT_EQ(testing::EntryCount(bad.path()), 0) << "a height that is no positive number writes nothing";
}

// The height comes from an exported style sheet: one whose button picture
// would pass the picture limits (or overflow the arithmetic) is refused
// before anything is made or written.
TEST(TemplateImages, AMenuButtonBeyondThePictureLimitsIsRefused) {
  // The picture is three buttons high, so 5462 is the smallest height refused: 3 × 5462 = 16386
  // passes the limit of 16384, while 5461 gives 16383. Three times 2000000000 does not fit a
  // signed 32-bit number, so a check made after such a multiplication could miss it.
  for (const char* css : {"height:1000000px;background:#336699;", "height:2000000000px;", "height:5462px;"}) {
    TempFolder folder;
    try {
      MakeMenuButtonImages(css, folder.path());
      ADD_FAILURE() << "no error for " << css;
    } catch (const PictureError& e) {
      EXPECT_NE(std::string(e.what()).find("larger than 16384 pixels a side"), std::string::npos) << e.what();
    }
    EXPECT_EQ(testing::EntryCount(folder.path()), 0) << css;
  }
}

TEST(TemplateImages, SubitemStretchesToFourHundredRows) {
  TempFolder folder;
  SavePicture(Numbered(3, 40, true), folder / "subitem.png", PictureFormat::kPng);
  // The result is half the source's 40 rows, the height of one of its two states.
  EXPECT_EQ(StretchSubitemImage(folder.path()), 20);
  const Picture stretched = LoadPicture(folder / "subitem.png");
  ASSERT_EQ(stretched.height(), 400);
  struct Row {
    int row, from;
  };
  // Each 20-row half grows to 200 rows by repeating its last row. Rows 0 to 19 are copied and 20
  // to 199 repeat row 19; rows 200 to 219 show source rows 20 to 39, and the rest repeat row 39.
  for (const Row& r : {Row{0, 0}, Row{19, 19}, Row{150, 19}, Row{199, 19}, Row{200, 20}, Row{219, 39}, Row{399, 39}})
    EXPECT_EQ(qGreen(stretched.pixel(1, r.row)), r.from) << "row " << r.row;
}

TEST(TemplateImages, ButtonPartsFromTheTopThird) {
  TempFolder folder;
  SavePicture(Numbered(50, 30, true), folder / "button.png", PictureFormat::kPng);
  ButtonParts parts;
  // The parts are a third of 30 rows high. Caps of 7 and 5 leave 50 − 7 − 5 = 38 columns for the
  // middle, and the right cap starts at column 45.
  ASSERT_TRUE(SplitButtonImage(folder / "button.png", 7, 5, parts));
  EXPECT_EQ(QSize(parts.left.width(), parts.left.height()), QSize(7, 10));
  EXPECT_EQ(QSize(parts.middle.width(), parts.middle.height()), QSize(38, 10));
  EXPECT_EQ(qRed(parts.middle.pixel(0, 0)), 7);
  EXPECT_EQ(qRed(parts.right.pixel(0, 0)), 45);
  ButtonParts untouched;
  EXPECT_FALSE(SplitButtonImage(folder / "missing.png", 7, 5, untouched));
  EXPECT_TRUE(untouched.middle.isEmpty());
  ASSERT_TRUE(SplitButtonImage(folder / "button.png", 40, 40, parts));
  EXPECT_EQ(parts.middle.width(), 20) << "caps wider than the picture leave a middle of 20";
}

class HeadingPatternTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("VELLOMAR_HOME", home.path().c_str(), 1);
    // The variable has to be set before the reset, so that the next lookup of the program folder
    // finds the temporary one.
    ResetProgramFolder();
    home.Write("patterns/headings/bar_h30_f12_.png", testing::ReadFileBytes(testing::Fixture("bar_h30_f12_.png")));
  }
  void TearDown() override {
    // Unset before the reset, or a later test could pick up a folder that is gone once home is
    // destroyed.
    unsetenv("VELLOMAR_HOME");
    ResetProgramFolder();
  }
  HeadingSlices Slices(int width) const {
    return {out / "top.png", out / "middle.png", out / "bottom.png", "#ff0000", width, 100};
  }
  TempFolder home, out;
};

TEST_F(HeadingPatternTest, SlicesTheHeaderMiddleAndFooter) {
  // The returned heights agree with h30 and f12 in the pattern's name.
  const HeadingHeights heights = SliceHeadingPattern("bar_h30_f12_.png", Slices(120));
  EXPECT_EQ(heights.header, 30);
  EXPECT_EQ(heights.footer, 12);
  EXPECT_EQ(SizeOf(out / "top.png"), QSize(120, 30));
  EXPECT_EQ(SizeOf(out / "middle.png"), QSize(120, 10));
  EXPECT_EQ(SizeOf(out / "bottom.png"), QSize(120, 12));
  const Picture top = LoadPicture(out / "top.png");
  EXPECT_EQ(qGreen(top.pixel(60, 5)), 100) << "grey 100 tinted red: 100 × 255 / 255 + 0";
  EXPECT_EQ(qRed(top.pixel(60, 5)), 255);
  EXPECT_EQ(qGreen(top.pixel(5, 5)), 60) << "the 18-pixel left frame";
  // At a width of 120 the right frame begins at column 120 − 18 = 102, so column 110 lies inside
  // it and column 60 in the tinted part between the frames.
  EXPECT_EQ(qGreen(top.pixel(110, 5)), 60) << "the 18-pixel right frame";
}

TEST_F(HeadingPatternTest, OnlyPlainNamesOfThePatternFolder) {
  // Names with a folder part and the empty name are refused; the plain name after the loop fails
  // because no such pattern exists.
  for (const char* name : {"../x.png", "/etc/x.png", "sub/x.png", ""})
    EXPECT_THROW(SliceHeadingPattern(name, Slices(100)), PictureError) << name;
  EXPECT_THROW(SliceHeadingPattern("missing_h30_.png", Slices(100)), PictureError);
  EXPECT_EQ(testing::EntryCount(out.path()), 0);
}

TEST(TemplateImages, HeaderWithPhotoAndMask) {
  TempFolder source, target;
  Picture header = Filled(20, 10, qRgba(0, 0, 0, 255), true);
  // The key area covers columns 5 to 14 and rows 3 to 6, so it is 10 × 4 inside a 20 × 10 header.
  for (int y = 3; y < 7; ++y)
    for (int x = 5; x < 15; ++x) header.setPixel(x, y, qRgba(0, 255, 0, 255));  // the key area
  header.setPixel(0, 0, qRgba(0, 0, 0, 0));
  SavePicture(header, source / "images/header.png", PictureFormat::kPng);
  ComposeTemplateHeader(source.path(), target.path());
  EXPECT_TRUE(target.Exists("cti_0.map"));
  EXPECT_FALSE(target.Exists("header.png")) << "no photo, no header";
  const Picture mask = LoadPicture(target / "cti_0.map");
  EXPECT_EQ(mask.pixel(0, 0) & 0xFFFFFFu, 0xFFFFFFu) << "transparent header pixels are white in the mask";
  EXPECT_EQ(mask.pixel(1, 0) & 0xFFFFFFu, 0u);

  // Stored as PNG under a .jpg name, the photo keeps its exact numbered colours, which the pixel
  // checks below depend on.
  SavePicture(Numbered(12, 8), source / "images/header.jpg", PictureFormat::kPng);  // read by content
  ComposeTemplateHeader(source.path(), target.path());
  const Picture composed = LoadPicture(target / "header.png");
  // The photo has 8 rows for 4 key rows, so the inset is (8 − 4) / 2 = 2, and it is used for
  // columns too. Pixel (14, 6) lies 9 columns and 3 rows further on and shows photo pixel (11, 5).
  EXPECT_EQ(composed.pixel(5, 3), qRgba(2, 2, 0, 255)) << "the photo is centred on the 4 key rows: inset 2";
  EXPECT_EQ(composed.pixel(14, 6), qRgba(11, 5, 0, 255));
  EXPECT_EQ(composed.pixel(1, 1), qRgba(0, 0, 0, 255));
}

}  // namespace
}  // namespace vlm
