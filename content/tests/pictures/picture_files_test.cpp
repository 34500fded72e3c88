/*
 * Saves pictures of several formats into a temporary project and compares both the returned name
 * and the files on disk. The returned name is what the page refers to, so it can be right even
 * when no file was written. Unnamed pictures are numbered from a counter in the export context,
 * and failures are recorded in its list of missing files. Images found in the project's own images
 * folder act as a cache.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/core/export/export_context.h"
#include "content/core/pictures/picture_files.h"
#include "imaging/core/pictures/picture_file.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

// Anything but png is encoded as JPEG, so the format text and the bytes agree only for png and
// jpeg.
richdoc::Graphic MakeGraphic(const std::string& format) {
  richdoc::Graphic graphic;
  graphic.format = format;
  graphic.width = graphic.height = 4;
  graphic.bytes = EncodePicture(NewBitmap(4, 4), format == "png" ? PictureFormat::kPng : PictureFormat::kJpeg);
  return graphic;
}

// Google Test builds a new fixture for each test, so the folder, the picture counter and the list
// of missing files start afresh.
class PictureFilesTest : public ::testing::Test {
 protected:
  PictureFilesTest() {
    context.project.projectFolder = project.path();
    context.project.programFolder = project.path() + "program/";
  }
  // Fills a request aimed at web/documents. The folder is not created here, so saving has to do
  // it.
  std::string Save(const std::string& itemName, const richdoc::Graphic* graphic, const std::string& prefix = "12-",
                   bool missing = false) {
    PictureFileRequest request;
    request.graphic = graphic;
    request.itemName = itemName;
    request.imagesPrefix = prefix;
    request.folder = project.path() + "web/documents/";
    request.missing = missing;
    return SavePictureFile(context, request);
  }

  testing::TempFolder project;
  ExportContext context;
  richdoc::Graphic jpeg = MakeGraphic("jpeg"), png = MakeGraphic("png");
};

TEST_F(PictureFilesTest, NumberedAndNamedPictures) {
  EXPECT_EQ(Save("", &jpeg), "12-1.jpg");
  // The counter is shared by both formats: the PNG becomes 2, not another 1.
  EXPECT_EQ(Save("", &png), "12-2.png");
  EXPECT_EQ(project.Read("web/documents/12-1.jpg"), jpeg.bytes);
  EXPECT_EQ(project.Read("web/documents/12-2.png"), png.bytes);

  // The caption after the bar is cut off and the backslash becomes a slash, with the subfolder
  // created on the way.
  EXPECT_EQ(Save("pics\\a b.png|caption", &png), "pics/a b.png");
  EXPECT_TRUE(project.Exists("web/documents/pics/a b.png"));

  EXPECT_EQ(Save("css_button.png", &png), "css_button.png");
  // A CSS button is drawn by the page itself, so its name is returned without writing a file.
  EXPECT_FALSE(project.Exists("web/documents/css_button.png"));

  // A name that leads out of the web folder is numbered instead.
  EXPECT_EQ(Save("..\\..\\..\\evil.png|", &png), "12-3.png");
  // The number is 3 because the named pictures before it did not use up the counter.
  EXPECT_TRUE(project.Exists("web/documents/12-3.png"));
  EXPECT_FALSE(project.Exists("../evil.png"));

  context.run.pictureCounter = 0;
  // The prefix is joined to the folder as a path: web/documents/../documents/1.jpg is again
  // web/documents/1.jpg.
  EXPECT_EQ(Save("", &jpeg, "../documents/"), "../documents/1.jpg");
  EXPECT_TRUE(project.Exists("web/documents/1.jpg"));
}

TEST_F(PictureFilesTest, CachedAndMissingPictures) {
  const std::string cached = "cached bytes, not a picture";
  project.Write("images/logo.jpg", cached);
  EXPECT_EQ(Save("logo.jpg", &jpeg), "logo.jpg");
  // The cached file is copied unchanged, even though its bytes are no picture, and the graphic's
  // own bytes are not used.
  EXPECT_EQ(project.Read("web/documents/logo.jpg"), cached);

  // Saving the same missing picture for two pages must leave a single entry in the list.
  for (int page = 0; page < 2; ++page) EXPECT_EQ(Save("images\\gone.jpg|", &jpeg, "", true), "images/gone.jpg");
  EXPECT_FALSE(project.Exists("web/documents/images/gone.jpg"));
  EXPECT_EQ(context.MissingFiles(), "\r\ndocuments/images/gone.jpg\r\n");

  // Bytes that are no picture cannot be converted: recorded as missing.
  richdoc::Graphic broken{"wmf", "junk", 4, 4};
  // The name already has the jpg ending of the intended conversion, although no file results.
  EXPECT_EQ(Save("shape.wmf", &broken), "shape.jpg");
  EXPECT_FALSE(project.Exists("web/documents/shape.jpg"));
  EXPECT_NE(context.MissingFiles().find("documents/shape.jpg"), std::string::npos);

  // A bitmap becomes a JPEG, and a copy goes into the picture cache.
  richdoc::Graphic bitmap{"bmp", EncodePicture(NewBitmap(3, 3), PictureFormat::kBmp), 3, 3};
  EXPECT_EQ(Save("drawn.bmp", &bitmap), "drawn.jpg");
  EXPECT_TRUE(project.Exists("web/documents/drawn.jpg"));
  // The copy lets a later save find the converted picture in the cache.
  EXPECT_TRUE(project.Exists("images/drawn.jpg"));
}

// With the program's placeholder shipped, a missing picture shows it.
TEST_F(PictureFilesTest, MissingPicturesShowTheShippedPlaceholder) {
  project.Write("program/webtemplates/___shared/images/missing.jpg", "placeholder");
  for (const char* name : {"images\\gone.jpg|", "gone.jpeg"}) {
    // A jpeg ending falls under the same jpg placeholder.
    EXPECT_EQ(Save(name, &jpeg, "", true), "missing.jpg") << name;
    EXPECT_EQ(project.Read("web/documents/missing.jpg"), "placeholder");
  }
  EXPECT_NE(context.MissingFiles().find("documents/images/gone.jpg"), std::string::npos);
  // No placeholder of the kind: the name stays, as before.
  EXPECT_EQ(Save("gone.png", &png, "", true), "gone.png");
}

TEST_F(PictureFilesTest, FailedWriteNamesTheFile) {
  // A plain file in place of the folder makes the write fail on any platform.
  project.Write("web/documents", "a file where the folder should be");
  try {
    Save("", &jpeg);
    // FAIL returns from the test instead of throwing, so the handler below does not swallow it.
    FAIL() << "no error";
  } catch (const std::exception& error) {
    EXPECT_NE(std::string(error.what()).find("12-1.jpg"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace vlm
