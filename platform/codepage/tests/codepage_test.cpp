/*
 * Checks the conversions against fixed byte strings, then the replacement rules for missing
 * characters and invalid input, the fallback to UTF-8 and the growth of the output buffer. The
 * last tests cover the hand-written UTF-8 functions and compare them with what iconv accepts.
 */
#include <gtest/gtest.h>

#include "platform/codepage/codepage.h"

namespace vlm::codepage {
namespace {

struct RoundTrip {
  int codePage;
  std::u16string text;
  std::string bytes;
};

TEST(CodePage, ConvertsBothWays) {
  // A literal is split where a hex digit follows an escape, which would otherwise take that digit
  // in. The row with a zero byte shows that the length counts, not a terminator.
  const RoundTrip rows[] = {
      {1252, u"Gr\u00F6\u00DFe \u20AC5",
       "Gr\xF6\xDF"
       "e \x80"
       "5"},
      {1251, u"\u0401\u0436", "\xA8\xE6"},
      {932, u"\u6F22\uFF76", "\x8A\xBF\xB6"},
      {936, u"\u4E2D", "\xD6\xD0"},
      {949, u"\uD55C", "\xC7\xD1"},
      {950, u"\u4E2D", "\xA4\xA4"},
      {1361, u"\uD55C", "\xD0\x65"},
      {850, u"\u00E9\u2591", "\x82\xB0"},
      {kMacintosh, u"\u00E9\u2020", "\x8E\xA0"},
      {kUtf8, u"\u00E9\U0001F600", "\xC3\xA9\xF0\x9F\x98\x80"},
      {1252, std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
      {1252, u"", ""},
  };
  // The UTF-8 functions are held to the same rows by way of Utf16ToUtf8, so both routes must give
  // the same bytes.
  for (const RoundTrip& r : rows) {
    EXPECT_EQ(FromUtf16(r.text, r.codePage), r.bytes) << r.codePage;
    EXPECT_EQ(ToUtf16(r.bytes, r.codePage), r.text) << r.codePage;
    EXPECT_EQ(FromUtf8(Utf16ToUtf8(r.text), r.codePage), r.bytes) << r.codePage;
    EXPECT_EQ(ToUtf8(r.bytes, r.codePage), Utf16ToUtf8(r.text)) << r.codePage;
  }
}

// The Vietnamese code page writes tone marks as combining characters, and its
// decoder holds the last letter back to join it with a following mark: the
// held letter must still come out at the end of the text.
TEST(CodePage, VietnameseComposesAndFlushesTheLastLetter) {
  const std::u16string text = u"Vi\u1EC7t";
  const std::string bytes = FromUtf16(text, 1258);
  // U+1EC7 has no byte of its own here: it is written as EA, the letter with its circumflex, and
  // F2, the dot below.
  EXPECT_EQ(bytes, "Vi\xEA\xF2t");
  EXPECT_EQ(ToUtf16(bytes, 1258), text);
  // No mark follows the letter, so only the flush at the end of Run brings it out.
  EXPECT_EQ(ToUtf16("\xEA", 1258), u"\u00EA");
  EXPECT_EQ(ToUtf16(FromUtf16(u"Vi\u1EC7", 1258), 1258), u"Vi\u1EC7");
}

TEST(CodePage, MissingCharactersBecomeQuestionMarks) {
  EXPECT_EQ(FromUtf16(u"a\u4E2Db", 1251), "a?b");
  EXPECT_EQ(FromUtf16(u"a\U0001F600b", 1252), "a?b");  // one mark for a surrogate pair
  EXPECT_EQ(FromUtf16(u"a\xD800"
                      u"b",
                      1252),
            "a?b");  // lone surrogate
  EXPECT_EQ(FromUtf8("\xE4\xB8\xAD", 932), "\x92\x86");
  // The "!" must survive: skipping the surrogate pair may not take the next character along.
  EXPECT_EQ(FromUtf8("\xF0\x9F\x98\x80!", 1250), "?!");
  // FF first becomes U+FFFD, which 1252 lacks, hence the "?".
  EXPECT_EQ(FromUtf8("a\xFF"
                     "b",
                     1252),
            "a?b");
}

TEST(CodePage, InvalidInputBecomesReplacementCharacters) {
  EXPECT_EQ(Utf8ToUtf16("\xFF\xFE"), u"\uFFFD\uFFFD");
  // Two bytes are left over but one mark is written, as an incomplete sequence ends the run.
  EXPECT_EQ(Utf8ToUtf16("a\xE4\xB8"), u"a\uFFFD");        // cut off at the end
  EXPECT_EQ(Utf8ToUtf16("\xC0\xAFx"), u"\uFFFD\uFFFDx");  // overlong form
  EXPECT_EQ(ToUtf16("a\x81", 932), u"a\uFFFD");           // lead byte without its trail
  EXPECT_EQ(ToUtf16("\xAA"
                    "a",
                    1253),
            u"\uFFFD"
            u"a");  // unassigned byte
  EXPECT_EQ(Utf16ToUtf8(u"x\xDC00"), "x\xEF\xBF\xBD");
  EXPECT_EQ(ToUtf8("\xFF", kUtf8), "\xEF\xBF\xBD");
}

TEST(CodePage, UnknownCodePagesAreUtf8) {
  EXPECT_FALSE(IsAvailable(12345));
  EXPECT_TRUE(IsAvailable(1361));
  EXPECT_TRUE(IsAvailable(kSystemOem));
  EXPECT_TRUE(IsAvailable(kSystemMac));
  // Two bytes for one letter show that UTF-8 was used for the unknown number.
  EXPECT_EQ(FromUtf16(u"\u00E9", 12345), "\xC3\xA9");
  EXPECT_EQ(ToUtf16("\xC3\xA9", 12345), u"\u00E9");
}

TEST(CodePage, LongTextsThatGrowOnConversion) {
  const std::string halfWidth(30000, '\xB6');  // one byte each in 932, three in UTF-8
  // The buffer starts at 30000 * 2 + 16 = 60016 bytes, too few for 90000, so it has to be doubled
  // once in mid-text.
  const std::string utf8 = ToUtf8(halfWidth, 932);
  ASSERT_EQ(utf8.size(), 90000u);
  EXPECT_EQ(utf8.substr(89997), "\xEF\xBD\xB6");
  EXPECT_EQ(FromUtf8(utf8, 932), halfWidth);
}

}  // namespace
}  // namespace vlm::codepage

namespace vlm::codepage {
namespace {

TEST(Utf8Check, TellsWellFormedUtf8FromOlderText) {
  struct Row {
    std::string bytes;
    bool valid;
  };
  // The invalid rows are, in order: a Latin-1 letter, an overlong form, a surrogate, a value above
  // U+10FFFF, a sequence cut off, and 1252 quotes, whose 93 cannot begin a sequence.
  for (const Row& r : {Row{"plain", true}, Row{"caf\xC3\xA9", true}, Row{"\xF0\x9F\x98\x80", true}, Row{"", true},
                       Row{"caf\xE9", false}, Row{"\xC0\xAF", false}, Row{"\xED\xA0\x80", false},
                       Row{"\xF4\x90\x80\x80", false}, Row{"\xE2\x82", false}, Row{"\x93quoted\x94", false}})
    EXPECT_EQ(IsValidUtf8(r.bytes), r.valid) << r.bytes;
}

TEST(Utf8Check, SequencesOfOneCharacter) {
  EXPECT_EQ(Utf8SequenceLength("a\xFF"), 1);
  EXPECT_EQ(Utf8SequenceLength("\xE2\x82\xAC!"), 3);
  EXPECT_EQ(Utf8SequenceLength("\xE2\x82"), 0);
  EXPECT_EQ(Utf8SequenceLength(""), 0);
  // These cover lengths two, three and four and the highest code point.
  for (const char32_t c : {U'\u00E9', U'\u20AC', U'\U0001F600', U'\U0010FFFF'}) {
    const std::string bytes = CodePointToUtf8(c);
    EXPECT_EQ(Utf8SequenceLength(bytes), static_cast<int>(bytes.size()));
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(bytes)), bytes);  // iconv reads it back unchanged
  }
  EXPECT_EQ(CodePointToUtf8(0x20AC), "\xE2\x82\xAC");
  EXPECT_EQ(CodePointToUtf8(0xD800), "");
  EXPECT_EQ(CodePointToUtf8(0x110000), "");
}

}  // namespace
}  // namespace vlm::codepage
