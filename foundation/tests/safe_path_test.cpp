#include "foundation/core/files/safe_path.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

TEST(SafePath, EntryPathsThatCouldLeaveTheFolderAreRefused) {
  const std::pair<std::string, std::string> cases[] = {
      {"a/b.txt", "a/b.txt"}, {"a\\b.txt", "a/b.txt"}, {"..x/y", "..x/y"}, {"a/./b", "a/./b"},
      {"", ""},               {"/etc/passwd", ""},     {"\\x", ""},        {"c:/x", ""},
      {"Z:x", ""},            {"..", ""},              {"a/../../b", ""},  {"a\\..\\b", ""},
  };
  for (const auto& [entry, safe] : cases) EXPECT_EQ(SafeEntryPath(entry), safe) << entry;
}

TEST(SafePath, SingleEntryNamesMayBeHiddenButHoldNoSeparator) {
  const std::pair<std::string_view, bool> cases[] = {
      {"page.html", true}, {".htaccess", true}, {"..x", true}, {"", false},
      {".", false},        {"..", false},       {"a/b", false}, {"a\\b", false},
  };
  for (auto [name, single] : cases) EXPECT_EQ(IsSingleEntryName(name), single) << name;
}

TEST(SafePath, InsideAFolderWithLinksResolved) {
  testing::TempFolder root;
  root.Write("project/template/a.png", "a");
  root.Write("secret.png", "s");
  std::filesystem::create_symlink(root.path() + "secret.png", root.path() + "project/template/link.png");
  const std::string project = root.path() + "project/";
  EXPECT_TRUE(IsInsideFolder(project + "template/a.png", project));
  EXPECT_TRUE(IsInsideFolder(project + "template/new/", project));  // not there yet
  EXPECT_FALSE(IsInsideFolder(project + "template/../../secret.png", project));
  EXPECT_FALSE(IsInsideFolder(project + "template/link.png", project));
  EXPECT_FALSE(IsInsideFolder(project, project));
  EXPECT_FALSE(IsInsideFolder(root.path() + "projectx/a", project));
  EXPECT_FALSE(IsInsideFolder("", project));
}

}  // namespace
}  // namespace vlm
