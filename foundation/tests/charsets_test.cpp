/*
 * Checks conversion between 8-bit charsets, UTF-8 and UTF-16, and the tables that sit beside it:
 * the charset choices offered by index and the names and captions of page fields. Conversions are
 * compared against fixture files and against single characters that cannot be converted. The
 * lookups are tried in both directions, with unknown input as well, since they answer with a
 * fallback instead of an error.
 */
#include <gtest/gtest.h>

#include "foundation/core/web/charsets.h"
#include "foundation/core/web/page_field_names.h"
#include "platform/testing/temp_folder.h"
#include "platform/codepage/codepage.h"

namespace vlm {
namespace {

std::string Fixture(const std::string& name) {
  return testing::ReadFileBytes(testing::FixturePath(VLM_FIXTURES_DIR, "charsets/" + name));
}

// The 8-bit fixtures were made from the UTF-8 originals with the iconv command.
TEST(Charsets, ConvertsFixturesBothWays) {
  struct Row {
    const char* original;
    const char* encoded;
    int charset;
  };
  const Row rows[] = {
      {"russian.utf8.txt", "russian.cp1251.txt", 204},
      {"japanese.utf8.txt", "japanese.cp932.txt", 128},
      {"czech.utf8.txt", "czech.cp1250.txt", 238},
      {"vietnamese.utf8.txt", "vietnamese.cp1258.txt", 163},
  };
  for (const Row& r : rows) {
    const std::string original = Fixture(r.original);
    const std::string encoded = Fixture(r.encoded);
    // Two empty files would convert to equal empty strings and pass every check below, so an empty
    // fixture stops the test here.
    ASSERT_FALSE(original.empty() || encoded.empty()) << r.encoded;
    const std::u16string wide = CharsetToWide(encoded, r.charset, false);
    EXPECT_EQ(wide, CharsetToWide(original, kUtf8Charset, true)) << r.encoded;
    EXPECT_EQ(WideToCharset(wide, r.charset, false), encoded) << r.encoded;
    // Writing the decoded text as UTF-8 must give the original byte for byte, so a loss that both
    // 8-bit directions share still shows.
    EXPECT_EQ(WideToCharset(wide, kUtf8Charset, true), original) << r.encoded;
  }
}

TEST(Charsets, ReplacesWhatCannotBeConverted) {
  EXPECT_EQ(WideToCharset(u"\u4E2D", 204, false), "?");
  // Each bad byte gets a mark of its own: two bytes in, two U+FFFD out.
  EXPECT_EQ(CharsetToWide("\xFF\xFE", kUtf8Charset, true), u"\uFFFD\uFFFD");
  EXPECT_EQ(WideToCharset(u"\u20AC", 0, false), "\x80");           // ANSI is code page 1252
  EXPECT_EQ(WideToCharset(u"\u20AC", 99, false), "\xE2\x82\xAC");  // unknown charset: UTF-8
  EXPECT_EQ(CharsetToWide("\x8E", 77, false), u"\u00E9");          // Macintosh
  EXPECT_EQ(CharsetToWide("\x82", 255, false), u"\u00E9");         // OEM
}

TEST(Charsets, ChoiceIndexesMapToCharsets) {
  struct Row {
    int index, charset;
  };
  for (const Row& r : {Row{0, 0}, Row{1, 128}, Row{10, 204}, Row{13, 255}, Row{14, -1}})
    EXPECT_EQ(CharsetIndexToCharset(r.index), r.charset) << r.index;
  // An index outside 0 to 14 falls back to charset 0, while index 14 itself is valid and stands
  // for -1.
  EXPECT_EQ(CharsetIndexToCharset(15), 0);
  EXPECT_EQ(CharsetIndexToCharset(-1), 0);
  EXPECT_EQ(CharsetToCharsetIndex(204), 10);
  EXPECT_EQ(CharsetToCharsetIndex(-1), 14);
  EXPECT_EQ(CharsetToCharsetIndex(129), 0);  // Hangul is not offered
  // Going from index to charset and back must give the same index. Two choices sharing one charset
  // would fail here, because one number cannot lead back to two indexes.
  for (size_t i = 0; i < CharsetChoices().size(); ++i)
    EXPECT_EQ(CharsetToCharsetIndex(CharsetIndexToCharset(static_cast<int>(i))), static_cast<int>(i));
  EXPECT_STREQ(CharsetChoices()[6].itemText, "VIETNAMESE_CHARSET");
  EXPECT_EQ(CharsetToCodePage(77), codepage::kMacintosh);
}

TEST(PageFieldNames, NamesAndCaptionsIgnoreCase) {
  EXPECT_EQ(FieldNameToCaption("w_wappage"), "Page Title");
  // The answer comes in the table's own spelling, whatever case the caller used.
  EXPECT_EQ(FieldCaptionToName("page title"), "W_WAPPAGE");
  EXPECT_EQ(FieldNameToCaption("ICON"), "ProtectLoginId");
  EXPECT_EQ(FieldCaptionToName("EXTERNAL LINK"), "w_Externlink");
  // A name or caption that is not in the table comes back unchanged.
  EXPECT_EQ(FieldNameToCaption("W_XYZ"), "W_XYZ");
  EXPECT_EQ(FieldCaptionToName("No Such Caption"), "No Such Caption");
  // The size and the last entry are pinned, so adding, removing or moving the end of the table
  // means changing these two lines.
  EXPECT_EQ(PageFieldNames().size(), 38u);
  EXPECT_STREQ(PageFieldNames().back().caption, "Mobile page title");
}

TEST(PageFieldNames, InternalFieldsAreNotUserFields) {
  EXPECT_FALSE(IsUserField("w_pagetype", 0));
  EXPECT_FALSE(IsUserField("Icon_1", 0));
  EXPECT_TRUE(IsUserField("W_CHARSET", 0));
  // The second argument can change the answer: W_CHARSET is a user field with 0 but not with 1,
  // while W_MENUNAME still is one with 1.
  EXPECT_FALSE(IsUserField("W_CHARSET", 1));
  EXPECT_FALSE(IsUserField("w_cursor", 1));
  EXPECT_TRUE(IsUserField("W_MENUNAME", 1));
}

}  // namespace
}  // namespace vlm
