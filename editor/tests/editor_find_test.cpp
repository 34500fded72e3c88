// Finding text through the page and its cells, word walks and the plain
// text of page content.
#include <gtest/gtest.h>

#include "editor/core/find/item_walk.h"
#include "editor/core/find/text_find.h"
#include "editor/core/text/plain_text.h"
#include "editor_fixtures.h"

namespace vlm::editor {
namespace {

using namespace testing;
using richdoc::Document;
using richdoc::Item;

// "Tea" on the page, "tea" in a cell, "TEA" in a nested cell, a "teapot"
// and "Über" on the page after the table.
Document TeaDocument(const richdoc::SharedStyleSheet& sheet) {
  // Items 0 and 1 form one paragraph, item 2 is the table, and items 3 and 4 form another
  // paragraph in which "tea" is split between the runs as "te" and "a".
  Document doc = Runs(sheet, {"Morning Tea", " with teapot"});
  Item outer = richdoc::TableItem(1, 2, sheet);
  outer.table->cell(0, 0).document->Append(richdoc::TextItem("green tea,"));
  Item inner = richdoc::TableItem(1, 1, sheet);
  inner.table->cell(0, 0).document->Append(richdoc::TextItem("TEA!"));
  outer.table->cell(0, 1).document->Append(inner);
  doc.Append(outer);
  doc.Append(richdoc::TextItem("ÜBER te"));
  doc.Append(richdoc::TextItem("a time", 1, 0, true));
  return doc;
}

TEST(EditorFind, WholeWordsCaseBlindThroughCellsBothWays) {
  auto sheet = SmallSheet();
  EditorCore editor(sheet);
  editor.SetDocument(TeaDocument(sheet));
  const unsigned down = kSearchDown | kSearchWholeWord;
  std::vector<std::string> found;
  std::vector<Selection> hits;
  // A hit becomes the selection and the next search goes on from there, so the loop ends when
  // nothing is left ahead.
  while (Find(editor, "tea", down)) {
    found.push_back(editor.SelectedText());
    hits.push_back(editor.selection());
  }
  EXPECT_EQ(found, (std::vector<std::string>{"Tea", "tea", "TEA"}));
  // A path step holds item, row and column: item 2 of the page, row 0, column 1, then item 0 of
  // that cell and its only cell.
  EXPECT_EQ(hits[2].caret.path, (DocPath{{2, 0, 1}, {0, 0, 0}}));

  // Across the runs of one paragraph only with multi-item.
  EXPECT_FALSE(Find(editor, "tea", down));
  ASSERT_TRUE(editor.SetCaret(At(2, 1)));  // after the table and its cells
  ASSERT_TRUE(Find(editor, "tea", down | kSearchMultiItem));
  // "ÜBER " takes offsets 0 to 4, with Ü counted as one, so the hit starts at 5 in item 3 and ends
  // after the "a" of item 4.
  EXPECT_EQ(editor.selection(), (Selection{At(3, 5), At(4, 1)}));

  found.clear();
  // Leaving out kSearchDown searches backwards, so the caret starts at the end of the last run and
  // the hits come in reverse.
  editor.SetCaret(At(4, 6));
  while (Find(editor, "tea", kSearchWholeWord)) found.push_back(editor.SelectedText());
  EXPECT_EQ(found, (std::vector<std::string>{"TEA", "tea", "Tea"}));

  editor.SetCaret(At(0, 0));
  ASSERT_TRUE(Find(editor, "über", kSearchDown));
  EXPECT_EQ(editor.SelectedText(), "ÜBER");
  // The caret goes back to the start because the previous hit is still selected, and a search from
  // there would pass over it.
  editor.SetCaret(At(0, 0));
  EXPECT_FALSE(Find(editor, "über", kSearchDown | kSearchMatchCase));
  EXPECT_FALSE(Find(editor, "", kSearchDown));
  EditorCore empty(sheet);
  EXPECT_FALSE(Find(empty, "tea", kSearchDown));
}

TEST(EditorFind, ReplacingEveryForwardHitEnds) {
  auto sheet = SmallSheet();
  EditorCore editor(sheet);
  editor.SetDocument(TeaDocument(sheet));
  int replaced = 0;
  // The replacement contains the searched word itself, so the search must go on behind the
  // inserted text. The limit of 10 keeps a failure from looping forever.
  while (Find(editor, "tea", kSearchDown | kSearchWholeWord) && replaced < 10) {
    ASSERT_TRUE(editor.ReplaceSelection("TEA party"));
    ++replaced;
  }
  EXPECT_EQ(replaced, 3);
  EXPECT_EQ(CheckConsistency(editor), "");
}

TEST(EditorFind, WordsAndItemsInReadingOrder) {
  auto sheet = SmallSheet();
  const Document doc = TeaDocument(sheet);
  std::vector<std::string> words;
  Position from = At(0, 0);
  EditorCore editor(sheet);
  editor.SetDocument(doc.Clone());
  // Positions come from the original and the text is read through an editor holding a clone, which
  // works because both have the same items. Words end at run borders, hence "te" and "a" apart,
  // and punctuation is left out.
  while (auto word = NextWord(doc, from)) {
    editor.SetSelection(word->anchor, word->caret);
    words.push_back(editor.SelectedText());
    from = word->caret;
  }
  EXPECT_EQ(words, (std::vector<std::string>{"Morning", "Tea", "with", "teapot", "green", "tea", "TEA", "ÜBER", "te",
                                             "a", "time"}));
  const std::vector<Position> positions = ItemPositions(doc);
  // Five items on the page, two in the outer cells and one in the nested cell make eight. A table
  // comes before the content of its cells.
  ASSERT_EQ(positions.size(), 8u);
  EXPECT_EQ(positions[4], At(0, 0, {{2, 0, 1}}));  // the nested table
  EXPECT_EQ(positions[5], At(0, 0, DocPath{{2, 0, 1}, {0, 0, 0}}));
  EXPECT_EQ(TextStyleAt(doc, At(4, 0)), 1);
  // A table has no text style, which is reported as -1.
  EXPECT_EQ(TextStyleAt(doc, At(2, 0)), -1);
  EXPECT_EQ(ItemAt(doc, At(9, 0)), nullptr);
}

TEST(EditorText, DocumentTextMarksNonBlankRuns) {
  auto sheet = SmallSheet();
  Document doc = Runs(sheet, {"one", "  ", "two"});
  Item table = richdoc::TableItem(1, 2, sheet);
  table.table->cell(0, 1).document->Append(richdoc::TextItem("cell"));
  doc.Append(table);
  // A bar follows a run with visible text. The blank run keeps its spaces but gets no bar, and the
  // empty first cell adds nothing.
  EXPECT_EQ(EditorDocumentText(doc), "one|  two|cell|");
  EXPECT_EQ(EditorDocumentText(Document(sheet)), "");
}

TEST(EditorText, PlainTextPutsParagraphsLineBreaksAndCellsOnLines) {
  auto sheet = SmallSheet();
  EXPECT_EQ(DocumentPlainText(TeaDocument(sheet)), "Morning Tea with teapot\ngreen tea,\nTEA!\nÜBER tea time");
  Document lines = Runs(sheet, {"first"});
  // This run continues the paragraph, so the newline in the result comes from lineBreak alone.
  Item broken = richdoc::TextItem("second", 0, 0, true);
  broken.lineBreak = true;
  lines.Append(broken);
  EXPECT_EQ(DocumentPlainText(lines), "first\nsecond");
  EXPECT_EQ(DocumentPlainText(Document(sheet)), "");
}

TEST(EditorText, StoredContentGivesTextTagsAndNames) {
  std::string text;
  ASSERT_TRUE(PageContentToText(EveryKindBytes(), text));
  for (const char* part : {"Grüße – 日本語 & <tags>\n", "merged\n", "right\n", "logo.png|Our logo|\n",
                           "&id=logo&../extimages/big logo.jpg&\n", "%type=div&customborder=TRUE&\n", "page.html\n"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
  // The nested table's picture comes after "merged".
  EXPECT_LT(text.find("merged"), text.rfind("logo.png|Our logo|"));

  // The length 18 is spelled out because the bytes contain a zero, where the string would
  // otherwise end.
  for (const std::string& bad : {std::string("{\\rtf1\\ansi hello}"), std::string("\x01\xFF\x80 random \x00 bytes", 18),
                                 std::string("<vdoc version=\"1\"><text>open")}) {
    // Old text in the output shows that a failed read clears it instead of leaving it behind.
    text = "stale";
    EXPECT_FALSE(PageContentToText(bad, text));
    EXPECT_EQ(text, "");
  }
  // Empty input counts as a valid page without text, not as a failure.
  EXPECT_TRUE(PageContentToText("", text));
  EXPECT_EQ(text, "");
}

}  // namespace
}  // namespace vlm::editor
