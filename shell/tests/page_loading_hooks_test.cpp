// The page editor's picture loader: missing pictures show the shared
// placeholder of their kind, generated pictures are made again, imported
// pages' pictures stay in their own folder, and a damaged file is mended
// from the web folder's copy or left alone.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <filesystem>
#include <functional>
#include <vector>

#include "imaging/core/pictures/gif_encoder.h"
#include "platform/testing/temp_folder.h"
#include "shell/core/page_editor/page_picture_loader.h"

namespace vlm {
namespace {

// A picture file's bytes of the given size; its size tells which file loaded.
std::string PictureBytes(const char* format, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so the fill makes the bytes the same on every call.
  image.fill(Qt::gray);
  // Qt reads GIF files but has no writer for them, so image.save would leave the bytes empty. GIFs
  // go through the program's own encoder instead.
  if (std::string(format) == "GIF") return EncodeGif(Picture(image), 16);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes.toStdString();
}

// Each test gets a temporary program folder with placeholders of different widths: 11 for JPG, 12
// for PNG, 13 for GIF and 14 for forms.gif. The width of an answer therefore proves which file was
// used. New pictures in these tests need widths other than these four.
class PageLoadingHooks : public ::testing::Test {
 protected:
  PageLoadingHooks() {
    const std::string shared = "program/webtemplates/___shared/images/";
    root.Write(shared + "missing.jpg", PictureBytes("JPG", 11, 1));
    root.Write(shared + "missing.png", PictureBytes("PNG", 12, 1));
    root.Write(shared + "missing.gif", PictureBytes("GIF", 13, 1));
    root.Write("program/plugins/forms.gif", PictureBytes("GIF", 14, 1));
    // The folder exists but is empty, so a name misses unless the test writes its file first.
    std::filesystem::create_directories(project + "images");
  }

  // Both the context and the hooks are built anew on each call. The button maker hook holds this
  // fixture's pointer, so a loader must not outlive the test.
  PagePictureLoader Loader() {
    PagePictureContext context{.projectFolder = project,
                               .programFolder = root.path() + "program/",
                               .pageWebFolder = project + "web/documents/"};
    PagePictureHooks hooks;
    hooks.buttonSection = [] { return std::string("BACKIMAGEPATH button.gif\r\nDUALSTATEBUTTONS FALSE"); };
    hooks.makeButton = [this](const ButtonImageRequest& request) {
      made.push_back(request.text);
      // outputBase is a full path without extension, while root.Write takes a path below the root,
      // so the root's length is cut off the front. The hook then returns the extension it wrote,
      // and the loader builds the replacement name from that.
      root.Write(request.outputBase.substr(root.path().size()) + ".gif", PictureBytes("GIF", 40, 20));
      return std::string(".gif");
    };
    return PagePictureLoader(context, hooks);
  }

  // An answer without a graphic gives -1, which matches no placeholder, so the check fails instead
  // of reading through an empty pointer.
  int LoadedWidth(const richdoc::PictureAnswer& answer) { return answer.graphic ? answer.graphic->width : -1; }

