/*
 * Checks the rules that keep file names and paths within a folder and within a length. Two
 * functions judge text alone: one cleans a relative entry path or returns an empty string, the
 * other tells whether a name is a single entry. The folder check also follows links on disk, and
 * the length check counts bytes.
 */
#include "foundation/core/files/paths/safe_path.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

// Only ".." as a whole part is refused, so "..x/y" passes. A refusal and an empty entry both give
// "", which callers cannot tell apart.
TEST(SafePath, EntryPathsThatCouldLeaveTheFolderAreRefused) {
  const std::pair<std::string, std::string> cases[] = {
      {"a/b.txt", "a/b.txt"},
      {"a\\b.txt", "a/b.txt"},
      {"..x/y", "..x/y"},
      {"a/./b", "a/./b"},
      {"", ""},
      {"/etc/passwd", ""},
      {"\\x", ""},
      {"c:/x", ""},
      {"Z:x", ""},
      {"..", ""},
      {"a/../../b", ""},
      {"a\\..\\b", ""},
  };
  for (const auto& [entry, safe] : cases) EXPECT_EQ(SafeEntryPath(entry), safe) << entry;
}

TEST(SafePath, SingleEntryNamesMayBeHiddenButHoldNoSeparator) {
  const std::pair<std::string_view, bool> cases[] = {
      {"page.html", true}, {".htaccess", true}, {"..x", true},  {"", false},
      {".", false},        {"..", false},       {"a/b", false}, {"a\\b", false},
  };
  for (auto [name, single] : cases) EXPECT_EQ(IsSingleEntryName(name), single) << name;
}

TEST(SafePath, InsideAFolderWithLinksResolved) {
  testing::TempFolder root;
  root.Write("project/template/a.png", "a");
  root.Write("secret.png", "s");
  // Lies inside the project by its name, but leads to a file outside it.
  std::filesystem::create_symlink(root.path() + "secret.png", root.path() + "project/template/link.png");
  const std::string project = root.path() + "project/";
  EXPECT_TRUE(IsInsideFolder(project + "template/a.png", project));
  EXPECT_TRUE(IsInsideFolder(project + "template/new/", project));  // not there yet
  EXPECT_FALSE(IsInsideFolder(project + "template/../../secret.png", project));
  EXPECT_FALSE(IsInsideFolder(project + "template/link.png", project));
  EXPECT_FALSE(IsInsideFolder(project, project));
  // Shares the leading characters "project" but is another folder, so a plain prefix comparison is
  // not enough.
  EXPECT_FALSE(IsInsideFolder(root.path() + "projectx/a", project));
  EXPECT_FALSE(IsInsideFolder("", project));
}

TEST(SafePath, LongNamesAreCutBeforeTheirExtension) {
  // These 23 bytes must fit into 20. The extension takes 5 and leaves 15, but the fifteenth byte
  // is the first half of a "ü", so the cut falls back to 14 and the result has 19 bytes.
  const std::string umlauts = std::string(14, 'a') + "\xC3\xBC\xC3\xBC" + ".html";  // 14 + 4 bytes + 5
  const std::pair<std::string, std::string> cases[] = {
      {std::string(251, 'p') + ".html", std::string(15, 'p') + ".html"},
      {"short.html", "short.html"},
      {std::string(30, 'x'), std::string(20, 'x')},
      {"a." + std::string(40, 'e'), "a." + std::string(18, 'e')},
      {umlauts, std::string(14, 'a') + ".html"},
  };
  for (const auto& [name, fitted] : cases) {
    EXPECT_EQ(FitFileNameLength(name, 20), fitted) << name;
    EXPECT_LE(FitFileNameLength(name, 20).size(), 20u);
  }
}

}  // namespace
}  // namespace vlm
