#include <gtest/gtest.h>

#include <random>
#include <string>

#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

TEST(TextSearch, PosTextFoldsOnlyAsciiLetters) {
  struct Row {
    const char* sub;
    const char* s;
    int expected;
  };
  for (const Row& r :
       {Row{"b", "ABC", 2}, Row{"BC", "abcbc", 2}, Row{"", "abc", 0}, Row{"x", "abc", 0}, Row{"abcd", "abc", 0},
        Row{"c", "abc", 3}, Row{"\xC3\xA4", "x\xC3\x84\xC3\xA4", 4}, Row{"[", "{[", 2}, Row{"1a", "21A", 2}})
    EXPECT_EQ(PosText(r.sub, r.s), r.expected) << r.sub << " in " << r.s;
  EXPECT_EQ(FindAsciiNoCase("aXbxc", "X", 2), 3u);
  EXPECT_EQ(FindAsciiNoCase("abc", "c", 9), std::string_view::npos);
}

// The wide search tests sixteen places at a time and the last few one by one,
// so texts of every length up to a few blocks, every start and needles whose
// first and last bytes recur are compared with a plain search. The alphabet
// holds letters in both cases and bytes one case bit away from them ('@' and
// '`', '[' and '{'), which must not count as the same without regard to case.
TEST(TextSearch, FindTextAndFindAsciiNoCaseAgreeWithAPlainSearch) {
  const auto plainNoCase = [](std::string_view text, std::string_view needle, size_t from) {
    if (needle.empty()) return std::string_view::npos;
    for (size_t at = from; at + needle.size() <= text.size(); ++at)
      if (SameTextAscii(text.substr(at, needle.size()), needle)) return at;
    return std::string_view::npos;
  };
  std::mt19937 random(11);
  const std::string alphabet = "aAbB@`[{\"\xC3";
  const auto randomText = [&](size_t size) {
    std::string text(size, ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    return text;
  };
  for (int round = 0; round < 3000; ++round) {
    const std::string text = randomText(random() % 70);
    const std::string needle = randomText(random() % 5);
    for (size_t from = 0; from <= text.size() + 1; ++from) {
      ASSERT_EQ(FindText(text, needle, from), std::string_view(text).find(needle, from))
          << "'" << needle << "' in '" << text << "' from " << from;
      ASSERT_EQ(FindAsciiNoCase(text, needle, from), plainNoCase(text, needle, from))
          << "'" << needle << "' in '" << text << "' from " << from;
    }
  }
  // A marker in markup at the edges of sixteen- and thirty-two-byte blocks and at the very end.
  std::string page(80, '"');
  for (size_t at : {0u, 15u, 16u, 31u, 32u, 36u, 63u, 64u, 76u}) {
    std::string text = page;
    text.replace(at, 4, "\"en/");
    EXPECT_EQ(FindText(text, "\"en/"), at);
    EXPECT_EQ(FindAsciiNoCase(text, "\"EN/"), at);
  }
}

TEST(TextSearch, CountTextCountsOccurrencesThatRemovalsCreate) {
  EXPECT_EQ(CountText("ab", "xABxab"), 2);
  EXPECT_EQ(CountText("ab", "aabb"), 2);  // removing the inner "ab" leaves "ab"
  EXPECT_EQ(CountText("aba", "abababa"), 2);
  EXPECT_EQ(CountText("", "abc"), 0);
  EXPECT_EQ(CountText("q", ""), 0);
}

TEST(TextSearch, LastPosEndsBeforeFrom) {
  struct Row {
    const char* sub;
    const char* s;
    int from;
    int expected;
  };
  for (const Row& r :
       {Row{"bc", "abcabc", 0, 5}, Row{"bc", "abcabc", 5, 2}, Row{"bc", "abcabc", 7, 5}, Row{"bc", "abcabc", 6, 2},
        Row{"bc", "abcabc", 3, -1}, Row{"x", "abc", 0, -1}, Row{"", "abc", 0, -1}, Row{"a", "abc", 2, 1},
        Row{"bc", "abcabc", 99, 5}, Row{"bc", "abcabc", -4, -1}, Row{"BC", "abcabc", 0, -1}, Row{"a", "", 0, -1}})
    EXPECT_EQ(LastPos(r.sub, r.s, r.from), r.expected) << r.sub << " in " << r.s << " from " << r.from;
  EXPECT_EQ(LastPosText("BC", "abcabc", 0), 5);
  EXPECT_EQ(LastPosText("BC", "abcabc", 5), 2);
  EXPECT_EQ(LastPosText("q", "abc", 0), -1);
}

TEST(TextCase, AsciiOnly) {
  EXPECT_EQ(LowerAscii("AbC-\xC3\x84"), "abc-\xC3\x84");
  EXPECT_EQ(UpperAscii("aBc-\xC3\xA4"), "ABC-\xC3\xA4");
  EXPECT_EQ(LowerAscii(u"AÄ"), u"aÄ");
  EXPECT_TRUE(SameTextAscii("Index.HTML", "index.html"));
  EXPECT_TRUE(StartsTextAscii("Width=5", "WIDTH="));
  EXPECT_FALSE(StartsTextAscii("W", "WIDTH="));
  EXPECT_FALSE(SameTextAscii("\xC3\x84", "\xC3\xA4"));
  EXPECT_LT(CompareTextAscii("apple", "Banana"), 0);
  EXPECT_GT(CompareTextAscii("ab", "A"), 0);
}

TEST(TextTrim, ControlCharactersAndBlanks) {
  EXPECT_EQ(Trim("\t\r\n x y \x01"), "x y");
  EXPECT_EQ(TrimLeft("  x "), "x ");
  EXPECT_EQ(TrimRight("  x "), "  x");
  EXPECT_EQ(Trim(" \xA0"), "\xA0");  // not a control character in any charset we write
  EXPECT_EQ(TrimTrailingChar("a/", '/'), "a");
  EXPECT_EQ(TrimTrailingChar("a//", '/'), "a/");
  EXPECT_EQ(TrimTrailingChar("", '/'), "");
  EXPECT_EQ(TrimTrailingCharStr("a/", "/"), "a");
  EXPECT_EQ(TrimTrailingCharStr("a/", "a/"), "a/");
}

}  // namespace
}  // namespace vlm
