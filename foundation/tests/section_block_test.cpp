// Section blocks in files and texts, key/value lines, Base64 and the CSS body rule.
#include <gtest/gtest.h>

#include "foundation/core/text/encoding/base64.h"
#include "foundation/core/web/css_body_rule.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/settings/line_value_file.h"
#include "foundation/core/settings/section_block.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

TEST(SectionBlock, WriteFramesANewBlockAndReplacesAnOldOne) {
  testing::TempFolder tmp;
  const std::string file = tmp / "site.ini";
  WriteFileSection(file, "A", "\r\nx\r\n");
  // The file did not exist: the write creates it and sets a line break before the new header.
  EXPECT_EQ(tmp.Read("site.ini"), std::string("\r\n[A]\r\nx\r\n[END]\r\n"));
  EXPECT_EQ(ReadFileSection(file, "a", false), "\r\nx\r\n");
  EXPECT_EQ(ReadFileSectionCS(file, "a", false), "");

  // Plain "\n" line ends and a lower-case "[end]" test that a write also turns the untouched lines
  // to "\r\n" and closes the block with "[END]".
  tmp.Write("site.ini", "head\n[MENU]\nold\n[end]\ntail\n");
  WriteFileSection(file, "MENU", "\r\nnew\r\n");
  EXPECT_EQ(tmp.Read("site.ini"), "head\r\n[MENU]\r\nnew\r\n[END]\r\ntail\r\n");

  // A block in another case is the same block: replaced, never doubled.
  WriteFileSection(file, "menu", "\r\nlow\r\n");
  EXPECT_EQ(tmp.Read("site.ini"), "head\r\n[menu]\r\nlow\r\n[END]\r\ntail\r\n");
  EXPECT_EQ(ReadFileSection(file, "MENU", true), "low");

  // A missing folder is not created; the write throws instead of losing the text silently.
  EXPECT_THROW(WriteFileSection(tmp / "no/folder.ini", "A", "x"), FileError);
}

TEST(SectionBlock, ReadersMatchHeadersByTheirCaseRules) {
  testing::TempFolder tmp;
  // Holds two blocks on one line and a last one without "[END]". That block runs to the end of the
  // file, and reading by lines gives its last line a "\r\n" the file itself does not have, hence
  // "\r\nrest\r\n" below.
  const std::string file =
      tmp.Write("t.ini", "[MENU]\r\n<ul>\r\n[END]\r\n[main-SUBMENU-TAG-TEXT]li[END][OPEN]\r\nrest");
  struct Row {
    std::string name;
    bool caseSensitive, trim;
    std::string expected;
  };
  for (const Row& r :
       {Row{"menu", false, false, "\r\n<ul>\r\n"}, Row{"menu", true, false, ""}, Row{"MENU", true, true, "<ul>"},
        Row{"OPEN", false, false, "\r\nrest\r\n"}, Row{"none", false, false, ""}}) {
    EXPECT_EQ(r.caseSensitive ? ReadFileSectionCS(file, r.name, r.trim) : ReadFileSection(file, r.name, r.trim),
              r.expected)
        << r.name;
  }
  // The caller knows only the end of the header; "main" in front of it may be anything, and case
  // is ignored.
  EXPECT_EQ(ReadFileSectionBySuffix(file, "-submenu-tag-text", false), "li");
  EXPECT_EQ(ReadFileSection(tmp / "missing.ini", "MENU", false), "");
  // An empty block reads the same as a missing one, so the result cannot tell whether the block
  // exists.
  EXPECT_EQ(GetTextSection("[a][END]", "A", false), "");
  EXPECT_EQ(GetTextSectionCS("x[A] v [END]", "A", true), "v");
}

// Writer and readers have to agree on where a block starts and ends. If they differed, a write
// could leave the old block in front of the new one and readers would go on returning the old
// text.
TEST(SectionBlock, TheWriterReplacesTheBlockTheReadersFind) {
  const struct {
    const char *text, *name, *expected;
  } cases[] = {
      {"[A][END]", "A", "[A]x[END]"},
      {"k\r\n[Colors]old[end]\r\n[B]b[END]", "COLORS", "k\r\n[COLORS]x[END]\r\n[B]b[END]"},
      {"[A]\r\nopen", "A", "[A]x[END]"},  // without "[END]" the block runs to the end
      {"[B]b[END]", "A", "[B]b[END]\r\n[A]x[END]"},
  };
  for (const auto& c : cases) {
    const std::string written = SetTextSection(c.text, c.name, "x");
    EXPECT_EQ(written, c.expected) << c.text;
    EXPECT_EQ(GetTextSection(written, c.name, false), "x") << c.text;
  }
}

