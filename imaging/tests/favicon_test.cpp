// The favicon file: its bytes, how a reader sees it, and the project command
// that writes it.
#include <gtest/gtest.h>

#include <QImageReader>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/ports/port_slot.h"
#include "imaging/core/factory/image_factory_port.h"
#include "imaging/core/favicon/icon_file.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/core/pictures/picture_file.h"
#include "picture_samples.h"
#include "site/core/ports/image_factory_services.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/ports/project_ports.h"
#include "site/testing/project_sandbox.h"

namespace vlm {
namespace {

using testing::Filled;
using testing::Fixture;
using testing::TempFolder;

// Checks the icon made from a picture three ways: the raw bytes of the written file, what Qt's
// image reader sees in it, and the result of the project command that picks a favicon. The byte
// tests go through SaveBitmapAsIcon, or through BitmapToIcon and EncodeIcon where no file is
// needed. The last test fills the dialog and window ports with one scripted object before it runs
// the command.
unsigned Byte(const std::string& bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

TEST(Favicon, IconFileOfAFortyPixelPicture) {
  TempFolder folder;
  const std::string icon = folder / "favicon.ico";
  SaveBitmapAsIcon(LoadPicture(Fixture("square40.png")), icon);
  const std::string bytes = testing::ReadFileBytes(icon);
  // 6 header + 16 directory entry + 40 bitmap header + 1024 palette (256 x 4) + 32 x 32 pixels +
  // 32 mask rows of 4 bytes = 2238.
  ASSERT_EQ(bytes.size(), 2238u);
  // The explicit length is needed because the literal starts with a zero byte and would otherwise
  // make an empty string.
  EXPECT_EQ(bytes.substr(0, 6), std::string("\0\0\1\0\1\0", 6));
  EXPECT_EQ(std::vector<unsigned>({Byte(bytes, 6), Byte(bytes, 7), Byte(bytes, 8)}),
            std::vector<unsigned>({32, 32, 8}));
  // The image data follows the 6-byte header and the single 16-byte entry, hence 22.
  EXPECT_EQ(Byte(bytes, 18), 22u) << "image data offset";

  QImageReader reader(QString::fromStdString(icon));
  const QImage read = reader.read();
  ASSERT_FALSE(read.isNull()) << reader.errorString().toStdString();
  EXPECT_EQ(read.size(), QSize(32, 32));
  const QImage argb = read.convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(qAlpha(argb.pixel(0, 0)), 0) << "white ground is transparent";
  EXPECT_EQ(qAlpha(argb.pixel(31, 31)), 0);
  EXPECT_EQ(argb.pixel(15, 15), qRgba(0, 0, 0, 255)) << "the black square stays opaque";
}

TEST(Favicon, IconSizeFollowsThePicture) {
  struct Row {
    int side, iconSide;
  };
  for (const Row& r : {Row{16, 16}, Row{32, 32}, Row{20, 32}, Row{8, 32}}) {
    const IconImage icon = BitmapToIcon(Filled(r.side, r.side, qRgb(250, 0, 0)));
    EXPECT_EQ(icon.size(), r.iconSide) << r.side;
  }
  // Row 15 is the bottom row, so the black corner is the bottom left one; the other three stay
  // yellow.
  Picture blackCorner = Filled(16, 16, qRgb(200, 200, 0));
  blackCorner.setPixel(0, 15, qRgb(0, 0, 0));
  blackCorner.setPixel(5, 5, qRgb(0, 0, 0));
  const IconImage icon = BitmapToIcon(blackCorner);
  EXPECT_TRUE(icon.mask[5 * 16 + 5]) << "with a black corner every black pixel is transparent";
  EXPECT_FALSE(icon.mask[0]);
  // A 16-pixel mask row needs 2 bytes but is padded to 4, which gives the 4 * 16 at the end.
  EXPECT_EQ(EncodeIcon(icon).size(), 6u + 16 + 40 + 1024 + 16 * 16 + 4 * 16);
}

TEST(Favicon, EmptyPictureIsNotAnIcon) {
  TempFolder folder;
  try {
    SaveBitmapAsIcon(Picture(), folder / "favicon.ico");
    ADD_FAILURE() << "an empty picture was written";
  } catch (const PictureError& error) {
    // The text is checked as a substring, so the message may carry more around it.
    EXPECT_NE(std::string(error.what()).find("Bitmap image is not valid"), std::string::npos);
  }
  EXPECT_FALSE(folder.Exists("favicon.ico"));
}

// Answers the picture dialog with one file and shows 32-pixel favicons.
class ScriptedChooser final : public PictureChooser, public MainWindowPort {
 public:
  std::string SelectPictureFile(const std::string&) override { return chosen; }
  int FaviconSize() const override { return 32; }
  void ShowFavicon(const std::string& file) override { shown = file; }
  std::string chosen, shown;
};

TEST(Favicon, ChooseFaviconWritesTheProjectsIcon) {
  testing::ProjectSandbox box;
  box.MakeProject("Site");
  ScriptedChooser chooser;
  ScopedPort<PictureChooser> picker(setPictureChooser, chooser);
  ScopedPort<MainWindowPort> window(setMainWindowPort, chooser);
  InstallImageFactoryServices();
  // Clears the services on the way out, even when the test leaves early. Declared after the ports,
  // it runs before they are released.
  struct Uninstall {
    ~Uninstall() { setImageFactoryServices(nullptr); }
  } uninstall;
  {
    TProject project(box.Project(), "Site");
    chooser.chosen = Fixture("square40.png");
    project.ChooseFavicon();
  }
  const Picture icon = LoadPicture(box.Project() + "web/favicon.ico");
  EXPECT_EQ(icon.width(), 32);
  // The command leaves two files: the icon in the web folder and a JPEG preview, whose path goes
  // to the window.
  EXPECT_EQ(chooser.shown, box.Project() + "tempimages/favicon.jpg");
  EXPECT_EQ(LoadPicture(chooser.shown).width(), 32) << "the preview is scaled to the favicon size";
}

}  // namespace
}  // namespace vlm
