// Rich text notes: what the writer writes reads back the same, and text from
// other writers comes out with its looks while tables and pictures stay out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtf/rtf_reader.h"
#include "platform/rtf/rtf_writer.h"

namespace vlm {
namespace {

void ExpectSame(const RtfDocument& read, const RtfDocument& written) {
  ASSERT_EQ(read.paragraphs.size(), written.paragraphs.size());
  for (std::size_t p = 0; p < read.paragraphs.size(); ++p) {
    EXPECT_EQ(read.paragraphs[p].align, written.paragraphs[p].align) << p;
    ASSERT_EQ(read.paragraphs[p].runs.size(), written.paragraphs[p].runs.size()) << p;
    for (std::size_t r = 0; r < read.paragraphs[p].runs.size(); ++r) {
      const RtfRun& a = read.paragraphs[p].runs[r];
      const RtfRun& b = written.paragraphs[p].runs[r];
      EXPECT_EQ(a.text, b.text);
      EXPECT_TRUE(a.SameLook(b)) << a.text;
    }
  }
}

TEST(RtfTest, WrittenNotesReadBack) {
  RtfDocument note;
  note.paragraphs.push_back({RtfAlign::kCentre, {{.text = "Important", .bold = true, .colour = 0xFF0000}}});
  note.paragraphs.push_back({RtfAlign::kLeft,
                             {{.text = "plain "},
                              {.text = "italic", .italic = true},
                              {.text = " and "},
                              {.text = "under", .underline = true, .colour = 0x0000FF}}});
  note.paragraphs.push_back({RtfAlign::kLeft, {}});
  note.paragraphs.push_back(
      {RtfAlign::kRight, {{.text = "Grüße € 😀 {braces} back\\slash"}, {.text = "line\nbreak\ttab", .bold = true}}});
  note.paragraphs.push_back({RtfAlign::kJustify, {{.text = " leading blank", .italic = true}}});

  const std::string rtf = WriteRtf(note);
  EXPECT_EQ(rtf.find_first_of("\x80\xFF"), std::string::npos);  // 7-bit only
  const auto read = ReadRtf(rtf);
  ASSERT_TRUE(read.has_value());
  ExpectSame(*read, note);
  EXPECT_EQ(RtfPlainText(*read),
            "Important\nplain italic and under\n\nGrüße € 😀 {braces} back\\slashline\nbreak\ttab\n"
            " leading blank");
}

// What word processors write: tables of fonts and colours, generator notes,
// code-page escapes, Unicode with stand-ins, pictures and fields.
TEST(RtfTest, ForeignRichText) {
  const std::string rtf =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}}\r\n"
      "{\\colortbl ;\\red0\\green128\\blue0;}\r\n"
      "{\\*\\generator Some Writer 10.0;}\\viewkind4\\uc1 \r\n"
      "\\pard\\sa200\\sl276\\slmult1\\qc\\cf1\\b\\f0\\fs22\\lang7 Gr\\'fc\\'dfe\\cf0\\b0\\par\r\n"
      "\\pard\\ul Euro \\u8364?\\ulnone  and \\uc2\\u-10179??\\u-8704??x\\uc1{\\pict\\pngblip 89504e47}\\par\r\n"
      "{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt link}}\\line tail\\~end\\par\r\n"
      "}";
  const auto read = ReadRtf(rtf);
  ASSERT_TRUE(read.has_value());
  ASSERT_EQ(read->paragraphs.size(), 3u);
  EXPECT_EQ(RtfPlainText(*read), "Grüße\nEuro € and 😀x\nlink\ntail\u00A0end");
  const RtfParagraph& first = read->paragraphs[0];
  EXPECT_EQ(first.align, RtfAlign::kCentre);
  ASSERT_EQ(first.runs.size(), 1u);
  EXPECT_TRUE(first.runs[0].bold);
  EXPECT_EQ(first.runs[0].colour, 0x008000);
  EXPECT_EQ(read->paragraphs[1].align, RtfAlign::kLeft);
  EXPECT_TRUE(read->paragraphs[1].runs[0].underline);
  EXPECT_FALSE(read->paragraphs[1].runs.back().underline);
}

TEST(RtfTest, DamagedOrOtherFiles) {
  EXPECT_FALSE(ReadRtf("plain notes").has_value());
  EXPECT_FALSE(ReadRtf("").has_value());
  EXPECT_FALSE(ReadRtf("<html>{\\rtf1}</html>").has_value());
  // Cut off: what came before stays; unbalanced braces and a broken escape do no harm.
  const auto cut = ReadRtf("  {\\rtf1 {\\b kept}}} more\\'4");
  ASSERT_TRUE(cut.has_value());
  EXPECT_EQ(RtfPlainText(*cut), "kept more");
  EXPECT_EQ(RtfPlainText(*ReadRtf("{\\rtf1 a\\bin3 }}}b}")), "ab");
}

// Raw bytes outside the escapes: well-formed UTF-8 is read as such, any other
// byte as Windows-1252; control characters are no text, whatever spelt them.
TEST(RtfTest, RawBytesAreWellFormedUtf8OrWindows1252AndControlsAreDropped) {
  struct Case {
    const char* name;
    std::string body, text;
  };
  const std::vector<Case> cases = {
      {"well-formed UTF-8", "caf\xC3\xA9 \xF0\x9F\x98\x80", "café 😀"},
      {"overlong slash",
       "a\xC0\xAF"
       "b",
       "aÀ¯b"},
      {"overlong three-byte", "\xE0\x80\xAF", "à€¯"},
      {"surrogate", "\xED\xA0\x80", "í\u00A0€"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", "ô\uFFFD€€"},
      {"cut sequence", "\xE2\x82", "â‚"},
      {"raw controls",
       std::string("a\0b\x01"
                   "c\x1F"
                   "d\x7F"
                   "e\tf",
                   11),
       "abcde\tf"},
      {"escaped controls", "a\\'00\\'07\\u0?\\u133?\\u127?b\\'85\\'0d", "ab…"},
  };
  for (const Case& c : cases) {
    const auto read = ReadRtf("{\\rtf1 " + c.body + "}");
    ASSERT_TRUE(read.has_value()) << c.name;
    EXPECT_EQ(RtfPlainText(*read), c.text) << c.name;
    // What was read is written and read back the same.
    EXPECT_EQ(RtfPlainText(*ReadRtf(WriteRtf(*read))), c.text) << c.name;
  }
}

}  // namespace
}  // namespace vlm