TEST(LineValueFile, WriteValuesMatchesWholeKeys) {
  testing::TempFolder tmp;
  // "Form10" stands before "Form1", so matching by prefix would overwrite the wrong line.
  const std::string file = tmp.Write("screen.ini", "Form10=9|9|\nForm1=old\n");
  WriteFileValues(file, {"Form1", "Form2"}, {"1|2|3|4|0|", "x"}, "=");
  EXPECT_EQ(tmp.Read("screen.ini"), "Form10=9|9|\r\nForm1=1|2|3|4|0|\r\nForm2=x\r\n");
  // Keys and values are paired by position, so lists of different lengths are rejected with an
  // exception.
  EXPECT_THROW(WriteFileValues(file, {"a", "b"}, {"1"}, "="), std::invalid_argument);
  EXPECT_EQ(ReadFileLineValue(file, "form2", "="), "x");
  EXPECT_EQ(ReadFileLineValue(file, "Form3", "="), "");
  // Unlike ReadFileLineValue, this reader returns the caller's default when the key or the whole
  // file is missing.
  EXPECT_EQ(ReadFileValue(file, "FORM2", "d"), "x");
  EXPECT_EQ(ReadFileValue(file, "Form3", "d"), "d");
  EXPECT_EQ(ReadFileValue(tmp / "none.ini", "Form2", "d"), "d");
}

TEST(LineValueFile, WriteLineValueTellsReplacedFromAppended) {
  testing::TempFolder tmp;
  const std::string file = tmp.Write("vlm.ini", "Lang EN\r\n");
  // False means that the key was not found and its line was added at the end. The same value is
  // returned when the file cannot be written, as with the missing folder below, so it does not
  // prove that the line was stored.
  EXPECT_FALSE(WriteFileLineValue(file, "Width", "800"));
  // Replaces the whole line, so the key takes the new spelling "LANG" as well.
  EXPECT_TRUE(WriteFileLineValue(file, "LANG", "DE"));
  EXPECT_EQ(tmp.Read("vlm.ini"), "LANG DE\r\nWidth 800\r\n");
  EXPECT_EQ(ReadFileLineValue(file, "width", " "), "800");
  EXPECT_FALSE(WriteFileLineValue(tmp / "no/folder.ini", "LANG", "DE"));

  // A key is matched with its blank: recording "upd1" keeps "upd10".
  tmp.Write("updates.ini", "upd10 TRUE\r\n");
  EXPECT_FALSE(WriteFileLineValue(tmp / "updates.ini", "upd1", "TRUE"));
  EXPECT_EQ(tmp.Read("updates.ini"), "upd10 TRUE\r\nupd1 TRUE\r\n");
  EXPECT_EQ(ReadFileLineValue(tmp / "updates.ini", "upd10", " "), "TRUE");
}

// The length found without decoding is what decoding gives, or nothing
// where decoding refuses the text.
std::string DecodedCheckingLength(const std::string& text) {
  std::string bytes = DecodeBase64(text);
  // The decoder returns an empty string both for refused text and for empty text. Only the input
  // tells them apart: "" must give a length of 0, refused text no length at all.
  const bool refused = bytes.empty() && !text.empty();
  EXPECT_EQ(DecodedBase64Length(text), refused ? std::nullopt : std::optional(bytes.size())) << text;
  return bytes;
}

