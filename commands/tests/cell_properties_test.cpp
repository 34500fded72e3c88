// Cell Properties over the editing core: every selected cell (or the cell
// holding the caret) takes the dialog's answer in one undo step; Cancel and
// a caret outside any cell change nothing.
#include <gtest/gtest.h>

#include "commands/core/tables/cell_properties.h"
#include "editor_fixture.h"
#include "foundation/testing/fakes.h"

namespace vlm {
namespace {

using testing::CommandPage;

// The answer the fake dialog gives. Its values are in the dialog's form and are converted on the
// way into the cell: vAlign 1 becomes Middle, the image path loses its folder, and the width of
// -50 means 50 percent. No height is set.
CellPropertiesChoice RedBorderedHalfWidth() {
  CellPropertiesChoice choice;
  choice.css = "background-color:#FF0000;border:1px solid #000000;";
  choice.colour = "FF0000";
  choice.vAlign = 1;
  choice.image = "../extimages/dots.png";
  choice.repeat = "repeat-x";
  choice.bestWidth = -50;
  choice.hint = "overlib('x')";
  return choice;
}

TEST(CellProperties, SelectedCellsTakeTheAnswerInOneStep) {
  CommandPage page;
  ASSERT_TRUE(page.editor->SelectCells(page.TablePosition(), 0, 0, 0, 1));
  // One entry is added per call of the dialog, so the single true below shows that it was asked
  // once for both cells and told that there were several.
  std::vector<bool> several;
  ASSERT_TRUE(EditCellProperties(*page.editor, [&](const richdoc::CellProperties&, bool many) {
    several.push_back(many);
    return std::optional(RedBorderedHalfWidth());
  }));
  EXPECT_EQ(several, std::vector<bool>{true});
  for (int col : {0, 1}) {
    const richdoc::Cell& cell = page.Table().cell(0, col);
    EXPECT_EQ(cell.cellCss, RedBorderedHalfWidth().css);
    EXPECT_EQ(cell.color, RGBToColor(255, 0, 0));
    EXPECT_EQ(cell.vAlign, richdoc::CellVAlign::Middle);
    // Only the file name is stored; the ../extimages/ in front of it is dropped.
    EXPECT_EQ(cell.backgroundImageFileName, "dots.png");
    // The repeat-x answer is stored as the tiled background style.
    EXPECT_EQ(cell.backgroundStyle, richdoc::kBackgroundTiled);
    EXPECT_EQ(cell.bestWidth, -50);
    EXPECT_EQ(cell.bestHeight, 0);
  }
  EXPECT_EQ(page.Table().cell(0, 0).hint, "overlib('x')") << "the tooltip belongs to the cell shown";
  EXPECT_EQ(page.Table().cell(0, 1).hint, "");
  EXPECT_TRUE(page.Table().cell(0, 2).cellCss.empty()) << "a cell outside the selection";
  // One undo must restore both cells, as the two were changed in a single step.
  page.editor->Undo();
  EXPECT_EQ(page.Bytes(), page.stored);
}

TEST(CellProperties, CancelOrNoCellChangesNothing) {
  CommandPage page;
  // A caret in a cell with no cells selected counts as one cell, so the dialog is told false; the
  // empty optional it returns stands for Cancel.
  ASSERT_TRUE(page.CaretInCell(1, 2));
  bool askedForOne = false;
  EXPECT_FALSE(EditCellProperties(*page.editor, [&](const richdoc::CellProperties&, bool many) {
    askedForOne = !many;
    return std::optional<CellPropertiesChoice>();
  }));
  EXPECT_TRUE(askedForOne);
  EXPECT_EQ(page.Bytes(), page.stored);

  testing::RecordingSink messages;
  // The table's own position in the page lies outside its cells, so there is nothing to edit: the
  // dialog must not be called and a message appears instead.
  ASSERT_TRUE(page.editor->SetCaret(page.TablePosition()));
  EXPECT_FALSE(EditCellProperties(*page.editor, [](const richdoc::CellProperties&, bool) {
    ADD_FAILURE() << "no dialog without a cell";
    return std::optional<CellPropertiesChoice>();
  }));
  EXPECT_TRUE(messages.Contains("There is no cell selected!"));
}

}  // namespace
}  // namespace vlm
