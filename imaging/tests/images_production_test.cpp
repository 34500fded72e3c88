// The images wizard's Finish without its window: thumbnails and pop-ups per
// mode, the selection list's lines and the sizes it reports.
#include <gtest/gtest.h>

#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/testing/fakes.h"
#include "imaging/core/images/images_production.h"
#include "imaging/core/images/resize_settings.h"
#include "imaging/core/pictures/picture_file.h"
#include "picture_samples.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

// Runs ProduceImages on pictures made on the spot and checks the files and selection lines it
// returns. ProductionSite holds the temporary folder, the settings and helpers that write a
// source, prepare a request and measure an output. A test adds its sources to the request, then
// reads file names out of the "|" separated fields of the result lines and measures those files.
struct ProductionSite {
  testing::TempFolder folder;
  TIFIni settings;
  ProductionSite() {
    // Loads the defaults, as a new TIFIni holds zeros. The frame, on by default, is switched off
    // so the tests work with plain pictures.
    settings.LoadFromText("");
    settings.IF_FRAMEON = false;
  }
  std::string Source(const std::string& name, int w, int h, PictureFormat format = PictureFormat::kJpeg) {
    const std::string file = folder / ("src/" + name);
    SavePicture(testing::Numbered(w, h), file, format);
    return file;
  }
  ImagesProductionRequest Request(int mode) const {
    ImagesProductionRequest r;
    r.mode = mode;
    r.sizes = {200, 100, 500, 400};  // thumbnail 200 x 100, pop-up 500 x 400
    r.tempFolder = folder / "tempimages/";
    return r;
  }
  // Returns through references because ASSERT_TRUE needs a void function. A failure here ends the
  // helper but not the calling test.
  void PictureSize(const std::string& name, int& w, int& h) const {
    ASSERT_TRUE(ReadPictureSize(folder / ("tempimages/" + name), w, h)) << name;
  }
};

TEST(ImagesProduction, ThumbnailsAndSlidesPerMode) {
  ProductionSite site;
  const std::string wide = site.Source("wide.jpg", 1000, 500);
  ImagesProductionRequest request = site.Request(kImagesSlideshow2);
  // The same file goes in twice, upright and turned by a quarter. The caption already has its
  // comma escaped and must reach the line unchanged.
  request.sources = {{wide, 0, "Wide&#44 one", "page.html"}, {wide, 1, "Turned", ""}};
  const ImagesProductionResult result = ProduceImages(request, site.settings, nullptr);
  ASSERT_EQ(result.lines.size(), 2u);
  // large|thumb|height|width|caption|source|link|
  EXPECT_EQ(GetFieldBy(result.lines[0], 5, '|'), "Wide&#44 one");
  EXPECT_EQ(GetFieldBy(result.lines[0], 6, '|'), wide);
  EXPECT_EQ(GetFieldBy(result.lines[0], 7, '|'), "page.html");
  int w = 0, h = 0;
  site.PictureSize(GetFieldBy(result.lines[0], 2, '|'), w, h);
  EXPECT_EQ(w, 200);
  EXPECT_EQ(h, 100);
  site.PictureSize(GetFieldBy(result.lines[0], 1, '|'), w, h);
  // 1000 x 500 in a 500 x 400 box: the width allows a factor of 0.5, the height 0.8. The smaller
  // one wins and gives 500 x 250.
  EXPECT_EQ(w, 500);
  EXPECT_EQ(h, 250);
  // In the line the height comes before the width.
  EXPECT_EQ(GetFieldBy(result.lines[0], 3, '|'), "250");
  EXPECT_EQ(GetFieldBy(result.lines[0], 4, '|'), "500");
  // A quarter turn fits the turned box and swaps the output's sides.
  site.PictureSize(GetFieldBy(result.lines[1], 1, '|'), w, h);
  // The box is turned to 400 x 500, so 1000 x 500 shrinks by 0.4 to 400 x 200, and the turn makes
  // that 200 x 400.
  EXPECT_EQ(w, 200);
  EXPECT_EQ(h, 400);
  EXPECT_EQ(result.thumbMaxWidth, 200);
  // The height matches the turned picture and the width the upright one, so no single output has
  // both.
  EXPECT_EQ(result.popupMaxHeight, 400);
  EXPECT_EQ(result.popupMaxWidth, 500);
  // The working files must be gone once the call returns.
  EXPECT_FALSE(site.folder.Exists("tempimages/temp_main.jpg"));
  EXPECT_FALSE(site.folder.Exists("tempimages/temp_pop.jpg"));
}

TEST(ImagesProduction, PicturesModeKeepsWebSourcesAndScalesOthersAtOwnSize) {
  ProductionSite site;
  const std::string jpeg = site.Source("photo.jpg", 300, 150);
  const std::string bitmap = site.Source("scan.bmp", 64, 32, PictureFormat::kBmp);
  ImagesProductionRequest request = site.Request(kImagesPictures);
  request.useOriginalMain = true;
  request.sources = {{jpeg, 0, "A", ""}, {bitmap, 0, "B", ""}};
  const ImagesProductionResult result = ProduceImages(request, site.settings, nullptr);
  ASSERT_EQ(result.lines.size(), 2u);
  // A picture used as it is leaves the thumbnail, height and width fields empty, and the link too.
  EXPECT_EQ(result.lines[0], "photo.jpg|||A|" + jpeg + "||");
  // Equal bytes show that the JPEG was copied and not compressed a second time.
  EXPECT_EQ(site.folder.Read("tempimages/photo.jpg"), site.folder.Read("src/photo.jpg"));
  const std::string copy = GetFieldBy(result.lines[1], 1, '|');
  EXPECT_EQ(copy, "scan.jpg");
  int w = 0, h = 0;
  site.PictureSize(copy, w, h);
  // The bitmap becomes a JPEG but keeps its 64 x 32, so neither box was applied to it.
  EXPECT_EQ(w, 64);
  EXPECT_EQ(h, 32);
}

TEST(ImagesProduction, CropModeAndBadSources) {
  ProductionSite site;
  const std::string tall = site.Source("tall.png", 300, 900, PictureFormat::kPng);
  const std::string broken = site.folder.Write("src/broken.jpg", "not a picture");
  ImagesProductionRequest request = site.Request(kImagesPopups);
  request.scaleMode = kScaleAutoCrop;
  // The good picture comes last, so it is reached only if the two bad ones are skipped without
  // ending the run.
  request.sources = {{site.folder / "src/gone.jpg", 0, "", ""}, {broken, 0, "", ""}, {tall, 0, "T", ""}};
  testing::RecordingSink messages;
  const ImagesProductionResult result = ProduceImages(request, site.settings, nullptr);
  ASSERT_EQ(result.lines.size(), 1u);
  EXPECT_TRUE(messages.Contains("broken.jpg"));
  // One message for two bad sources: the unreadable file is reported, the missing one is dropped
  // silently.
  EXPECT_EQ(messages.messages.size(), 1u);
  int w = 0, h = 0;
  site.PictureSize(GetFieldBy(result.lines[0], 2, '|'), w, h);
  // To cover 200 x 100, 300 x 900 shrinks by 2/3 to 200 x 600 and loses 500 rows. Fitting it
  // inside would give a width of about 33.
  EXPECT_EQ(w, 200);  // covered, then cut to the box
  EXPECT_EQ(h, 100);
}

}  // namespace
}  // namespace vlm
