/*
 * Checks the byte-wise text filters through one table of calls with the exact string each must
 * return. They turn free text into identifiers or escape it for output.
 */
#include <gtest/gtest.h>

#include "foundation/core/text/shaping/char_filters.h"

namespace vlm {
namespace {

TEST(CharFilters, NamesAndIdentifiers) {
  struct Row {
    std::string got, expected;
  };
  for (const Row& r : {
           // Runs are not collapsed: the two spaces before "c" become two underscores. Filters see
           // bytes, not characters, so a UTF-8 letter counts as two.
           Row{ReplaceSpaces("a b  c", '_'), "a_b__c"},
           Row{MakeLowerId("My Page-2.htm"), "my_page2htm"},
           Row{MakeLowerId("\xC3\xA4_A"), "_a"},
           Row{ReplaceNonWordChars("a-b\x80\x81\xFF", true), "a_b_81FF"},  // 128 itself is not escaped
           Row{ReplaceNonWordChars("a-b\x81", false), "a_b_"},
           Row{ReplaceNonTextChars("a b-c.d\xC3", '_'), "a b-c_d_"},
           Row{KeepAlphaNum("a_B-9\xE9"), "aB9"},
           Row{MakeLowerAlnum("Ab-9"), "_b_9"},
           Row{MakeLowerAlnum("Ab-9", '-'), "-b-9"},
           Row{EscapeHighChars("a\xC3\xA4 ", "%"), "a%C3%A4 "},
           Row{EscapeNonWordChars("a b_\n", "\\x"), "a\\x20b_\\x0A"},
           Row{MakeLowerId(""), ""},
       })
    EXPECT_EQ(r.got, r.expected);
}

}  // namespace
}  // namespace vlm
