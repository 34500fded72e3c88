// Which places a selection holds: the ones a right click keeps it for.
#include "editor/core/model/selection_hit.h"

#include <gtest/gtest.h>

#include "editor_fixtures.h"

namespace vlm::editor {
namespace {

using testing::At;

TEST(SelectionHolds, TextCellsAndNestedTables) {
  // Page: items 0-3, item 2 a table; "word" selected backwards in item 0.
  const Selection word(At(0, 8), At(0, 4));
  const Selection caretOnly(At(0, 5), At(0, 5));
  // From the middle of item 1 to the middle of item 3: the table item 2 inside.
  const Selection stretch(At(1, 2), At(3, 1));
  // Cells (1,1)-(2,2) of the table at item 2 of the cell (0,0) of the page's table 1.
  const DocPath outer{{1, 0, 0}};
  const Selection cells(At(0, 0, {{1, 0, 0}, {2, 1, 1}}), At(0, 0, {{1, 0, 0}, {2, 1, 1}}),
                        CellRange{At(2, 0, outer), 1, 1, 2, 2});
  const struct {
    const char* name;
    const Selection& selection;
    Position at;
    bool held;
  } cases[] = {
      {"a word's start", word, At(0, 4), true},
      {"a word's end", word, At(0, 8), true},
      {"inside the word", word, At(0, 6), true},
      {"before the word", word, At(0, 3), false},
      {"after the word", word, At(0, 9), false},
      {"another item", word, At(1, 5), false},
      {"a cell of a table beside the word", word, At(0, 5, {{2, 0, 0}}), false},
      {"an empty selection, at the caret", caretOnly, At(0, 5), false},
      {"a stretch's middle item", stretch, At(2, 0), true},
      {"a cell of a table the stretch holds", stretch, At(0, 1, {{2, 1, 1}}), true},
      {"a cell of a table outside the stretch", stretch, At(0, 1, {{4, 0, 0}}), false},
      {"a selected cell", cells, At(0, 3, {{1, 0, 0}, {2, 2, 2}}), true},
      {"deeper inside a selected cell", cells, At(0, 0, {{1, 0, 0}, {2, 1, 2}, {0, 0, 0}}), true},
      {"a cell beside the range", cells, At(0, 0, {{1, 0, 0}, {2, 0, 1}}), false},
      {"the same cell of another table", cells, At(0, 0, {{1, 0, 0}, {3, 1, 1}}), false},
      {"the same cell of a table elsewhere", cells, At(0, 0, {{1, 0, 1}, {2, 1, 1}}), false},
      {"the document around the cells", cells, At(2, 0, outer), false},
  };
  for (const auto& c : cases) EXPECT_EQ(SelectionHolds(c.selection, c.at), c.held) << c.name;
}

}  // namespace
}  // namespace vlm::editor
