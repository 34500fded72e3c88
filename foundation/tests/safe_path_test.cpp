#include "foundation/core/files/safe_path.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vlm
