// What the image factory hands its openers: the result names, the box it
// opens with and the rules that decide whether the source stands as the result.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/testing/fakes.h"
#include "imaging/core/factory/factory_box.h"
#include "imaging/core/factory/factory_output.h"
#include "imaging/core/factory/save_choice.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

// The result text has three parts split by bars: the main file, the second file and the caller's
// extra text. Parts that do not apply stay empty, but their bars remain.
TEST(FactoryOutput, ResultsGetFreeCleanNamesAndTheWorkFilesGo) {
  struct Case {
    const char* name;
    FactoryOutputRequest request;
    std::vector<std::string> existing;  // files in the temp folder before
    std::string result;
    std::vector<std::string> written;  // the result files
  };
  // With a pop-up the roles turn round: the large temp_pop file gets the plain name and comes
  // first, while temp_main becomes the small picture with t_ before its name. The same-file case
  // names one file in both places. Counting goes on past taken names, so with its_my_pic and
  // its_my_pic_1 present the next is its_my_pic_2.
  const Case cases[] = {
      {"apostrophe dropped, blank made _",
       {.baseName = "it's my pic", .sourceFile = "src/photo.bmp", .mainKind = kFactoryJpeg},
       {"temp_main.jpg"},
       "its_my_pic.jpg||",
       {"its_my_pic.jpg"}},
      {"taken names counted on",
       {.baseName = "it's my pic", .sourceFile = "src/photo.bmp", .mainKind = kFactoryJpeg},
       {"temp_main.jpg", "its_my_pic.jpg", "its_my_pic_1.jpg"},
       "its_my_pic_2.jpg||",
       {"its_my_pic_2.jpg"}},
      {"the source stands, .jpeg written .jpg",
       {.baseName = "ignored", .sourceFile = "src/Sun set.JPEG", .mainKind = kFactoryPng, .useSourceMain = true},
       {},
       "Sun_set.jpg||",
       {"Sun_set.jpg"}},
      {"a source that is no web picture is encoded anyway",
       {.baseName = "shot", .sourceFile = "src/photo.bmp", .mainKind = kFactoryGif, .useSourceMain = true},
       {"temp_main.gif"},
       "shot.gif||",
       {"shot.gif"}},
      {"with a pop-up",
       {.baseName = "pic",
        .sourceFile = "src/photo.bmp",
        .mainKind = kFactoryPng,
        .popKind = kFactoryJpeg,
        .makePop = true,
        .extra = "x"},
       {"temp_main.png", "temp_pop.jpg"},
       "pic.jpg|t_pic.png|x",
       {"pic.jpg", "t_pic.png"}},
      {"same file",
       {.sameFile = true, .baseName = "pic", .sourceFile = "src/photo.bmp", .mainKind = kFactoryJpeg, .extra = "e"},
       {"temp_main.jpg"},
       "pic.jpg|pic.jpg|e",
       {"pic.jpg"}},
  };
  for (const Case& c : cases) {
    testing::TempFolder folder;
    folder.Write("src/photo.bmp", "BMsource");
    folder.Write("src/Sun set.JPEG", "jpeg source");
    // Only the work files a case lists exist, so a case without any can succeed only by taking the
    // source itself.
    for (const std::string& file : c.existing) folder.Write("temp/" + file, "work " + file);
    // The table is constant and knows no real folder, so each run completes a copy with the paths
    // of its own temp folder.
    FactoryOutputRequest request = c.request;
    request.tempFolder = folder / "temp/";
    request.sourceFile = folder / request.sourceFile;
    EXPECT_EQ(StoreFactoryOutput(request), c.result) << c.name;
    for (const std::string& file : c.written) EXPECT_TRUE(folder.Exists("temp/" + file)) << c.name << " " << file;
    // The work files have to be gone whichever of them was used, or a later run could take an old
    // one for its own.
    for (const char* work : {"temp_main.jpg", "temp_main.gif", "temp_main.png", "temp_pop.jpg"})
      EXPECT_FALSE(folder.Exists(std::string("temp/") + work)) << c.name << " " << work;
    EXPECT_TRUE(folder.Exists("src/photo.bmp")) << c.name;  // the source is never moved
  }
}

