// Reading pictures by content, writing them deterministically and only when
// their bytes change, and refusing bad files without leaving output.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QImageReader>
#include <filesystem>
#include <set>

#include "foundation/core/files/writing/file_ops.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/core/pictures/picture_limits.h"
#include "picture_samples.h"

namespace vlm {
namespace {

using testing::Filled;
using testing::TempFolder;

// 300 colours: a 20 × 15 picture with a colour of its own in every pixel.
Picture ManyColours() {
  Picture picture = Filled(20, 15, qRgb(0, 0, 0));
  // Red reaches 19 × 12 = 228 and green 14 × 17 = 238, so neither wraps and the two alone tell all
  // 300 pixels apart. Blue peaks at 175, so its modulo never takes effect.
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 20; ++x) picture.setPixel(x, y, qRgb(x * 12, y * 17, (x * 7 + y * 3) % 256));
  return picture;
}

// Entries of the file's global colour table (from its screen descriptor),
// and -1 when the file has none; the colours the picture really shows must
// not be more.
int GifPaletteSize(const std::string& file) {
  const std::string bytes = testing::ReadFileBytes(file);
  // Offset 10 follows the 6-byte signature and the 2-byte width and height. The at() call throws
  // on a file too short to have this byte.
  const auto flags = static_cast<unsigned char>(bytes.at(10));
  if (!(flags & 0x80)) return -1;
  // The low three bits n stand for 2^(n + 1) entries: 7 gives 256, 3 gives 16 and 0 gives 2.
  const int entries = 2 << (flags & 7);
  const Picture picture = LoadPicture(file);
  // The set holds whole QRgb values, so a transparent pixel counts as a colour of its own and
  // needs a palette entry too.
  std::set<QRgb> shown;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) shown.insert(picture.pixel(x, y));
  EXPECT_LE(static_cast<int>(shown.size()), entries) << file;
  return entries;
}

TEST(PictureFile, GifKeepsAtMostTheAskedColours) {
  TempFolder folder;
  const Picture picture = ManyColours();
  SavePicture(picture, folder / "many.gif", PictureFormat::kGif);
  SavePicture(picture, folder / "few.gif", PictureFormat::kGif16);
  const int full = GifPaletteSize(folder / "many.gif"), small = GifPaletteSize(folder / "few.gif");
  // 300 colours cannot fit a GIF palette, so both files had to be reduced. The lower bounds also
  // catch the -1 for a file without a global table, and more than 16 entries shows that the small
  // limit was not used for the plain format.
  EXPECT_GT(full, 16);
  EXPECT_LE(full, 256);
  EXPECT_GT(small, 2);
  EXPECT_LE(small, 16);

  Picture two = Filled(4, 4, qRgb(10, 20, 30));
  two.setPixel(1, 1, qRgb(200, 100, 0));
  SavePicture(two, folder / "exact.gif", PictureFormat::kGif);
  const Picture back = LoadPicture(folder / "exact.gif");
  // The mask drops the alpha byte, so just red, green and blue are compared.
  EXPECT_EQ(back.pixel(1, 1) & 0xFFFFFFu, qRgb(200, 100, 0) & 0xFFFFFFu) << "few colours are kept exactly";
  EXPECT_EQ(back.pixel(0, 0) & 0xFFFFFFu, qRgb(10, 20, 30) & 0xFFFFFFu);

  // A GIF pixel is either fully clear or fully opaque, so 0 and 255 are the alphas that can
  // survive the round trip.
  Picture clear = Filled(3, 3, qRgba(0, 0, 255, 255), true);
  clear.setPixel(0, 0, qRgba(0, 0, 0, 0));
  SavePicture(clear, folder / "clear.gif", PictureFormat::kGif);
  const Picture clearBack = LoadPicture(folder / "clear.gif");
  EXPECT_EQ(qAlpha(clearBack.pixel(0, 0)), 0) << "transparent pixels get the GIF's transparent entry";
  EXPECT_EQ(qAlpha(clearBack.pixel(1, 1)), 255);
}

