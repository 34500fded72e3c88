// A div box's per-column settings follow its columns: deleted columns' parts
// go and later ones are renumbered with their keys; an inserted column takes
// the settings and half the width of the column on its left; one undo step.
#include <gtest/gtest.h>

#include "commands/core/tables/div_box_columns.h"
#include "commands/core/tables/table_commands.h"
#include "editor_fixture.h"

namespace vlm {
namespace {

// The column number goes into three places, the part's marker and both of its keys, so a part
// renumbered in its marker alone fails the comparisons below. DivBoxPart(2, "40") gives
// <c_2>&s2_div_width=40&s2_bordercss=x&<end>.
std::string DivBoxPart(int n, const std::string& width) {
  const std::string k = std::to_string(n);
  return "<c_" + k + ">&s" + k + "_div_width=" + width + "&s" + k + "_bordercss=x&<end>";
}

TEST(TableCommands, DivBoxPartsFollowDeletedAndInsertedColumns) {
  const std::string head = "%type=div&columns=5&";
  std::string five = head;
  for (int n = 1; n <= 5; ++n) five += DivBoxPart(n, std::to_string(n * 10));
  // The numbers are first column, how many, and columns before the deletion: 2, 2, 5 removes
  // columns 2 and 3, so the parts with widths 40 and 50 move down to 2 and 3.
  EXPECT_EQ(DeleteDivColumnParts(five, 2, 2, 5),
            head + DivBoxPart(1, "10") + DivBoxPart(2, "40") + DivBoxPart(3, "50"));
  EXPECT_EQ(DeleteDivColumnParts(five, 1, 1, 5),
            head + DivBoxPart(1, "20") + DivBoxPart(2, "30") + DivBoxPart(3, "40") + DivBoxPart(4, "50"));
  EXPECT_EQ(DeleteDivColumnParts(head, 1, 1, 2), head) << "a box without parts keeps its text";

  const std::string three = head + DivBoxPart(1, "10") + DivBoxPart(2, "20") + DivBoxPart(3, "30");
  // Here the new column's number and the column count after the insertion are passed. Part 2
  // copies column 1 with its width of 10 unchanged, since halving happens on the table's cells and
  // not in this text.
  EXPECT_EQ(InsertDivColumnPart(three, 2, 4),
            head + DivBoxPart(1, "10") + DivBoxPart(2, "10") + DivBoxPart(3, "20") + DivBoxPart(4, "30"));
  // Past the last column nothing is renumbered; part 3 is copied as part 4.
  EXPECT_EQ(InsertDivColumnPart(three, 4, 4), three + DivBoxPart(4, "30"));
  // Column 1 and column 10 are told apart.
  EXPECT_EQ(DivColumnPart("<c_10>a<end><c_1>b<end>", 1), "<c_1>b<end>");
}

TEST(TableCommands, DivBoxMenuColumnsCarryTheirSettingsAndWidths) {
  const std::string tag = "%type=div&" + DivBoxPart(1, "100") + DivBoxPart(2, "60") + DivBoxPart(3, "40");
  // The tag's widths and the cells' widths start out equal. The lambda returns nothing because
  // ASSERT needs a void function, and a failure in it ends only the lambda.
  const auto setUp = [&](testing::CommandPage& page) {
    ASSERT_TRUE(page.editor->SetItemTag(page.TablePosition(), tag));
    ASSERT_TRUE(page.editor->ModifyTable(page.TablePosition(), [](richdoc::Table& t) {
      for (auto& row : t.rows) {
        row.cells[0].bestWidth = 100;
        row.cells[1].bestWidth = 60;
        row.cells[2].bestWidth = 40;
      }
    }));
    // Taken again after the preparation, so that one Undo is compared with the prepared page and
    // not with the page as loaded.
    page.stored = page.Bytes();
  };

  testing::CommandPage deleting;
  setUp(deleting);
  // Cell columns count from 0 and parts from 1, so this caret deletes part 2.
  ASSERT_TRUE(deleting.CaretInCell(0, 1));
  ASSERT_TRUE(ExecuteTableCommand(*deleting.editor, kDeleteColumns, true));
  EXPECT_EQ(deleting.Table().colCount(), 2);
  // The left neighbour takes over the deleted column's room, 100 + 60 = 160, while its part in the
  // tag keeps 100.
  EXPECT_EQ(deleting.Table().cell(0, 0).bestWidth, 160);
  EXPECT_EQ(deleting.editor->ItemTag(deleting.TablePosition()).value_or(""),
            "%type=div&" + DivBoxPart(1, "100") + DivBoxPart(2, "40"));
  deleting.editor->Undo();
  EXPECT_EQ(deleting.Bytes(), deleting.stored);

  testing::CommandPage inserting;
  setUp(inserting);
  ASSERT_TRUE(inserting.CaretInCell(1, 1));
  ASSERT_TRUE(ExecuteTableCommand(*inserting.editor, kColumnRight, true));
  EXPECT_EQ(inserting.Table().colCount(), 4);
  // The column of 60 is split into 30 and 30. In the tag the new part 3 is a copy of part 2, still
  // 60, and the old part 3 becomes part 4.
  EXPECT_EQ(inserting.Table().cell(0, 1).bestWidth, 30);
  EXPECT_EQ(inserting.Table().cell(0, 2).bestWidth, 30);
  EXPECT_EQ(inserting.editor->ItemTag(inserting.TablePosition()).value_or(""),
            "%type=div&" + DivBoxPart(1, "100") + DivBoxPart(2, "60") + DivBoxPart(3, "60") + DivBoxPart(4, "40"));
  inserting.editor->Undo();
  EXPECT_EQ(inserting.Bytes(), inserting.stored);
}

}  // namespace
}  // namespace vlm
