/*
 * Reads the padding of each column from the container's tag and stores it in the cells as four
 * pixel numbers. LoadBlockPadding walks over the cells and ColumnPadding does the parsing, afresh
 * for each cell, so cells of one column get equal values in every row. Tables of other container
 * types are reset to zero.
 */
#include "content/core/cells/block_padding.h"

#include "foundation/core/css/css_box_parse.h"
#include "foundation/core/css/css_units.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm {

namespace {

int Pixels(const std::string& value) { return ParseInt(StripPx(value), 0); }

void ColumnPadding(std::string_view tableTag, int columns, int column, int padding[4]) {
  // The tag counts columns from 1 and the caller from 0, so column 0 of several reads "<c_1>".
  std::string params = columns < 2 ? ExtractBetween(tableTag, "paddingcss=", "&")
                                   : ExtractBetween(tableTag, "<c_" + std::to_string(column + 1) + ">", "<end>");
  // The value is cut out while still URL-encoded and decoded afterwards, so an encoded separator
  // inside it cannot end it early. The markers stay, which leaves a whole declaration for the
  // parser.
  std::string declaration = UrlDecode(ExtractBetweenWithMarkers(params, "padding:", ";", true));
  TCssPaddingStyle css;
  ParseCssPadding(declaration, css, false);
  int left = Pixels(css.Left), top = Pixels(css.Top), right = Pixels(css.Right), bottom = Pixels(css.Bottom);
  if (!css.All.empty()) {
    // A single value for all sides overrides whatever was read for the separate sides.
    left = top = right = bottom = Pixels(css.All);
  } else if (!css.Top.empty() && !css.Right.empty() && css.Left.empty() && css.Bottom.empty()) {
    // Two values are the CSS shorthand for vertical and horizontal: "5px 10px" gives top and
    // bottom 5, right and left 10.
    left = right;
    bottom = top;
  }
  // The cell's order is left, top, right, bottom, which differs from the CSS order starting at the
  // top.
  padding[0] = left, padding[1] = top, padding[2] = right, padding[3] = bottom;
}

}  // namespace

void LoadBlockPadding(richdoc::Table& table, std::string_view tableTag) {
  for (richdoc::Row& row : table.rows)
    for (size_t col = 0; col < row.cells.size(); ++col) {
      int* padding = row.cells[col].padding;
      if (table.containerType != 1)
        padding[0] = padding[1] = padding[2] = padding[3] = 0;
      else
        ColumnPadding(tableTag, table.colCount(), static_cast<int>(col), padding);
    }
}

}  // namespace vlm
