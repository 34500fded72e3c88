// The check of a package before it is installed, and the file digest it is
// compared by.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/archives/zip_verify.h"
#include "foundation/core/files/identity/file_digest.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/testing/test_archives.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

using testing::TempFolder;

// Makes the same letters on every run from a fixed seed. They are irregular, so they stay large
// when compressed, which the damage test relies on. Unsigned overflow wraps by definition, and the
// higher bits are used because the low bits of such a generator repeat quickly. With 32-bit
// unsigned, the first step gives 3429651764; shifted by 16 that is 52332, and modulo 26 it is 20,
// the letter "u".
std::string SomeText(int length) {
  std::string text;
  unsigned seed = 7;
  for (int i = 0; i < length; ++i) {
    seed = seed * 1103515245u + 12345u;
    text += static_cast<char>('a' + (seed >> 16) % 26);
  }
  return text;
}

TEST(VerifyZipArchive, AcceptsAWholeArchiveAndNamesWhatIsWrongWithOthers) {
  TempFolder dir;
  std::string error;
  // Holds a folder entry, a file with data and an empty file, so that none of these counts as
  // damage.
  ASSERT_TRUE(testing::BuildArchive(dir / "good.zip", {{"data/", ""}, {"data/a.txt", SomeText(3000)}, {"b", ""}}));
  EXPECT_TRUE(VerifyZipArchive(dir / "good.zip", &error)) << error;

  // The bad entry comes second, so the check has to go on after a good one.
  ASSERT_TRUE(testing::BuildArchive(dir / "escape.zip", {{"a.txt", "x"}, {"../up.txt", "y"}}));
  EXPECT_FALSE(VerifyZipArchive(dir / "escape.zip", &error));
  EXPECT_NE(error.find("\"../up.txt\""), std::string::npos) << error;

  ASSERT_TRUE(testing::BuildArchive(dir / "link.zip", {{"l", "/etc", S_IFLNK | 0777}}));
  EXPECT_FALSE(VerifyZipArchive(dir / "link.zip", &error));

  dir.Write("html.zip", "<html>Please enter a valid login ID and password</html>");
  EXPECT_FALSE(VerifyZipArchive(dir / "html.zip", &error)) << "an error page is no archive";
  EXPECT_FALSE(VerifyZipArchive(dir / "none.zip", &error));
}

TEST(VerifyZipArchive, FindsDamagedEntryData) {
  TempFolder dir;
  ASSERT_TRUE(testing::BuildArchive(dir / "p.zip", {{"big.txt", SomeText(4000)}}));
  std::string bytes = dir.Read("p.zip");
  // XOR with a value other than zero always changes the byte, and the length stays the same. The
  // 4000 letters carry about 4.7 bits each, some 2350 bytes even when packed tightly, so the
  // middle of the archive lies in the entry's data and not in its headers.
  bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x5A);
  dir.Write("p.zip", bytes);
  std::string error;
  EXPECT_FALSE(VerifyZipArchive(dir / "p.zip", &error));
  EXPECT_NE(error.find("big.txt"), std::string::npos) << error;
}

// Entries each safe alone that extraction could not all write: it would stop
// half-way through the folder it installs into.
TEST(VerifyZipArchive, RefusesEntriesThatCannotAllBeWritten) {
  struct Case {
    const char* name;
    std::vector<testing::TestEntry> entries;
    const char* refused;  // the entry named in the reason; nullptr when the archive is whole
  };
  // Names are compared after their dot parts and doubled slashes are dropped, but reported as
  // spelt. "a/./b" is the file a/b, while "a//b/c" needs a/b as a folder, so they clash. In the
  // last row a/b and a/c only share the folder a, and "./" is the destination itself.
  const std::vector<Case> cases = {
      {"a file named dot", {{"a.txt", "x"}, {".", "y"}}, "\".\""},
      {"a file ending in dot", {{"a/.", "y"}}, "\"a/.\""},
      {"a file beside a folder of its name", {{"a", "x"}, {"a/b", "y"}}, "\"a\""},
      {"a folder entry and a file", {{"a/", ""}, {"a", "x"}}, "\"a\""},
      {"the same clash spelt with dot parts", {{"a/./b", "x"}, {"a//b/c", "y"}}, "\"a/./b\""},
      {"dot parts elsewhere", {{"./a/./b", "x"}, {"a/c", "y"}, {"./", ""}}, nullptr},
  };
  TempFolder dir;
  for (const Case& c : cases) {
    ASSERT_TRUE(testing::BuildArchive(dir / "p.zip", c.entries)) << c.name;
    std::string error;
    // The call must succeed exactly for the cases without a refused name.
    EXPECT_EQ(VerifyZipArchive(dir / "p.zip", &error), c.refused == nullptr) << c.name << ": " << error;
    if (c.refused) {
      EXPECT_NE(error.find(c.refused), std::string::npos) << c.name << ": " << error;
    }
  }
}

TEST(FileSha256Hex, DigestsTheBytesOrThrows) {
  TempFolder dir;
  dir.Write("abc", "abc");
  EXPECT_EQ(FileSha256Hex(dir / "abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  dir.Write("empty", "");
  EXPECT_EQ(FileSha256Hex(dir / "empty"), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  dir.Write("big", std::string(200000, 'a'));  // more than one read buffer
  EXPECT_EQ(FileSha256Hex(dir / "big"), "2287d207f24a941ff3b56c04c8a25ad56b63e3023207b3bb5b4ac0c9869d74be");
  // A missing file must throw, or it could be mistaken for an empty one, which has a digest of its
  // own.
  EXPECT_THROW(FileSha256Hex(dir / "missing"), FileError);
}

}  // namespace
}  // namespace vlm