// The missing file must not lead to a half result: the text is empty, no file appears under the
// result name, and the message carries the name of the work file that was looked for.
TEST(FactoryOutput, AMissingWorkFileGivesNoResultAndSaysWhich) {
  testing::TempFolder folder;
  // The sink is passed to nothing, so it has to exist before the call whose messages it records.
  testing::RecordingSink messages;
  const std::string result = StoreFactoryOutput(
      {.baseName = "pic", .sourceFile = folder / "photo.bmp", .tempFolder = folder.path(), .mainKind = kFactorySvg});
  EXPECT_EQ(result, "");
  EXPECT_TRUE(messages.Contains("temp_main.svg"));
  EXPECT_FALSE(folder.Exists("pic.svg"));
}

TEST(FactoryOutput, NamesAndKindsOfFiles) {
  struct Case {
    const char* file;
    bool web;
    bool jpegRuleForced;
    int kind;
  };
  // Only the last extension counts, in either case: a.png.bmp is a bitmap, and png without a dot
  // has no extension. SVG is a web picture, yet its output kind is JPEG, as for each listed name
  // that is neither GIF nor PNG.
  const Case cases[] = {
      {"a.jpg", true, true, kFactoryJpeg},       {"a.JPEG", true, true, kFactoryJpeg},
      {"a.gif", true, false, kFactoryGif},       {"a.PNG", true, false, kFactoryPng},
      {"a.svg", true, false, kFactoryJpeg},      {"a.bmp", false, false, kFactoryJpeg},
      {"a.png.bmp", false, false, kFactoryJpeg}, {"png", false, false, kFactoryJpeg},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HasWebImageExtension(c.file), c.web) << c.file;
    EXPECT_EQ(MeetsJpegRule(c.file, true), c.jpegRuleForced) << c.file;
    // When JPEG is not forced the rule lets every listed name pass, bitmaps included.
    EXPECT_TRUE(MeetsJpegRule(c.file, false)) << c.file;
    EXPECT_EQ(FactoryKindForFile(c.file), c.kind) << c.file;
  }
  testing::TempFolder folder;
  // A kilobyte is 1024 bytes here, so 1536 bytes are 1.5 kB. A missing file counts as empty and
  // raises no error.
  EXPECT_EQ(FileSizeText(folder.Write("a.bin", std::string(1536, 'x'))), "1.5 kB");
  EXPECT_EQ(FileSizeText(folder / "missing"), "0.0 kB");
}

TEST(FactoryOutput, TheOpeningBoxFitsThePictureInsideTheCallersMaximum) {
  struct Case {
    const char* name;
    int pictureWidth, pictureHeight, maxWidth, maxHeight, cropWidth, cropHeight;
    // The order is the box's width and height, whether to fit now, and the fitted size. Where
    // nothing is fitted, the last two repeat the picture's own size.
    FactoryBox expected;
  };
  // The smaller of the two ratios decides the fit: 100 x 500 into 400 x 400 is scaled by 400 / 500
  // = 0.8 to 80 x 400, and 400 x 800 into 300 x 100 by 100 / 800 to 50 x 100. One side of a
  // maximum sets that side of the box but does not start a fit, while a crop width alone does.
  const Case cases[] = {
      // A smaller picture grows to the box, never past it (100 x 50 once became 800 x 400).
      {"small into a square", 100, 50, 400, 400, 0, 0, {400, 400, true, 400, 200}},
      {"small into 300 x 300", 100, 50, 300, 300, 0, 0, {300, 300, true, 300, 150}},
      {"narrower, taller", 100, 500, 400, 400, 0, 0, {400, 400, true, 80, 400}},
      {"wide into a square", 800, 400, 200, 200, 0, 0, {200, 200, true, 200, 100}},
      {"tall into a square", 400, 800, 200, 200, 0, 0, {200, 200, true, 100, 200}},
      {"tall into a wide box", 400, 800, 300, 100, 0, 0, {300, 100, true, 50, 100}},
      {"exact fit: nothing fitted", 300, 200, 300, 200, 0, 0, {300, 200, false, 300, 200}},
      {"no maximum: the stored box, nothing fitted", 640, 480, 0, 0, 0, 0, {120, 90, false, 640, 480}},
      {"one side of a maximum only", 640, 480, 300, 0, 0, 0, {300, 90, false, 640, 480}},
      {"a fixed crop size wins and is fitted", 1000, 800, 300, 300, 500, 500, {500, 500, true, 500, 400}},
      {"a crop width alone", 1000, 800, 0, 0, 500, 0, {500, 90, true, 112, 90}},  // 112.5 rounds to even
  };
  for (const Case& c : cases) {
    // The closing pair, 120 x 90, is the stored box; it supplies each side that neither the crop
    // size nor the maximum gives, as in the 500 x 90 case.
    const FactoryBox box =
        DecideFactoryBox(c.pictureWidth, c.pictureHeight, c.maxWidth, c.maxHeight, c.cropWidth, c.cropHeight, 120, 90);
    EXPECT_EQ(box.width, c.expected.width) << c.name;
    EXPECT_EQ(box.height, c.expected.height) << c.name;
    EXPECT_EQ(box.fitNow, c.expected.fitNow) << c.name;
    EXPECT_EQ(box.fittedWidth, c.expected.fittedWidth) << c.name;
    EXPECT_EQ(box.fittedHeight, c.expected.fittedHeight) << c.name;
  }
}

