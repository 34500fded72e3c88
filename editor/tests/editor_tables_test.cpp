// Tables at the caret, cell selections and structure edits, each one step.
#include <gtest/gtest.h>

#include "document/core/vdoc_names.h"
#include "editor/core/model/cell_range.h"
#include "editor_fixtures.h"

namespace vlm::editor {
namespace {

using namespace testing;
using richdoc::Document;
using richdoc::Item;
using richdoc::Table;

// The table is item 1 of the page. CellPath and table() build on the same number, so the three
// change together if the fixture's items move.
const Position kTable = At(1, 0);

// Path into a cell of that table: page item 1, then row and column, both counted from 0.
DocPath CellPath(int row, int col) { return DocPath{{1, row, col}}; }

class EditorTables : public ::testing::Test {
 protected:
  void SetUp() override {
    stored_ = FixtureBytes(std::string(VLM_FIXTURES_DIR) + "table3x3.vdoc");
    Document doc(sheet_);
    ASSERT_TRUE(richdoc::LoadVdoc(stored_, doc, "table3x3.vdoc").ok);
    // The tests compare Bytes() with stored_ after each undo. Were the fixture not to survive a
    // plain load and save unchanged, those comparisons would fail without any edit being at fault.
    ASSERT_EQ(richdoc::SaveVdoc(doc), stored_);
    editor_.SetDocument(std::move(doc));
  }

  std::string Bytes() const { return richdoc::SaveVdoc(editor_.document()); }
  // Looks the table up afresh on each call, since an edit may put another Table object in its
  // place. It follows the pointer unchecked, so item 1 must still be a table: the case that
  // deletes every row asks for the item's kind instead.
  const Table& table() const { return *editor_.document().item(1).table; }
  // The texts of a cell's items in document order. In the fixture the letter names the column and
  // the digit the row, so cell (2, 0) holds "a3".
  std::vector<std::string> CellTexts(int row, int col) const {
    std::vector<std::string> texts;
    for (const Item& item : table().cell(row, col).document->items()) texts.push_back(item.text);
    return texts;
  }