TEST(Base64, EncodesAndDecodesStrictly) {
  struct Row {
    std::string bytes, text;
  };
  for (const Row& r : {Row{"", ""}, Row{"f", "Zg=="}, Row{"fo", "Zm8="}, Row{"foo", "Zm9v"}, Row{"foob", "Zm9vYg=="},
                       Row{std::string("\xff\x00\xfe", 3), "/wD+"}}) {
    EXPECT_EQ(EncodeBase64(r.bytes), r.text);
    EXPECT_EQ(DecodedCheckingLength(r.text), r.bytes) << r.text;
  }
  // In turn: an incomplete group, a line break, a blank, data after padding, too much padding, and
  // a character outside the alphabet.
  for (const std::string bad : {"Zm9vY", "Zm9v\nYg==", "Zm 9", "Zg==Zm9v", "Z===", "Zm9*"})
    EXPECT_EQ(DecodedCheckingLength(bad), "") << bad;
  EXPECT_EQ(DecodedCheckingLength("Zg=x"), "f");  // a "=" third ends the data

  // Longer texts decode several groups at a time: every length round-trips,
  // and a bad character or an early "=" anywhere empties the result.
  std::string bytes;
  // The bytes grow by one after each check, so lengths 0 to 39 are covered with each of the three
  // possible last groups.
  for (int n = 0; n < 40; ++n) {
    EXPECT_EQ(DecodeBase64(EncodeBase64(bytes)), bytes) << n;
    bytes += static_cast<char>(n * 37 + 200);
  }
  const std::string text = EncodeBase64(bytes);
  // The 40 bytes encode to 56 characters, so the damage runs from 0 to 51. The last group is left
  // out because "=" can be valid there.
  for (std::size_t at = 0; at + 4 < text.size(); ++at)
    for (const char bad : {'=', '\n', '*', '\x80'}) {
      std::string damaged = text;
      damaged[at] = bad;
      EXPECT_EQ(DecodeBase64(damaged), "") << at << " " << static_cast<int>(bad);
    }

  testing::TempFolder tmp;
  SaveBase64ToFile(tmp / "a.bin", "/wD+");
  EXPECT_EQ(tmp.Read("a.bin"), std::string("\xff\x00\xfe", 3));
  // Refused text still replaces the file, leaving it empty rather than with its earlier bytes.
  SaveBase64ToFile(tmp / "a.bin", "bad");
  EXPECT_EQ(tmp.Read("a.bin"), "");
}

// Long texts decode in blocks of 32 characters: texts that end inside,
// at and past a block's end round-trip, and every byte outside the alphabet
// empties the result wherever it falls in a block.
TEST(Base64, LongTextsDecodeStrictlyInBlocks) {
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  // 47 and 48 bytes both give 64 characters, exactly two blocks, with and without padding. 49
  // bytes give 68 and so run 4 characters into a third block.
  for (const std::size_t length : {47u, 48u, 49u, 72u, 95u, 96u, 150u, 4096u}) {
    std::string bytes(length, '\0');
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>(i * 131 + length);
    const std::string text = EncodeBase64(bytes);
    ASSERT_EQ(DecodedCheckingLength(text), bytes) << length;
    for (int c = 0; c < 256; ++c) {
      // "=" is not part of this alphabet, so it is tested with the other bad bytes.
      if (alphabet.find(static_cast<char>(c)) != std::string::npos) continue;
      // The first, a middle and the last place of the first block, then the first of the second.
      // The last place, size - 5, ends the group before the final one, where even "=" is wrong.
      for (const std::size_t at :
           {std::size_t{0}, std::size_t{17}, std::size_t{31}, std::size_t{32}, text.size() - 5}) {
        std::string damaged = text;
        damaged[at] = static_cast<char>(c);
        EXPECT_EQ(DecodedCheckingLength(damaged), "") << length << " " << at << " " << c;
      }
    }
  }
}

// Only the encoder's own last group is canonical.
TEST(Base64, OnlyTheEncodersLastGroupIsCanonical) {
  // One byte fills 8 of the 12 bits in two characters. In "Zg==" the 4 spare bits are zero, but
  // "h" is one higher than "g" and sets the lowest of them. "Zm9=" does the same to the 2 spare
  // bits of its third character. An encoder writes zeros there.
  for (const auto& [text, canonical] : std::vector<std::pair<std::string, bool>>{
           {"", true}, {"Zm9v", true}, {"Zg==", true}, {"Zh==", false}, {"Zm8=", true}, {"Zm9=", false}})
    EXPECT_EQ(IsCanonicalBase64(text), canonical) << text;
}

}  // namespace
}  // namespace vlm

namespace vlm {
namespace {

TEST(CssBodyRule, ReadsTheFirstRuleFromBody) {
  testing::TempFolder tmp;
  struct Row {
    std::string css, expected;
  };
  // The search starts at "body" in any case, even inside a list of selectors, and takes the next
  // braces. Without a "body" the first rule of the file is taken, as for "p{a:1}". A rule that is
  // never closed counts as empty.
  for (const Row& r : {Row{"h1{color:red}\nBODY { margin:0; }\np{}", " margin:0; "}, Row{"p{a:1}", "a:1"},
                       Row{"body, html\n{\npadding:0\n}", "\r\npadding:0\r\n"}, Row{"body { open", ""}}) {
    tmp.Write("styles.css", r.css);
    EXPECT_EQ(ReadCssBodyRule(tmp / "styles.css"), r.expected) << r.css;
  }
  EXPECT_EQ(ReadCssBodyRule(tmp / "missing.css"), "");
}

}  // namespace
}  // namespace vlm
