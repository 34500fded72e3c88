/*
 * Feeds a table of names to IsPlainFolderName, which must accept one visible path component and
 * refuse separators, dot names, control characters and the empty name.
 */
#include "foundation/core/files/folders/folder_name.h"

#include <gtest/gtest.h>

namespace vlm {
namespace {

TEST(FolderName, OnlyOnePlainNameIsAccepted) {
  // Inner spaces, inner dots and UTF-8 bytes pass. The third literal is split because a hex escape
  // would take the following c as another digit.
  const std::pair<std::string_view, bool> cases[] = {
      {"news", true},
      {"my photos", true},
      {"b\xC3\xBC"
       "cher",
       true},
      {"v1.2", true},
      {"", false},
      {".", false},
      {"..", false},
      {"../x", false},
      {".hidden", false},
      {"a/b", false},
      {"/etc", false},
      {"a\\b", false},
      {"tab\there", false},
      {"del\x7f", false},
  };
  for (auto [name, plain] : cases) EXPECT_EQ(IsPlainFolderName(name), plain) << name;
}

}  // namespace
}  // namespace vlm