TEST(FactoryOutput, TheSourceStandsOnlyWhileItIsWhatTheUserChose) {
  struct Case {
    const char* name;
    FactoryState state;
    // Whether the source may still be offered and whether the output must be written again are
    // separate answers: a PNG wanted as GIF-like other kind can keep the first and still need the
    // second.
    bool useSourceEnabled;
    bool rewrite;  // with "Use source image " as UpdateSaveChoice sets it
  };
  // A scaled picture needs no rewrite although the source is off, because its fitted file already
  // exists. An edit takes the source away on page 2 but not yet on page 1. A PNG can stand for SVG
  // output, whereas a GIF is written anew.
  const Case cases[] = {
      {"an untouched JPEG", {.currentFile = "a.jpg"}, true, false},
      {"an untouched JPEG as GIF", {.currentFile = "a.jpg", .outputKind = kFactoryGif}, true, true},
      {"a scaled JPEG: the fitted file is there",
       {.currentFile = "a.jpg", .useSource = false, .scaled = true},
       false,
       false},
      {"a PNG when JPEG is forced", {.currentFile = "a.png", .forceJpeg = true}, false, true},
      {"a PNG as SVG", {.currentFile = "a.png", .outputKind = kFactorySvg}, true, false},
      {"a GIF as SVG", {.currentFile = "a.gif", .outputKind = kFactorySvg}, true, true},
      {"edited on the save page", {.currentFile = "a.jpg", .edited = true, .page = 2}, false, true},
      {"edited, still on the effects page", {.currentFile = "a.jpg", .edited = true, .page = 1}, true, false},
      {"an edited picture", {.currentFile = "temp.bmp", .edited = true, .page = 2}, false, true},
      {"a bitmap source", {.currentFile = "a.bmp"}, false, true},
  };
  for (const Case& c : cases) {
    // The choice is worked out first, since its answer is an input to the rewrite decision; the
    // two have to be called in this order.
    const SaveChoice choice = UpdateSaveChoice(c.state);
    EXPECT_EQ(choice.useSourceEnabled, c.useSourceEnabled) << c.name;
    EXPECT_EQ(FinishRewritesOutput(c.state, choice.useSourceEnabled), c.rewrite) << c.name;
  }
  // Forced JPEG locks the choice on page 0, and the same state on page 1 leaves it unlocked.
  const FactoryState pngForced{.currentFile = "a.png", .forceJpeg = true, .page = 0};
  EXPECT_TRUE(UpdateSaveChoice(pngForced).lockJpeg);
  EXPECT_FALSE(UpdateSaveChoice({.currentFile = "a.png", .forceJpeg = true, .page = 1}).lockJpeg);
  const FactoryState untouched{.currentFile = "a.jpg"};
  // Even an untouched source is the result only while all conditions agree; either the choice at
  // the end or useSource in the state is enough to turn it down.
  EXPECT_TRUE(ResultIsSource(untouched, true, true));
  EXPECT_FALSE(ResultIsSource(untouched, false, true));  // "Save as" chosen
  EXPECT_FALSE(ResultIsSource({.currentFile = "a.jpg", .useSource = false}, true, true));
}

}  // namespace
}  // namespace vlm
