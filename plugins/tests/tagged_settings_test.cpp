// Settings texts of tagged entries.
#include <gtest/gtest.h>

#include "platform/testing/temp_folder.h"
#include "plugins/core/settings/tagged_settings.h"

namespace vlm {
namespace {

// Reads values out of texts made of tagged entries, finds and makes whole entries, and does the
// same reading from a file. Inputs are literal strings, apart from one temporary settings file.
TEST(TaggedSettings, ReadsValues) {
  struct Case {
    const char* name;
    std::string settings, tag, defaultValue;
    bool paramForm;
    std::string expected;
  };
  // The two forms follow different rules. A tag's value is trimmed and its name matches in either
  // case; a parameter's value keeps its blanks, so "a b " stays whole, and its name must match
  // exactly, so SIZE falls back to the default.
  const Case cases[] = {
      {"trimmed, closing tag in another case", "<a>x</a><smap_type> 3 \t</SMAP_TYPE>", "smap_type", "0", false, "3"},
      {"empty value counts as missing", "<menu_on></menu_on>", "menu_on", "true", false, "true"},
      {"parameter form allowed", "&size=5&style=x&", "size", "1", true, "5"},
      {"parameter form not allowed", "&size=5&", "size", "1", false, "1"},
      {"parameter form in another case", "&SIZE=5&", "size", "1", true, "1"},
      {"parameter form runs to the next &", "&style=a b &x=1", "style", "", true, "a b "},
      {"no closing tag gives the rest", "<font_style> bold; italic ", "font_style", "", false, "bold; italic"},
      {"first of two entries", "<k>one</k><k>two</k>", "k", "", false, "one"},
      {"tag form wins over parameter form", "<k>tag</k>&k=param&", "k", "", true, "tag"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReadTagValue(c.settings, c.tag, c.defaultValue, c.paramForm), c.expected) << c.name;
}

TEST(TaggedSettings, EntriesAreFoundWholeAndMade) {
  const std::string text = "<a>1</a> <Style_Id> 7 </style_id><b>2</b>";
  // The inner blanks stay, but the tags are rewritten in the spelling asked for.
  EXPECT_EQ(GetTagValueDefault(text, "style_id", "none"), "<style_id> 7 </style_id>");
  EXPECT_EQ(GetTagValueDefault(text, "missing", "none"), "none");
  // Without a closing tag the entry runs to the end of the text, less its trailing blank.
  EXPECT_EQ(GetTagValueDefault("<open> rest ", "open"), "<open> rest");
  EXPECT_EQ(MakeTagValue("", "menu_on"), "<menu_on></menu_on>");
  EXPECT_EQ(MakeTagValue("12", "smap_type"), "<smap_type>12</smap_type>");
}

TEST(TaggedSettings, ReadsFromFiles) {
  testing::TempFolder folder;
  const std::string file = folder.Write("settings.txt", "<first>\nline one\n</first>\n<second>2</second>\n");
  EXPECT_EQ(ReadTagValueFromFile(file, "second"), "2");
  // Line breaks around a value are trimmed like blanks.
  EXPECT_EQ(ReadTagValueFromFile(file, "first"), "line one");
  EXPECT_EQ(ReadTagValueFromFile(folder.path() + "missing.txt", "second"), "");
}

}  // namespace
}  // namespace vlm
