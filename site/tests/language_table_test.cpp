/*
 * Checks the language table's lookups by name, alias, code and row number, and the list of names
 * built from it. Unknown input does not fail but yields a fallback that differs by function, so
 * the expected values fix each one.
 */
#include "site/core/settings/language_table.h"

#include <gtest/gtest.h>

namespace vlm {
namespace {

TEST(LanguageTableTest, LookupsByNameAliasAndCode) {
  const struct {
    const char* call;
    // Calls run while the table is being built; the loop only compares. An alias is not accepted
    // everywhere: "deutsch" finds row 5 in upper case, yet its iso code falls back to "en". Rows
    // count from 0 to 24, so 25 and -1 are both out of range and give EN.
    std::string got, expected;
  } cases[] = {
      {"code of alias uk", GetLanguageCode("uk", true), "EN"},
      {"iso code uk", GetLanguageIsoCode("uk"), "uk"},
      {"lower code brazil", GetLanguageCode("brazil", false), "bp"},
      {"iso code brazilian", GetLanguageIsoCode("brazilian"), "pt-br"},
      {"iso code German", GetLanguageIsoCode("German"), "de"},
      {"iso code alias", GetLanguageIsoCode("deutsch"), "en"},
      {"unknown code", GetLanguageCode("klingon", true), "0"},
      {"name of xx", GetLanguageNameByCode("xx"), "xx"},
      {"name of de", GetLanguageNameByCode("de"), "german"},
      {"index 25", GetLanguageCodeByIndex(25), "EN"},
      {"index -1", GetLanguageCodeByIndex(-1), "EN"},
      {"index 23", GetLanguageCodeByIndex(23), "BP"},
      {"table index DEUTSCH", GetLanguageTableIndex("DEUTSCH"), "5"},
      {"table index unknown", GetLanguageTableIndex("xx"), "0"},
      {"table index non-ASCII alias", GetLanguageTableIndex("Español"), "8"},
      {"label set russian", GetLanguageLabelSet("russian"), "0"},
      {"label set swedish", GetLanguageLabelSet("swedish"), "9"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.call;
}

TEST(LanguageTableTest, NamesListHasEveryRow) {
  std::string list = GetLanguageNamesList();
  EXPECT_TRUE(list.starts_with("english\r\ndanish\r\n"));
  EXPECT_TRUE(list.ends_with("brazilian\r\nchinese\r\n"));
  EXPECT_EQ(LanguageTable().size(), 25u);
}

}  // namespace
}  // namespace vlm
