// Folder values from settings files: anchored, never resolved against the
// working folder, never leading out of their anchor.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/core/files/folders/stored_folder.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

// An accepted folder comes back with "/" as separator, ".." resolved and a slash at its end. It
// need not exist: "old" is never created here.
TEST(StoredFolder, RelativeValuesStayInsideTheirAnchor) {
  testing::TempFolder tmp;
  tmp.Write("anchor/file.txt", "x");
  tmp.Write("outside/readme.txt", "x");
  // Named without any "..", this link still leads out of the anchor, so checking the text alone
  // would accept it.
  std::filesystem::create_symlink(tmp / "outside", tmp / "anchor/link");
  const std::string anchor = tmp / "anchor/";
  // Either the folder or the refusal is filled, and for an empty value neither. An absolute path
  // is taken as it is, even outside the anchor, but a drive letter is refused.
  const struct {
    const char* value;
    std::string folder;  // empty: refused
    const char* refusal;
  } cases[] = {
      {"", "", ""},
      {"old", anchor + "old/", ""},
      {"old\\deeper\\", anchor + "old/deeper/", ""},
      {"old/../kept/", anchor + "kept/", ""},
      {"./", anchor, ""},
      {"../ESCAPED_BACKUP/", "", "leads out of"},
      {"../../../../x/", "", "leads out of"},
      {"old/../../x", "", "leads out of"},
      {"link/", "", "leads out of"},
      {"file.txt", "", "is not a folder"},
      {"D:\\Backups", "", "drive"},
      {"/srv/backups", "/srv/backups/", ""},
      {"\\srv\\backups\\..\\b", "/srv/b/", ""},
  };
  for (const auto& c : cases) {
    const StoredFolder stored = AnchorStoredFolder(c.value, anchor);
    EXPECT_EQ(stored.folder, c.folder) << c.value;
    if (*c.refusal)
      EXPECT_NE(stored.refusal.find(c.refusal), std::string::npos) << c.value << ": " << stored.refusal;
    else
      EXPECT_EQ(stored.refusal, "") << c.value;
  }
  // An absolute path to an existing file is refused too, with exactly this text.
  EXPECT_EQ(AnchorStoredFolder(tmp / "anchor/file.txt", anchor).refusal, "is not a folder");
}

}  // namespace
}  // namespace vlm
