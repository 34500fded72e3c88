// The box CSS of a CSS-drawn template style from its border images: the
// background, a one-pixel border on each side, a flat or gradient caption
// bar (a white highlight row is no border), the caption span's font; the
// block in styles.css is appended once and then replaced in place; a missing
// image stops the build before anything is written.
#include <gtest/gtest.h>

#include <functional>

#include "commands/core/framed_boxes/blocks_css.h"
#include "foundation/core/colours/colours.h"
#include "imaging/core/pictures/picture.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/core/pictures/picture_file.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

constexpr TColor kBoxGrey = RGBToColor(0x80, 0x80, 0x80);
constexpr TColor kBoxBlue = RGBToColor(0x20, 0x40, 0xA0);
constexpr TColor kBoxLight = RGBToColor(0xE0, 0xE8, 0xF0);

// An 8 x 8 image of the fill with lines drawn by Paint.
void SaveBoxTestImage(const std::string& file, TColor fill, const std::function<void(Picture&)>& paint = {}) {
  Picture p = NewBitmap(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) p.setPixel(x, y, PixelOfColor(fill));
  if (paint) paint(p);
  ASSERT_TRUE(SavePicture(p, file, PictureFormat::kGif));
}

void BoxTestRow(Picture& p, int y, TColor c) {
  for (int x = 0; x < 8; ++x) p.setPixel(x, y, PixelOfColor(c));
}
void BoxTestColumn(Picture& p, int x, TColor c) {
  for (int y = 0; y < 8; ++y) p.setPixel(x, y, PixelOfColor(c));
}

// Kind 1 with a flat caption bar, a white highlight in its row 1, and grey edges.
void WriteBoxTestImages(const testing::TempFolder& style, int kind, bool gradient) {
  const std::string images = style.path() + "images/t" + std::to_string(kind);
  style.Write("images/.keep", "");
  SaveBoxTestImage(images + "m.gif", clWhite);
  SaveBoxTestImage(images + "b.gif", clWhite, [](Picture& p) { BoxTestRow(p, 6, kBoxGrey); });
  SaveBoxTestImage(images + "r.gif", clWhite, [](Picture& p) { BoxTestColumn(p, 7, kBoxGrey); });
  SaveBoxTestImage(images + "l.gif", clWhite, [](Picture& p) { BoxTestColumn(p, 0, kBoxGrey); });
  SaveBoxTestImage(images + "t.gif", kBoxLight, [gradient](Picture& p) {
    BoxTestRow(p, 0, kBoxGrey);
    BoxTestRow(p, 1, clWhite);
    if (gradient) BoxTestRow(p, 5, kBoxBlue), BoxTestRow(p, 6, kBoxBlue), BoxTestRow(p, 7, kBoxBlue);
  });
  SaveBoxTestImage(images + "bl.gif", clWhite, [](Picture& p) { p.setPixel(0, 6, PixelOfColor(clWhite)); });
}

TEST(FramedBoxes, BoxCssComesFromTheBorderImages) {
  testing::TempFolder style;
  WriteBoxTestImages(style, 1, false);
  WriteBoxTestImages(style, 2, true);
  WriteBoxTestImages(style, 3, false);
  style.Write("textstyles.css", "span.topicheader{font-weight:bold;}\r\nspan.newsheader{color:#fff;}\r\n");

  const BoxImageAnalysis flat = AnalyzeBoxImages(style.path() + "images/", 1);
  EXPECT_EQ(flat.backgroundCss, "background: #FFFFFF;");
  EXPECT_EQ(flat.bottom.colour, "808080");
  EXPECT_EQ(flat.bottomEdgeRow, 6);
  EXPECT_TRUE(flat.right.on);
  EXPECT_EQ(flat.left.colour, "808080");
  EXPECT_EQ(flat.top.colour, "808080") << "the white row 1 starts no border";
  EXPECT_EQ(flat.captionCss, "background: #E0E8F0;border-radius:2px;");
  EXPECT_TRUE(flat.rounded);

  const BoxImageAnalysis gradient = AnalyzeBoxImages(style.path() + "images/", 2);
  EXPECT_NE(gradient.captionCss.find("linear-gradient(to bottom,#E0E8F0 0%,#2040A0 100%)"), std::string::npos)
      << gradient.captionCss;

  const std::string css = BuildBlocksCss(style.path());
  EXPECT_EQ(css.rfind("/*blocks*/\r\n.t1{background: #FFFFFF;padding:2px;margin:2px;border-top: 1px solid #808080;", 0),
            0u)
      << css;
  EXPECT_NE(css.find(".t1_caption{background: #E0E8F0;border-radius:2px;position:relative;padding: 1px 5px;"
                     "min-height:14px;font-weight:bold;}"),
            std::string::npos)
      << css;
  EXPECT_NE(css.find(".t3{"), std::string::npos);
  EXPECT_EQ(css.substr(css.size() - 15), "/*endblocks*/\r\n");

  style.Write("styles.css", "body{margin:0;}\r\n");
  WriteBlocksCss(style.path(), css);
  const std::string once = testing::ReadFileBytes(style / "styles.css");
  EXPECT_EQ(once, "body{margin:0;}\r\n" + css);
  WriteBlocksCss(style.path(), "/*blocks*/\r\n.t1{}\r\n/*endblocks*/\r\n");
  WriteBlocksCss(style.path(), css);
  EXPECT_EQ(testing::ReadFileBytes(style / "styles.css"), once) << "replaced in place";
}

TEST(FramedBoxes, AMissingBoxImageStopsTheCssBuild) {
  testing::TempFolder style;
  WriteBoxTestImages(style, 1, false);
  EXPECT_THROW(BuildBlocksCss(style.path()), PictureError);
}

}  // namespace
}  // namespace vlm