TEST(PictureFile, RoundTripsByContentWhateverTheName) {
  TempFolder folder;
  const Picture picture = ManyColours();
  struct Row {
    const char* name;
    PictureFormat format;
  };
  // The last row stores JPEG bytes under a .png name, which loads only if the reader goes by
  // content and not by extension.
  for (const Row& r : {Row{"a.png", PictureFormat::kPng}, Row{"a.bmp", PictureFormat::kBmp},
                       Row{"jpeg_named.png", PictureFormat::kJpeg}}) {
    SavePicture(picture, folder / r.name, r.format);
    const Picture back = LoadPicture(folder / r.name);
    EXPECT_EQ(std::make_pair(back.width(), back.height()), std::make_pair(20, 15)) << r.name;
    // JPEG is lossy, so its pixels cannot be compared exactly; its size still can.
    if (r.format != PictureFormat::kJpeg) {
      EXPECT_EQ(back.image, picture.image) << r.name;
    }
  }
  Picture withAlpha = Filled(2, 2, qRgba(1, 2, 3, 77), true);
  SavePicture(withAlpha, folder / "alpha.png", PictureFormat::kPng);
  EXPECT_TRUE(LoadPicture(folder / "alpha.png").hasAlpha());
  // Uses the a.png written by the loop above, whose source picture has no alpha.
  EXPECT_FALSE(LoadPicture(folder / "a.png").hasAlpha()) << "an opaque picture stays an RGB PNG";
  int width = 0, height = 0;
  EXPECT_TRUE(ReadPictureSize(folder / "a.bmp", width, height));
  EXPECT_EQ(width, 20);
  EXPECT_FALSE(ReadPictureSize(folder / "missing.png", width, height));
}

TEST(PictureFile, UnchangedPictureKeepsItsFile) {
  TempFolder folder;
  const std::string file = folder / "button.png";
  EXPECT_TRUE(SavePicture(ManyColours(), file, PictureFormat::kPng));
  // Setting the file an hour back makes a rewrite show in its time stamp without sleeping, even
  // where the file system keeps coarse times.
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  std::filesystem::last_write_time(file, old);
  EXPECT_FALSE(SavePicture(ManyColours(), file, PictureFormat::kPng)) << "the same bytes are not written again";
  EXPECT_EQ(std::filesystem::last_write_time(file), old);
  // Skipping an unchanged file works by comparing bytes, so encoding must be repeatable. With 300
  // colours this also covers the palette reduction, where an unstable order of colours would
  // change the output.
  EXPECT_EQ(EncodePicture(ManyColours(), PictureFormat::kGif), EncodePicture(ManyColours(), PictureFormat::kGif));
  EXPECT_TRUE(SavePicture(Filled(2, 2, qRgb(1, 1, 1)), file, PictureFormat::kPng));
  EXPECT_NE(std::filesystem::last_write_time(file), old);
}