  // Must stay above project: members are initialised in the order they are declared, and project
  // is built from root.path().
  testing::TempFolder root;
  const std::string project = root.path() + "site/";
  std::vector<std::string> made;  // captions the button maker drew
};

TEST_F(PageLoadingHooks, MissingPicturesShowThePlaceholderOfTheirKind) {
  // The less obvious rows: a name without extension falls back to the GIF placeholder and .bmp to
  // the PNG one. A button whose caption is empty or "missing image" also counts as missing.
  struct Case {
    const char* name;
    int placeholderWidth;
  } cases[] = {{"a.jpeg", 11},
               {"b.png", 12},
               {"c.gif", 13},
               {"d", 13},
               {"forms.gif", 14},
               {"e.bmp", 12},
               {"btn_x.gif|missing image|BUTTONIMAGE", 13},
               {"f.gif||BUTTONIMAGE", 13}};
  for (const Case& c : cases) {
    // A fresh loader for each name keeps the result of one case from serving the next.
    PagePictureLoader loader = Loader();
    const richdoc::PictureAnswer answer = loader.Resolve(c.name, "");
    EXPECT_TRUE(answer.missing) << c.name;
    EXPECT_EQ(LoadedWidth(answer), c.placeholderWidth) << c.name;
  }
  EXPECT_TRUE(made.empty());  // a picture without a caption to draw is not made
}

TEST_F(PageLoadingHooks, GeneratedPicturesAreMadeAgain) {
  PagePictureLoader loader = Loader();
  richdoc::PictureAnswer answer = loader.Resolve("btn_home.gif|Home|BUTTONIMAGE", "");
  EXPECT_FALSE(answer.missing);
  EXPECT_TRUE(answer.rebuilt);
  EXPECT_EQ(LoadedWidth(answer), 40);
  EXPECT_TRUE(root.Exists("site/images/btn_home.gif"));
  EXPECT_EQ(made, std::vector<std::string>{"Home"});

  // The template's buttons are GIFs: a PNG button's name follows the new file.
  answer = loader.Resolve("btn_go.png|Go%20on|BUTTONIMAGE", "");
  // Only the extension changes, to the one the button maker returned. The caption field keeps its
  // %20, though the text handed over for drawing is decoded.
  EXPECT_EQ(answer.replacementName, "btn_go.gif|Go%20on|BUTTONIMAGE");
  EXPECT_EQ(made.back(), "Go on");

  // An 8-bit page's caption is drawn as the text its charset means.
  loader.SetPageCharset(0);  // Western
  loader.Resolve("btn_cafe.gif|Caf%E9|BUTTONIMAGE", "");
  // Under charset 0 the byte E9 is é, which reaches the button maker as the UTF-8 bytes C3 A9.
  EXPECT_EQ(made.back(), "Caf\xC3\xA9");

  // The size of this kind of picture is read from its name: 300 wide and 200 high.
  answer = loader.Resolve("flash_300_200_x.gif", "");
  ASSERT_TRUE(answer.graphic);
  EXPECT_EQ(answer.graphic->width, 300);
  EXPECT_EQ(answer.graphic->height, 200);
  EXPECT_TRUE(root.Exists("site/images/flash_300_200_x.gif"));
  // Still the three captions Home, Go on and Café: the flash picture did not pass through the
  // button maker.
  EXPECT_EQ(made.size(), 3u);
}

TEST_F(PageLoadingHooks, HtmlButtonsTakeTheCaptionWidthAndTheTemplateButtonHeight) {
  root.Write("template/images/button.gif", PictureBytes("GIF", 90, 33));
  // button.gif exists in the template and gives its own height, 33. none.gif does not, so
  // htmlButtonHeight, 24, is used.
  for (const auto& [picture, height] : {std::pair{"button.gif", 33}, std::pair{"none.gif", 24}}) {
    PagePictureContext context{.projectFolder = project,
                               .programFolder = root.path() + "program/",
                               .pageWebFolder = project + "web/documents/",
                               .templateFolder = root.path() + "template/",
                               .htmlButtons = true,
                               .htmlButtonHeight = 24};
    PagePictureHooks hooks;
    hooks.buttonSection = [picture] { return "BACKIMAGEPATH " + std::string(picture); };
    hooks.captionWidth = [](const std::string& caption) { return static_cast<int>(caption.size()) * 10; };
    hooks.makeButton = [this](const ButtonImageRequest& request) {
      made.push_back(request.text);
      return std::string(".gif");
    };
    PagePictureLoader loader(context, hooks);
    const richdoc::PictureAnswer answer = loader.Resolve("btn_home.gif|Home|BUTTONIMAGE", "");
    ASSERT_TRUE(answer.newSize) << picture;
    // The caption hook measures "Home" as 4 * 10 = 40 and the loader adds 26, giving 66. The 90
    // pixel width of the template's picture plays no part.
    EXPECT_EQ(*answer.newSize, std::make_pair(66, height)) << picture;
    EXPECT_FALSE(answer.rebuilt);
  }
  EXPECT_TRUE(made.empty());  // HTML buttons are drawn by the page, no file is made
}

TEST_F(PageLoadingHooks, ImportedPagesKeepTheirPicturesInOneFolderOfImages) {
  root.Write("site/images/7/htmlimport_a.png", PictureBytes("PNG", 21, 1));
  PagePictureLoader loader = Loader();
  // The backslash in the stored name is a folder separator, so this finds
  // images/7/htmlimport_a.png.
  richdoc::PictureAnswer answer = loader.Resolve("7\\htmlimport_a.png", "");
  EXPECT_FALSE(answer.missing);
  EXPECT_EQ(LoadedWidth(answer), 21);

  // A name that leads out of the images folder is answered with the PNG placeholder, and its
  // caption does not cause a button to be made.
  answer = loader.Resolve("..\\x\\htmlimport_a.png|Caption|BUTTONIMAGE", "");
  EXPECT_TRUE(answer.missing);
  EXPECT_EQ(LoadedWidth(answer), 12);
  // Seen from site/images, the name's folder would be site/x. The next check looks one level
  // higher.
  EXPECT_FALSE(std::filesystem::exists(project + "x"));
  EXPECT_FALSE(std::filesystem::exists(root.path() + "x"));
  EXPECT_TRUE(made.empty());
}

TEST_F(PageLoadingHooks, DamagedPicturesAreMendedFromTheWebCopyOrLeftAlone) {
  root.Write("site/images/p.png", "not a picture");
  const std::string good = PictureBytes("PNG", 31, 1);
  root.Write("site/web/documents/p.png", good);
  PagePictureLoader loader = Loader();
  richdoc::PictureAnswer answer = loader.Resolve("p.png", "");
  EXPECT_FALSE(answer.missing);
  EXPECT_EQ(LoadedWidth(answer), 31);
  // The web copy is written over the damaged file byte for byte, not merely shown in its place.
  EXPECT_EQ(root.Read("site/images/p.png"), good);

  // No good copy: the user's file stays as it is and the page shows the placeholder.
  root.Write("site/images/q.wmf", "a metafile we cannot draw");
  root.Write("site/web/documents/q.wmf", "damaged as well");
  answer = loader.Resolve("q.wmf", "");
  EXPECT_TRUE(answer.missing);
  EXPECT_EQ(root.Read("site/images/q.wmf"), "a metafile we cannot draw");
  EXPECT_TRUE(made.empty());
}

}  // namespace
}  // namespace vlm
