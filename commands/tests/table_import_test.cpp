// Importing delimited text into a data table: the delimiter guess, the field
// names, every checked field written (in the chosen order, sorted on
// request), quoted delimiters and "<br>" kept inside their row, and the
// table built from "import.txt" with the escapes decoded.
#include <gtest/gtest.h>

#include "commands/core/tables/table_import.h"
#include "editor_fixture.h"
#include "foundation/core/web/charsets.h"

namespace vlm {
namespace {

// Runs the import as a chain over short in-memory texts: the source is escaped with the chosen
// delimiters, cut into lines, and the lines plus an ImportChoice become rows in which each cell
// ends in "|". Escaping comes before cutting, because a line break inside quotes must already be
// encoded when the text is split. The last test passes such rows, joined by CRLF, on to the
// editor, so the row format is checked by its writer and its reader.
std::u16string W(const std::string& s) { return CharsetToWide(s, kUtf8Charset, true); }

std::vector<std::u16string> EscapedLines(const std::string& source, ImportDelimiters d) {
  return FirstImportLines(EscapeImportText(W(source), d), 100);
}

TEST(TableImport, TheDelimitersAreGuessedFromTheFirstTwoLines) {
  const struct {
    const char* line1;
    const char* line2;
    // Zero in text means no quoting character. In field, '|' is a real match in the third case but
    // the fallback in the last two, where nothing was recognised.
    char16_t text, field;
  } cases[] = {
      {"a;b;c", "1;2;3", 0, u';'},
      {"\"a\",\"b\",\"c\"", "\"1,5\",2,3", u'"', u','},
      {"'a'|'b'|'c'", "1|2|3", u'\'', u'|'},
      {"a b c", "1 2 3", 0, u'|'},  // a blank is never guessed
      {"a;b", "1;2", 0, u'|'},      // one ";" is not enough
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line1);
    const ImportDelimiters d = GuessImportDelimiters(W(c.line1), W(c.line2));
    EXPECT_EQ(d.text, c.text);
    EXPECT_EQ(d.field, c.field);
  }
}

TEST(TableImport, EveryCheckedFieldIsWrittenInTheChosenOrder) {
  const ImportDelimiters d{0, u';'};
  const std::vector<std::u16string> lines = EscapedLines("a;b;c\r\n1;2;3\r\n7;8;9\r\n", d);
  ImportChoice choice{d, ImportFieldNames(lines[0], d, true), {u"a", u"c"}};
  ASSERT_EQ(choice.names, (std::vector<std::u16string>{u"a", u"b", u"c"}));
  EXPECT_EQ(BuildImportRows(lines, choice), (std::vector<std::string>{"1|3|", "7|9|"}));

  choice.output = {u"c", u"a"};
  // Sorting on c puts "7;8;b" before "9;2;z". The names row stays outside the sort: as data, its
  // "c" would land between "b" and "z".
  choice.sortField = u"c";
  choice.includeNames = true;
  choice.firstRowNames = true;
  const std::vector<std::string> sorted = BuildImportRows(EscapedLines("a;b;c\r\n9;2;z\r\n7;8;b\r\n", d), choice);
  EXPECT_EQ(sorted, (std::vector<std::string>{"c|a|", "b|7|", "z|9|"}));

  // Without names in the first row, it is data too.
  const std::vector<std::u16string> numbered = ImportFieldNames(W("x;y;z;w"), d, false);
  EXPECT_EQ(numbered, (std::vector<std::u16string>{u"Field1", u"Field2", u"Field3", u"Field4"}));
  EXPECT_TRUE(ImportFieldNames(W("  "), d, true).empty());
}

TEST(TableImport, QuotedDelimitersAndLineBreaksStayInTheirRowAndTheCell) {
  const ImportDelimiters d{u'"', u';'};
  const std::vector<std::u16string> lines =
      EscapedLines("name;note\r\n\"x\";\"one; two\"\r\n\"y\";\"first<br>second\"\r\n\"z\";\"50%\r\nmore\"\r\n", d);
  ImportChoice choice{d, ImportFieldNames(lines[0], d, true), {u"name", u"note"}};
  const std::vector<std::string> rows = BuildImportRows(lines, choice);
  // The CRLF within z's quotes must not begin a fourth row.
  ASSERT_EQ(rows.size(), 3u);
  // A quoted ";" becomes %3B, while "<br>" and a real CRLF both become %0D%0A. The percent sign
  // itself is written as %25, so "50%" before a break stays distinct from the escapes around it.
  EXPECT_EQ(rows[0], "x|one%3B two|");
  EXPECT_EQ(rows[1], "y|first%0D%0Asecond|");
  EXPECT_EQ(rows[2], "z|50%25%0D%0Amore|");

  testing::CommandPage page;
  ASSERT_TRUE(page.editor->SetCaret({{}, 0, 0}));
  const std::optional<editor::Position> at =
      InsertImportedTable(*page.editor, rows[0] + "\r\n" + rows[1] + "\r\n" + rows[2]);
  ASSERT_TRUE(at);
  const richdoc::Item& item = page.editor->document().item(at->item);
  EXPECT_EQ(item.tag, "LISTER&");
  const richdoc::Table& t = *item.table;
  EXPECT_EQ(t.rowCount(), 3);
  EXPECT_EQ(t.colCount(), 2);
  EXPECT_EQ(t.cell(0, 1).bestWidth, 100);
  EXPECT_EQ(t.cell(0, 1).document->item(0).text, "one; two");
  // The decoded %0D%0A splits the cell into two items, the second flagged as a line break rather
  // than a new paragraph.
  const richdoc::Document& broken = *t.cell(1, 1).document;
  ASSERT_EQ(broken.count(), 2);
  EXPECT_EQ(broken.item(1).text, "second");
  EXPECT_TRUE(broken.item(1).lineBreak);
  EXPECT_EQ(t.cell(2, 1).document->item(0).text, "50%");
  ASSERT_TRUE(page.editor->Undo());
  EXPECT_EQ(page.Bytes(), page.stored);
}

}  // namespace
}  // namespace vlm
