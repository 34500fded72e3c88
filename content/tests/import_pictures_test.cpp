/*
 * Checks which picture addresses ImportPictureReader turns into a file and which it refuses.
 * RecordingReader stands between it and the disk and notes the paths asked for, so a test can
 * prove that an address was refused before any file was touched, not just that no picture came
 * back. PngSize serves as the probe that accepts a picture and gives its size.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/core/import/import_pictures.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

// Absolute, normalised and with forward slashes, because the tests compare it as text with the
// paths the reader asks for. The slash at the end stays, so names can be appended directly.
const std::string kFixtures = fs::absolute(VLM_FIXTURES_DIR "import/").lexically_normal().generic_string();

// Reads through the real reader and notes every file it is asked for.
struct RecordingReader {
  std::vector<std::string> opened;
  // The function returned holds a pointer to this object, so the recorder must outlive the picture
  // reader; the tests declare it first for that reason.
  ImportPictureReader::FileReader reader() {
    return [this](const std::string& path, std::uintmax_t maxBytes) {
      // Noted before the read, so an attempt that fails is counted too.
      opened.push_back(path);
      return ReadRegularFile(path, maxBytes);
    };
  }
};

// Width and height from a PNG header; other bytes are no picture.
bool PngSize(const std::string& bytes, const std::string& format, int& width, int& height) {
  // Width and height lie at bytes 16 to 23 of a PNG, hence the minimum of 24. The letters "PNG"
  // start at offset 1, behind the first byte of the signature.
  if (format != "png" || bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return false;
  const auto be32 = [&bytes](std::size_t at) {
    // Most significant byte first: 0, 0, 0, 3 gives 3. Without the casts a byte above 127 could be
    // sign-extended and spoil the higher bits.
    return (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
           (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
  };
  width = be32(16);
  height = be32(20);
  return true;
}

TEST(ImportPictures, AddressesInsideTheImportFolderLoad) {
  RecordingReader recorder;
  ImportPictureReader pictures(PngSize, recorder.reader());
  pictures.SetImportFolder(kFixtures + "site");
  const std::string inside = kFixtures + "site/pics/a.png";
  // Seven spellings of one file, among them backslashes, blanks around the address, %61 for "a"
  // and a file address with or without localhost.
  for (const std::string& address :
       std::vector<std::string>{"pics/a.png", "pics\\a.png", " ./pics/a.png ", "pics/%61.png", "file://" + inside,
                                "file://localhost" + inside, inside}) {
    recorder.opened.clear();
    const auto graphic = pictures.Load(address);
    ASSERT_TRUE(graphic) << address;
    EXPECT_EQ(graphic->format, "png");
    EXPECT_EQ(graphic->width, 3);
    EXPECT_EQ(graphic->height, 2);
    EXPECT_EQ(graphic->bytes, testing::ReadFileBytes(inside));
    // Exactly one file is opened, and under its normalised path whatever the spelling was.
    EXPECT_EQ(recorder.opened, std::vector<std::string>{inside}) << address;
  }
}

TEST(ImportPictures, AddressesOutsideOpenNoFile) {
  RecordingReader recorder;
  ImportPictureReader pictures(PngSize, recorder.reader());
  pictures.SetImportFolder(kFixtures + "site/");
  const std::string outside = kFixtures + "outside.png";
  // The file does exist, so a refusal below cannot be put down to a missing file.
  ASSERT_TRUE(fs::is_regular_file(outside));
  // A ".." is refused even where the path would lead back inside, as in pics/../pics/a.png, and
  // also when written as %2e%2e. A file address that names another host is refused although its
  // path is inside the folder.
  for (const std::string& address : std::vector<std::string>{
           "../outside.png", "..\\outside.png", "pics/../../outside.png", "pics/../pics/a.png", "%2e%2e/outside.png",
           outside, "file://" + outside, "file://" + kFixtures + "site/../outside.png",
           "file://host" + kFixtures + "site/pics/a.png", std::string("C:\\a.png"), std::string("c:/a.png"),
           std::string("http://h/a.png"), std::string("//h/site/pics/a.png"), std::string("data:image/png;base64,AAAA"),
           std::string(""), std::string("pics/"), std::string("pics/a.txt")}) {
    EXPECT_FALSE(pictures.Load(address)) << address;
  }
  // front() is evaluated only when the check fails, and then the list has an entry. The load of
  // bg.gif has to come after this check, as it may open the file.
  EXPECT_TRUE(recorder.opened.empty()) << recorder.opened.front();
  // A file that is there but is no picture the probe knows gives none.
  EXPECT_FALSE(pictures.Load("bg.gif"));
}

TEST(ImportPictures, WithoutAFolderNothingIsOpened) {
  RecordingReader recorder;
  ImportPictureReader pictures(PngSize, recorder.reader());
  const fs::path working = fs::current_path();
  fs::current_path(kFixtures + "site");  // never read from the working folder
  for (const std::string& address :
       std::vector<std::string>{"pics/a.png", "a.png", "file://" + kFixtures + "site/pics/a.png"})
    EXPECT_FALSE(pictures.Load(address)) << address;
  // The loop uses EXPECT so that this line is reached after a failure; otherwise later tests would
  // run in the wrong folder.
  fs::current_path(working);
  EXPECT_TRUE(recorder.opened.empty());
}

TEST(ImportPictures, OnlyRegularFilesWithinTheSizeLimit) {
  testing::TempFolder folder;
  folder.Write("big.png", std::string(64, 'x'));
  fs::create_directory(folder / "dir.png");
  // A file of 64 bytes is refused as a whole at a limit of 63, not cut off; a limit equal to its
  // size lets it through.
  EXPECT_FALSE(ReadRegularFile(folder / "big.png", 63));
  EXPECT_EQ(ReadRegularFile(folder / "big.png", 64), std::string(64, 'x'));
  EXPECT_FALSE(ReadRegularFile(folder / "dir.png", 1 << 20));
  EXPECT_FALSE(ReadRegularFile(folder / "none.png", 1 << 20));

  ImportPictureReader pictures;  // no probe: the picture keeps no size
  pictures.SetImportFolder(folder.path());
  // Written after the folder was set, so the reader has to look for names when it loads, not when
  // it is given the folder.
  folder.Write("Pics/Photo.PNG", "bytes");
  const auto graphic = pictures.Load("pics/photo.png");  // pages from other systems may differ in case
  ASSERT_TRUE(graphic);
  EXPECT_EQ(graphic->bytes, "bytes");
  EXPECT_EQ(graphic->width, 0);
}

}  // namespace
}  // namespace vlm