// A PNG header claiming width × height pixels and nothing after it.
std::string PngHeaderOnly(std::uint32_t width, std::uint32_t height) {
  // Starts from a genuine 1 × 1 PNG so that the signature and chunk layout are right, then alters
  // the two size fields in place.
  QImage image(1, 1, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  std::string bytes(data.constData(), static_cast<std::size_t>(data.size()));
  // In a PNG the 8-byte signature, 4-byte chunk length and 4-byte chunk type put the width at
  // offset 16 and the height at 20, both with the high byte first. 60000 is written as 00 00 EA
  // 60.
  for (int i = 0; i < 4; ++i) {
    bytes[16 + i] = static_cast<char>(width >> (24 - 8 * i));
    bytes[20 + i] = static_cast<char>(height >> (24 - 8 * i));
  }
  return bytes;  // the header's checksum no longer matches, as in a forged file
}

TEST(PictureFile, BadFilesRaiseAnErrorNamingTheFileAndLeaveNoOutput) {
  TempFolder folder;
  SavePicture(ManyColours(), folder / "good.png", PictureFormat::kPng);
  const std::string good = testing::ReadFileBytes(folder / "good.png");
  struct Row {
    const char* name;
    std::string bytes;
  };
  // Each row spoils the input in its own way: a file cut in half, bytes with no picture signature,
  // a claimed 3.6 thousand million pixels, and no bytes at all.
  for (const Row& r : {Row{"truncated.png", good.substr(0, good.size() / 2)},
                       Row{"noise.jpg", std::string("\x13\x57\x9b\xdf random bytes, not a picture", 33)},
                       Row{"huge.png", PngHeaderOnly(60000, 60000)}, Row{"empty.gif", ""}}) {
    const std::string file = folder.Write(r.name, r.bytes);
    const std::string out = folder / (std::string(r.name) + ".out.png");
    try {
      // The picture is loaded as an argument, so an error there means that SavePicture is never
      // entered for this target.
      SavePicture(LoadPicture(file), out, PictureFormat::kPng);
      ADD_FAILURE() << r.name << " was read";
    } catch (const PictureError& error) {
      EXPECT_EQ(error.file(), file);
      EXPECT_NE(std::string(error.what()).find(r.name), std::string::npos) << error.what();
    }
    EXPECT_FALSE(folder.Exists(std::string(r.name) + ".out.png"));
  }
  EXPECT_THROW(LoadPicture(folder / "missing.png"), PictureError);
}

TEST(PictureFile, UnwritableTargetKeepsTheOldFile) {
  TempFolder folder;
  // A folder with something in it occupies the target name, so no file can take its place,
  // whatever rights the user has.
  folder.Write("taken.png/inside.txt", "x");
  EXPECT_THROW(SavePicture(ManyColours(), folder / "taken.png", PictureFormat::kPng), PictureError);
  EXPECT_EQ(folder.Read("taken.png/inside.txt"), "x");
  EXPECT_EQ(testing::EntryCount(folder.path()), 1) << "no temporary file is left";
  if (geteuid() == 0) return;  // root writes into read-only folders
  const std::string file = folder / "locked/pic.png";
  // The file has to exist before its folder is locked. Nothing else creates the folder, so this
  // call also relies on SavePicture making it.
  SavePicture(Filled(2, 2, qRgb(1, 1, 1)), file, PictureFormat::kPng);
  const std::string before = testing::ReadFileBytes(file);
  ::chmod((folder / "locked").c_str(), 0555);
  // Mode 0555 forbids new entries in the folder while pic.png keeps its own write permission, so
  // the error is expected because saving needs a new entry there. EXPECT_THROW does not end the
  // test on failure, so the next line still gives the folder its rights back.
  EXPECT_THROW(SavePicture(ManyColours(), file, PictureFormat::kPng), PictureError);
  ::chmod((folder / "locked").c_str(), 0755);
  EXPECT_EQ(testing::ReadFileBytes(file), before);
}

TEST(PictureFile, FormatFollowsTheExtension) {
  struct Row {
    const char* name;
    PictureFormat format;
  };
  // Case is ignored, and what is not recognised falls back to JPEG. That includes .bmp, although a
  // BMP format exists, and a bare "gif" without a dot.
  for (const Row& r :
       {Row{"a.GIF", PictureFormat::kGif}, Row{"a.png", PictureFormat::kPng}, Row{"a.jpeg", PictureFormat::kJpeg},
        Row{"a.bmp", PictureFormat::kJpeg}, Row{"gif", PictureFormat::kJpeg}})
    EXPECT_EQ(FormatForExtension(r.name), r.format) << r.name;
}

TEST(PictureLimits, EachSideAndThePixelsInAllAreBounded) {
  struct Row {
    std::int64_t width, height;
    const char* problem;  // "" when allowed
  };
  // The limits are 16384 a side and 16384 × 4096 = 67108864 pixels in all; 8193 × 8192 passes the
  // side check but is 8192 pixels over. 30000 × 30000 breaks both limits and reports the side. The
  // width 2^40 would become 0 if cut to 32 bits, so it shows that the check works in 64 bits.
  for (const Row& r :
       {Row{16384, 4096, ""}, Row{400, 16383, ""}, Row{16385, 1, "a side"}, Row{30000, 30000, "a side"},
        Row{16384, 4097, "in all"}, Row{8193, 8192, "in all"}, Row{std::int64_t{1} << 40, 3, "a side"}}) {
    const std::string problem = PictureSizeProblem(r.width, r.height);
    // Searching for an empty string succeeds in every text, so allowed rows need an exact
    // comparison.
    if (*r.problem == '\0')
      EXPECT_EQ(problem, "") << r.width << " x " << r.height;
    else
      EXPECT_NE(problem.find(r.problem), std::string::npos) << r.width << " x " << r.height << ": " << problem;
  }
}

}  // namespace
}  // namespace vlm
