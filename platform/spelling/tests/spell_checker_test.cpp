// The hunspell wrapper on a small dictionary of its own: known words pass,
// a misspelt one gets suggestions, missing files open nothing.
#include <gtest/gtest.h>

#include "platform/spelling/spell_checker.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

TEST(SpellChecker, ChecksAndSuggestsFromItsDictionary) {
  testing::TempFolder folder;
  folder.Write("dict/tiny.aff", "SET UTF-8\nTRY esianrtolcdugmphbyfvkwzESIANRTOLCDUGMPHBYFVKWZ\n");
  folder.Write("dict/tiny.dic", "3\nwheel\nspoke\nbüro\n");
  const auto aff = FindDictionary("tiny", {folder.path() + "none", folder.path() + "dict"});
  ASSERT_TRUE(aff.has_value());
  auto checker = SpellChecker::Open(*aff, folder.path() + "dict/tiny.dic");
  ASSERT_NE(checker, nullptr);
  EXPECT_TRUE(checker->Check("wheel"));
  EXPECT_TRUE(checker->Check("büro"));
  EXPECT_FALSE(checker->Check("wheal"));
  const std::vector<std::string> suggestions = checker->Suggest("wheal");
  ASSERT_FALSE(suggestions.empty());
  EXPECT_EQ(suggestions.front(), "wheel");

  EXPECT_FALSE(FindDictionary("other", {folder.path() + "dict"}).has_value());
  EXPECT_EQ(SpellChecker::Open(folder.path() + "x.aff", folder.path() + "x.dic"), nullptr);
}

}  // namespace
}  // namespace vlm
