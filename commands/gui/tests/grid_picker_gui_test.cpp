// The table picker: the mouse marks the size, holding the button on the last
// column or row grows the grid, a release on a cell chooses that size, a
// release elsewhere chooses nothing; the mini editor's Table, Div Block and
// Slide Bar buttons put the chosen table or block into its page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "commands/gui/mini_editor/mini_editor.h"
#include "commands/gui/tables/grid_picker.h"
#include "editor/core/edit/editor_core.h"
#include "editor/gui/view/page_editor_view.h"
#include "foundation/testing/gui/gui_app.h"

namespace vlm {
namespace {

// A point 5 pixels inside the cell, counted from 0. A column takes one cell and one line, and the
// first cell starts behind the grid's outer line.
QPoint PickerCell(int col, int row) {
  return {GridPicker::kLine + col * (GridPicker::kCellWidth + GridPicker::kLine) + 5,
          GridPicker::kLine + row * (GridPicker::kCellHeight + GridPicker::kLine) + 5};
}

// The event is built by hand so that the held buttons can be stated; a move event itself names no
// button. sendEvent delivers it before returning, so the picker can be checked at once.
void MovePicker(GridPicker& picker, QPoint at, Qt::MouseButtons held) {
  QMouseEvent move(QEvent::MouseMove, at, picker.mapToGlobal(at), Qt::NoButton, held, Qt::NoModifier);
  QApplication::sendEvent(&picker, &move);
}

TEST(GridPickerGui, DraggingGrowsTheGridAndAReleaseOnACellChoosesItsSize) {
  testing::GuiApplication();
  QWidget opener;
  int chosenCols = 0, chosenRows = 0, choices = 0;
  // The picker deletes itself, and the QPointer turns null when it does; a plain pointer could not
  // be tested for that.
  QPointer<GridPicker> picker = new GridPicker(&opener, GridPicker::Shape::Grid, [&](int cols, int rows, bool) {
    chosenCols = cols, chosenRows = rows, ++choices;
  });
  picker->Open();
  const int width = picker->width();
  // The grid opens with five columns, so column 4 is the last one, where a held button would make
  // it grow.
  MovePicker(*picker, PickerCell(4, 0), Qt::NoButton);
  EXPECT_EQ(picker->Caption(), "5 x 1");
  EXPECT_EQ(picker->Columns(), 5) << "hovering does not grow it";
  // The same cell with the button down: one move adds one column, 5 to 6.
  MovePicker(*picker, PickerCell(4, 0), Qt::LeftButton);
  EXPECT_EQ(picker->Columns(), 6);
  // One more column widens the picker by one cell and one line, 23 pixels together.
  EXPECT_EQ(picker->width(), width + 23);
  // Dragging back shrinks the choice: cell (2, 1) counts from 0 and gives 3 columns and 2 rows,
  // whatever size the grid has grown to.
  MovePicker(*picker, PickerCell(2, 1), Qt::LeftButton);
  QTest::mouseRelease(picker, Qt::LeftButton, {}, PickerCell(2, 1));
  EXPECT_EQ(choices, 1);
  EXPECT_EQ(chosenCols, 3);
  EXPECT_EQ(chosenRows, 2);
  // Lets pending events run, so that the picker's deletion has happened before the pointer is
  // tested.
  QApplication::processEvents();
  EXPECT_TRUE(picker.isNull()) << "it frees itself";

  QPointer<GridPicker> outside = new GridPicker(&opener, GridPicker::Shape::Grid, [&](int, int, bool) { ++choices; });
  outside->Open();
  // The counter still holds 1 from the first picker; it must not rise, yet the picker must close
  // and free itself all the same.
  QTest::mouseRelease(outside, Qt::LeftButton, {}, QPoint(3, outside->height() - 3));  // on the caption
  EXPECT_EQ(choices, 1);
  QApplication::processEvents();
  EXPECT_TRUE(outside.isNull());
}

TEST(GridPickerGui, TheMiniEditorsTableButtonInsertsThePickedTable) {
  testing::GuiApplication();
  Tfrm_minieditor form(nullptr);
  QWidget host;
  (new QVBoxLayout(&host))->addWidget(form.panel_minieditor);
  form.mini_richview->setEnabled(true);
  host.resize(700, 400);
  host.show();
  QTest::mouseClick(form.mini_richview->viewport(), Qt::LeftButton, {}, QPoint(30, 12));  // wakes its tool bar
  QToolButton* button = form.panel_minieditor->findChild<QToolButton*>("tb_table");
  ASSERT_NE(button, nullptr);
  button->click();
  // The picker is a child of the button that opened it. Opening it does not block, so the test
  // goes on and can drive it.
  auto* picker = button->findChild<GridPicker*>();
  ASSERT_NE(picker, nullptr);
  MovePicker(*picker, PickerCell(1, 2), Qt::NoButton);
  QTest::mouseRelease(picker, Qt::LeftButton, {}, PickerCell(1, 2));
  const richdoc::Document& doc = form.Editor().document();
  ASSERT_GT(doc.count(), 0);
  // The picked table is expected as the last item; cell (1, 2) means 2 columns and 3 rows.
  const richdoc::Item& item = doc.item(doc.count() - 1);
  ASSERT_EQ(item.kind, richdoc::ItemKind::Table);
  EXPECT_EQ(item.table->colCount(), 2);
  EXPECT_EQ(item.table->rowCount(), 3);
}

// A block of the kind anywhere in the document: the caret may stand in an
// earlier block's cell.
const richdoc::Item* FindBlock(const richdoc::Document& doc, const std::string& kind) {
  // Searches depth first: a table's own tag is tested before the documents in its cells, and cells
  // without a document are passed over. The result points into the document, so it is good only
  // until the next edit.
  for (int i = 0; i < doc.count(); ++i) {
    const richdoc::Item& item = doc.item(i);
    if (item.kind != richdoc::ItemKind::Table) continue;
    if (item.tag.find(kind) != std::string::npos) return &item;
    for (int row = 0; row < item.table->rowCount(); ++row)
      for (int col = 0; col < item.table->colCount(); ++col)
        if (const richdoc::Document* cell = item.table->cell(row, col).document.get())
          if (const richdoc::Item* found = FindBlock(*cell, kind)) return found;
  }
  return nullptr;
}

TEST(GridPickerGui, TheMiniEditorsBlockButtonsPickTheirColumns) {
  testing::GuiApplication();
  Tfrm_minieditor form(nullptr);
  QWidget host;
  (new QVBoxLayout(&host))->addWidget(form.panel_minieditor);
  form.mini_richview->setEnabled(true);
  host.resize(700, 400);
  host.show();
  QTest::mouseClick(form.mini_richview->viewport(), Qt::LeftButton, {}, QPoint(30, 12));
  // Both blocks go into the same page one after the other, so the second may land in a cell of the
  // first; the kind in the tag tells them apart.
  for (const auto& [name, kind] : {std::pair{"tb_divblock", "type=div"}, std::pair{"tb_slidebar", "type=scr"}}) {
    QToolButton* button = form.panel_minieditor->findChild<QToolButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    button->click();
    auto* picker = button->findChild<GridPicker*>();
    ASSERT_NE(picker, nullptr) << name;
    EXPECT_EQ(picker->Rows(), 1) << "one row: the columns are picked";
    // With a single row only the column counts: column 2 gives a block of three.
    MovePicker(*picker, PickerCell(2, 0), Qt::NoButton);
    QTest::mouseRelease(picker, Qt::LeftButton, {}, PickerCell(2, 0));
    const richdoc::Item* block = FindBlock(form.Editor().document(), kind);
    ASSERT_NE(block, nullptr) << name;
    EXPECT_EQ(block->table->colCount(), 3) << name;
  }
  // The slide show button is checked only for having a menu; it opens no picker in this test.
  EXPECT_NE(form.panel_minieditor->findChild<QToolButton*>("tb_slideshow")->menu(), nullptr);
}

}  // namespace
}  // namespace vlm