  // Must stand before editor_: members are initialised in the order of their declaration, and
  // editor_ is constructed from this sheet.
  richdoc::SharedStyleSheet sheet_ = SmallSheet();
  EditorCore editor_{sheet_};
  std::string stored_;
};

TEST_F(EditorTables, MergingTheTopLeftSquareKeepsItsItemsInOrder) {
  // The corners are given bottom right first; the range read back below runs from the smaller row
  // and column to the larger.
  ASSERT_TRUE(editor_.SelectCells(kTable, 1, 1, 0, 0));
  ASSERT_TRUE(editor_.MergeSelectedCells());
  EXPECT_EQ(table().cell(0, 0).rowSpan, 2);
  EXPECT_EQ(table().cell(0, 0).colSpan, 2);
  // Items are gathered row by row, so b1 comes before a2. The first two texts are both from cell
  // (0, 0), which holds two items.
  EXPECT_EQ(CellTexts(0, 0), (std::vector<std::string>{"a1", " more", "b1", "a2", "b2"}));
  EXPECT_EQ(editor_.SelectedCells(), (CellRange{kTable, 0, 0, 1, 1}));
  // The range still covers four places, but only one cell starts in it now. After the undo the
  // same range has four origins again.
  EXPECT_EQ(CellOrigins(table(), *editor_.SelectedCells()), (std::vector<std::pair<int, int>>{{0, 0}}));
  const std::string merged = Bytes();
  ASSERT_TRUE(editor_.Undo());
  EXPECT_EQ(Bytes(), stored_);
  EXPECT_EQ(CellOrigins(table(), *editor_.SelectedCells()),
            (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
  ASSERT_TRUE(editor_.Redo());
  EXPECT_EQ(Bytes(), merged);
  EXPECT_EQ(CheckConsistency(editor_), "");
}

TEST_F(EditorTables, EachStructureEditIsOneStep) {
  struct Case {
    const char* name;
    std::function<bool()> run;
    // Runs after the edit and reads the table then. Two rows below row 1 make 3 + 2 = 5 and push
    // "a3" from row 2 to row 4. Splitting (2, 2) in three adds two columns, so the cell (0, 2)
    // above spans 3.
    std::function<bool()> check;
  } cases[] = {
      {"two rows below", [&] { return editor_.SetCaret(At(0, 1, CellPath(1, 1))) && editor_.InsertRows(2, true); },
       [&] { return table().rowCount() == 5 && CellTexts(4, 0) == std::vector<std::string>{"a3"}; }},
      {"one column left", [&] { return editor_.SetCaret(At(0, 0, CellPath(0, 0))) && editor_.InsertColumns(1, false); },
       [&] { return table().colCount() == 4 && CellTexts(0, 1).front() == "a1"; }},
      {"duplicate a row", [&] { return editor_.SelectCells(kTable, 1, 0, 1, 2) && editor_.DuplicateSelectedRows(); },
       [&] { return table().rowCount() == 4 && CellTexts(2, 2) == std::vector<std::string>{"c2"}; }},
      {"reset selected widths",
       [&] {
         // Only the chosen cells lose their width: (0, 0) goes to 0, while (0, 2) outside the
         // range keeps its 100.
         return editor_.SelectCells(kTable, 0, 0, 0, 1) &&
                editor_.ResetCellSizes({.widths = true, .selectedOnly = true});
       },
       [&] { return table().cell(0, 0).bestWidth == 0 && table().cell(0, 2).bestWidth == 100; }},
      {"split into three columns",
       [&] { return editor_.SetCaret(At(0, 0, CellPath(2, 2))) && editor_.SplitSelected(true, 3); },
       [&] { return table().colCount() == 5 && table().cell(0, 2).colSpan == 3; }},
      {"delete every row", [&] { return editor_.SelectCells(kTable, 0, 1, 2, 1) && editor_.DeleteSelectedRows(); },
       [&] { return editor_.document().item(1).kind != richdoc::ItemKind::Table; }},
      {"delete two columns", [&] { return editor_.SelectCells(kTable, 0, 1, 0, 2) && editor_.DeleteSelectedColumns(); },
       [&] { return table().colCount() == 1; }},
  };
  // The cases share one editor, so each relies on the undo of the one before it to find the stored
  // table again.
  for (const Case& c : cases) {
    ASSERT_TRUE(c.run()) << c.name;
    EXPECT_TRUE(c.check()) << c.name;
    EXPECT_EQ(CheckConsistency(editor_), "") << c.name;
    ASSERT_TRUE(editor_.Undo()) << c.name;
    EXPECT_EQ(Bytes(), stored_) << c.name;
    // Nothing left after a single undo shows that the whole edit was one step, and that setting
    // the caret or selecting cells added none.
    EXPECT_FALSE(editor_.CanUndo()) << c.name;
  }
}

TEST_F(EditorTables, RefusedEditsChangeNothing) {
  editor_.SetCaret(At(0, 0, CellPath(1, 1)));
  EXPECT_FALSE(editor_.SplitSelected(true, 0));
  EXPECT_FALSE(editor_.SplitSelected(false, 1));
  EXPECT_FALSE(editor_.InsertRows(0, true));
  EXPECT_FALSE(editor_.InsertColumns(-1, true));
  // Rows run from 0 to 2, so row 3 is outside the table.
  EXPECT_FALSE(editor_.SelectCells(kTable, 0, 0, 3, 0));
  EXPECT_FALSE(editor_.SelectCells(At(0, 0), 0, 0, 0, 0));  // no table there
  EXPECT_FALSE(editor_.MergeSelectedCells());               // no cells selected
  editor_.SetCaret(At(0, 3));
  EXPECT_FALSE(editor_.InsertRows(1, true));  // no cell at the caret
  EXPECT_EQ(Bytes(), stored_);
  EXPECT_FALSE(editor_.CanUndo());

  // A table close to the cell limit takes no further row.
  Item big = richdoc::TableItem(316, 316, sheet_);
  // 316 by 316 is 99,856 cells; one more row would make 100,172. Inserted at the start of the
  // page, the big table becomes item 0, hence the path {0, 0, 0} below.
  editor_.SetCaret(At(0, 0));
  ASSERT_TRUE(editor_.InsertItem(big));
  const std::string full = Bytes();
  ASSERT_TRUE(editor_.SetCaret(At(0, 0, DocPath{{0, 0, 0}})));
  EXPECT_FALSE(editor_.InsertRows(1, true));
  // Comparing inside EXPECT_TRUE keeps a failure from printing both very long strings, as
  // EXPECT_EQ would.
  EXPECT_TRUE(Bytes() == full);
}

TEST_F(EditorTables, StylesCopiesAndDeletionsReachTheSelectedCells) {
  // A text selection from one cell into another becomes their cell selection.
  ASSERT_TRUE(editor_.SetSelection(At(0, 1, CellPath(0, 0)), At(0, 1, CellPath(1, 1))));
  ASSERT_EQ(editor_.SelectedCells(), (CellRange{kTable, 0, 0, 1, 1}));
  ASSERT_TRUE(editor_.ApplyTextStyle(3));
  for (auto [r, c] : {std::pair{0, 0}, {0, 1}, {1, 0}, {1, 1}})
    for (const Item& item : table().cell(r, c).document->items()) EXPECT_EQ(item.textStyle, 3) << r << c;
  EXPECT_EQ(table().cell(0, 2).document->item(0).textStyle, 0);
  // This cell lies outside the range and has style 1 from the fixture, so a style spilling over
  // would show.
  EXPECT_EQ(table().cell(2, 1).document->item(0).textStyle, 1);
  ASSERT_TRUE(editor_.Undo());
  EXPECT_EQ(Bytes(), stored_);
  EXPECT_EQ(editor_.SelectedCells(), (CellRange{kTable, 0, 0, 1, 1}));  // undo gives the cells back
  // No new selection is made here: the command works on the cells the undo has just given back.
  ASSERT_TRUE(editor_.ApplyParaStyle(2));
  EXPECT_EQ(table().cell(1, 1).document->item(0).paraStyle, 2);
  EXPECT_EQ(table().cell(2, 2).document->item(0).paraStyle, 0);
  ASSERT_TRUE(editor_.Undo());

  const Document copied = editor_.CopySelection();
  ASSERT_EQ(copied.count(), 1);
  const Table& part = *copied.item(0).table;
  EXPECT_EQ(part.rowCount(), 2);
  EXPECT_EQ(part.colCount(), 2);
  EXPECT_EQ(part.cell(1, 1).document->item(0).text, "b2");
  // Cutting cells empties them but leaves the table's grid standing, and yields the same document
  // as the copy.
  const Document cut = editor_.CutSelection();
  EXPECT_EQ(cut, copied);
  EXPECT_EQ(table().cell(0, 0).document->count(), 0);
  EXPECT_EQ(CellTexts(0, 2), (std::vector<std::string>{"c1"}));
  ASSERT_TRUE(editor_.Undo());
  EXPECT_EQ(Bytes(), stored_);
  editor_.Deselect();
  EXPECT_FALSE(editor_.SelectedCells().has_value());
  EXPECT_FALSE(editor_.HasSelection());

  // A text selection over the whole table restyles all its cells.
  ASSERT_TRUE(editor_.SetSelection(At(0, 0), At(2, 2)));
  ASSERT_TRUE(editor_.ApplyTextStyle(4));
  EXPECT_EQ(table().cell(2, 2).document->item(0).textStyle, 4);
}

TEST_F(EditorTables, TablesAtTheCaretPropertiesAndFragments) {
  EXPECT_FALSE(editor_.TableAtCaret().has_value());
  editor_.SetCaret(At(0, 1, CellPath(2, 1)));
  EXPECT_EQ(editor_.TableAtCaret(), kTable);
  EXPECT_EQ(editor_.EditedCell(), (CellRange{kTable, 2, 1, 2, 1}));

  // A table item standing in a cell: the command works on the outer table.
  Item inner = richdoc::TableItem(1, 1, sheet_);
  ASSERT_TRUE(editor_.InsertItem(inner));
  // Inserted behind the first character of the cell's text, the inner table is item 1 of the cell.
  const Position innerTable = At(1, 0, CellPath(2, 1));
  ASSERT_TRUE(editor_.SetCaret(innerTable));
  EXPECT_EQ(editor_.TableAtCaret(), innerTable);
  EXPECT_EQ(editor_.CommandTable(), kTable);
  ASSERT_TRUE(editor_.LeaveCell());
  // Offset 1 of the table item is the place just behind the outer table.
  EXPECT_EQ(editor_.selection().caret, At(1, 1));
  ASSERT_TRUE(editor_.Undo());
  EXPECT_EQ(Bytes(), stored_);

  // Changes made through this pointer become one undo step at EndItemModify, which returns false
  // when no modification is open.
  Table* editing = editor_.BeginItemModify(kTable);
  ASSERT_NE(editing, nullptr);
  editing->cell(0, 0).colSpan = 5;  // normalised at the end: no cell holding content is covered
  editing->cellPadding = 7;
  ASSERT_TRUE(editor_.EndItemModify());
  EXPECT_EQ(table().cell(0, 0).colSpan, 1);
  EXPECT_EQ(table().cellPadding, 7);
  EXPECT_FALSE(editor_.EndItemModify());

  std::unique_ptr<Table> copy = table().Clone();
  copy->color = 0x00FF00;
  ASSERT_TRUE(editor_.ReplaceTable(kTable, std::move(copy)));
  EXPECT_EQ(table().color, 0x00FF00);
  // The clone must belong to the editor's document once it is put in.
  EXPECT_EQ(table().owner(), &editor_.document());

  Document fragment = Runs(sheet_, {"pasted"});
  ASSERT_TRUE(editor_.InsertFragmentIntoCell(kTable, 2, 2, fragment, LinkOrigin::Pasted));
  EXPECT_EQ(CellTexts(2, 2), (std::vector<std::string>{"c3pasted"}));
  // Three steps are open here: the modified item, the replaced table and the inserted fragment.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(editor_.Undo());
  EXPECT_EQ(Bytes(), stored_);
  EXPECT_EQ(CheckConsistency(editor_), "");
}

}  // namespace
}  // namespace vlm::editor
