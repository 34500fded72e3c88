// Layout after edits: laying out only what the editing core changed gives
// the same page as laying out everything again.
#include <gtest/gtest.h>

#include <functional>

#include "editor/core/edit/editor_core.h"
#include "editor/core/layout/relayout.h"
#include "editor/tests/editor_fixtures.h"
#include "editor/tests/fixed_pitch_measurer.h"

namespace vlm::editor {
namespace {

using richdoc::Document;
using richdoc::Item;
using testing::At;

const testing::FixedPitchMeasurer kRelayoutMeasurer;
constexpr int kWidth = 300;  // 30 characters a line

// A marker starts the paragraph of a list entry; the entry's text must follow as a continuing
// item.
Item Marker() {
  Item marker;
  marker.kind = richdoc::ItemKind::ListMarker;
  return marker;
}

// Text, a numbered list, a picture floating left with text beside it, a
// table with a table inside a cell, and closing paragraphs.
Document Page(const richdoc::SharedStyleSheet& sheet) {
  Document doc(sheet);
  doc.Append(richdoc::TextItem("intro words that wrap across a few lines of the page", 0, 1));
  for (const char* entry : {"list one", "list two", "list three"}) {
    doc.Append(Marker());
    doc.Append(richdoc::TextItem(entry, 0, 0, true));
  }
  Item picture = richdoc::PictureItem("float.png");
  picture.width = 100;
  picture.height = 50;
  picture.align = 1;
  doc.Append(picture);
  doc.Append(richdoc::TextItem("beside the picture", 0, 0, true));
  doc.Append(richdoc::TextItem("after", 0, 2));
  Item& table = doc.Append(richdoc::TableItem(2, 2, sheet));
  Document& cell = *table.table->cell(0, 0).document;
  cell.Append(richdoc::TextItem("cell text"));
  Item& inner = cell.Append(richdoc::TableItem(1, 1, sheet));
  inner.table->cell(0, 0).document->Append(richdoc::TextItem("inner"));
  table.table->cell(1, 1).document->Append(richdoc::TextItem("x"));
  doc.Append(richdoc::TextItem("closing words", 0, 3));
  // Text style 1 differs from the run before, so joining this paragraph to "closing words" leaves
  // two items instead of merging them.
  doc.Append(richdoc::TextItem("last", 1));
  return doc;
}

// Finds the first item on the page itself, not in cells, whose whole text matches, or -1. Edits
// look items up by text because earlier edits shift the indexes, so an edit must not need a text
// that an earlier one has changed.
int ItemWith(const Document& doc, const std::string& text) {
  for (int i = 0; i < doc.count(); ++i)
    if (doc.item(i).text == text) return i;
  return -1;
}

int TableItemIndex(const Document& doc) {
  for (int i = 0; i < doc.count(); ++i)
    if (doc.item(i).table) return i;
  return -1;
}

struct Edit {
  const char* name;
  std::function<void(EditorCore&)> apply;
};

// The order matters, as each edit works on what the ones before it left. The join undoes the split
// just before it, and "undo" brings back the float that the later deletion then runs across.
const Edit kEdits[] = {
    {"typing mid-paragraph",
     [](EditorCore& e) {
       e.SetCaret(At(0, 5));
       e.InsertText("x");
     }},
    {"typing that adds lines",
     [](EditorCore& e) {
       e.SetCaret(At(ItemWith(e.document(), "closing words"), 0));
       e.InsertText("many more words that need two more lines ");
     }},
    {"paragraph split",
     [](EditorCore& e) {
       e.SetCaret(At(0, 10));
       e.InsertParagraphBreak(0);
     }},
    {"paragraph join",
     [](EditorCore& e) {
       // Item 1 is the second half of the intro, made by the split above.
       e.SetCaret(At(1, 0));
       e.DeleteBackward();
     }},
    {"paragraph join keeping both runs",
     [](EditorCore& e) {
       e.SetCaret(At(ItemWith(e.document(), "last"), 0));
       e.DeleteBackward();
     }},
    {"list entry leaves the list, the rest renumbers",
     [](EditorCore& e) {
       // The entries after this one get new numbers without being edited themselves, so their
       // layout has to change too.
       e.SetCaret(At(ItemWith(e.document(), "list one"), 0));
       e.RemoveList();
     }},
    {"typing beside the float",
     [](EditorCore& e) {
       e.SetCaret(At(ItemWith(e.document(), "beside the picture"), 0));
       e.InsertText("words and words ");
     }},
    {"typing in a nested cell",
     [](EditorCore& e) {
       const int table = TableItemIndex(e.document());
       // The path goes through cell 0,0 of the page's table, then item 1 there, the inner table,
       // and its only cell. Widening that column can affect the tables around it.
       e.SetCaret(At(0, 2, {{table, 0, 0}, {1, 0, 0}}));
       e.InsertText(" grows wide enough to widen its column");
     }},
    {"table row insert",
     [](EditorCore& e) {
       e.SetCaret(At(0, 0, {{TableItemIndex(e.document()), 1, 1}}));
       e.InsertRows(1, true);
     }},
    {"the float deleted, its neighbours widen",
     [](EditorCore& e) {
       const int picture = ItemWith(e.document(), "float.png");
       // A picture is one position long, so offsets 0 to 1 select all of it.
       e.SetSelection(At(picture, 0), At(picture, 1));
       e.DeleteSelection();
     }},
    {"undo", [](EditorCore& e) { e.Undo(); }},
    {"page break",
     [](EditorCore& e) {
       e.SetCaret(At(ItemWith(e.document(), "after"), 0));
       e.InsertPageBreak();
     }},
    {"a stretch across paragraphs deleted",
     [](EditorCore& e) {
       e.SetSelection(At(0, 3), At(ItemWith(e.document(), "after"), 2));
       e.DeleteSelection();
     }},
};

richdoc::SharedStyleSheet Sheet() {
  richdoc::SharedStyleSheet sheet = testing::SmallSheet();
  sheet->listStyles[0].levels[0].listType = 3;
  // Style 2 belongs to the paragraph "after". With the sheet's differing spaceBefore values, a
  // paragraph laid out with the wrong neighbour's gap ends up at the wrong height.
  sheet->paraStyles[2].spaceAfter = 7;
  return sheet;
}

// The same layout is carried through every edit and never rebuilt, so a mistake left by one
// relayout also shows in the comparisons after it.
TEST(EditorRelayout, EachEditEqualsAFullLayout) {
  for (const bool systemCharacters : {false, true}) {
    LayoutOptions options;
    options.systemCharacters = systemCharacters;
    const richdoc::SharedStyleSheet sheet = Sheet();
    EditorCore editor(sheet);
    editor.SetDocument(Page(sheet));
    DocLayout layout = LayoutDocument(editor.document(), kWidth, kRelayoutMeasurer, options);
    // Taken after the document is set and laid out, so the journal is asked only for what the
    // edits change.
    long seen = editor.changes().serial();
    for (const Edit& edit : kEdits) {
      // Laid out afresh to prove the edit changes the page; otherwise an update that did nothing
      // would pass as well.
      const DocLayout before = LayoutDocument(editor.document(), kWidth, kRelayoutMeasurer, options);
      edit.apply(editor);
      const auto changes = editor.changes().Since(seen);
      ASSERT_TRUE(changes.has_value()) << edit.name;
      EXPECT_FALSE(changes->empty()) << edit.name;
      seen = editor.changes().serial();
      RelayoutChanges(layout, editor.document(), *changes, kWidth, kRelayoutMeasurer, options);
      const DocLayout full = LayoutDocument(editor.document(), kWidth, kRelayoutMeasurer, options);
      EXPECT_FALSE(full == before) << edit.name << ": the edit shows";
      // Height and paragraph count are compared first because they say more about a failure than
      // the whole comparison does.
      EXPECT_EQ(layout.height, full.height) << edit.name;
      EXPECT_EQ(layout.paras.size(), full.paras.size()) << edit.name;
      EXPECT_TRUE(layout == full) << edit.name << (systemCharacters ? " with system characters" : "");
    }
  }
}

// The journal's changes were recorded on the documents between edits, while the relayout sees only
// the final one. The list of edits must stay short enough for the journal to keep them all, since
// the result of Since is used unchecked.
TEST(EditorRelayout, ManyEditsAtOnceEqualAFullLayout) {
  const richdoc::SharedStyleSheet sheet = Sheet();
  EditorCore editor(sheet);
  editor.SetDocument(Page(sheet));
  DocLayout layout = LayoutDocument(editor.document(), kWidth, kRelayoutMeasurer);
  const long seen = editor.changes().serial();
  for (const Edit& edit : kEdits) edit.apply(editor);
  RelayoutChanges(layout, editor.document(), *editor.changes().Since(seen), kWidth, kRelayoutMeasurer);
  EXPECT_TRUE(layout == LayoutDocument(editor.document(), kWidth, kRelayoutMeasurer));
}

TEST(EditorRelayout, TableOfAHundredThousandCells) {
  const richdoc::SharedStyleSheet sheet = Sheet();
  Document doc(sheet);
  richdoc::Table& table = *doc.Append(richdoc::TableItem(1000, 100, sheet)).table;
  for (int r = 0; r < table.rowCount(); ++r)
    for (int c = 0; c < table.colCount(); ++c) table.cell(r, c).document->Append(richdoc::TextItem("c"));
  EditorCore editor(sheet);
  editor.SetDocument(std::move(doc));
  DocLayout layout = LayoutDocument(editor.document(), kWidth, kRelayoutMeasurer);
  ASSERT_EQ(layout.tables.size(), 1u);
  EXPECT_EQ(layout.tables[0].cells.size(), 100000u);
  const long seen = editor.changes().serial();
  // Offset 1 is just after the single "c" in row 500, column 50; one edited cell among 100,000
  // must still give the full layout's result.
  editor.SetCaret(At(0, 1, {{0, 500, 50}}));
  editor.InsertText("wider");
  RelayoutChanges(layout, editor.document(), *editor.changes().Since(seen), kWidth, kRelayoutMeasurer);
  EXPECT_TRUE(layout == LayoutDocument(editor.document(), kWidth, kRelayoutMeasurer));
}

TEST(EditorRelayout, JournalForgetsWhatItCannotVouchFor) {
  ChangeJournal journal;
  journal.Record({}, 1, 1, 2);
  const long serial = journal.serial();
  // Since returns only what came after the given serial, so the first record is not in the result.
  journal.Record({{0, 1, 1}}, 0, 0, 1);
  EXPECT_EQ(journal.Since(serial), (std::vector<DocChange>{{{{0, 1, 1}}, 0, 0, 1}}));
  // After this, older serials get no answer at all, which differs from an empty list: the caller
  // has to lay out everything.
  journal.RecordAll();
  EXPECT_FALSE(journal.Since(serial).has_value()) << "another document";
  const long fresh = journal.serial();
  // The loop records kKept + 1 changes, one more than the journal holds, so the first one after
  // "fresh" is lost.
  for (size_t i = 0; i <= ChangeJournal::kKept; ++i) journal.Record({}, 0, 1, 1);
  EXPECT_FALSE(journal.Since(fresh).has_value()) << "too far behind";
  // A caller that is up to date gets an empty list, not a missing one.
  EXPECT_EQ(journal.Since(journal.serial())->size(), 0u);
}

}  // namespace
}  // namespace vlm::editor
