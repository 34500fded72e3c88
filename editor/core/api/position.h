// Places in a page document: a path of table cells down to the document that
// holds the place, the item and the offset inside it.
#pragma once
#include <optional>
#include <utility>
#include <vector>

namespace vlm::editor {

// One step down: the table item of the current document and a cell of it.
struct CellStep {
  int item = 0;
  int row = 0;
  int col = 0;
  bool operator==(const CellStep&) const = default;
};

// Empty: the page itself.
using DocPath = std::vector<CellStep>;

// In text, offsets count code points; before or after any other item 0 or 1.
struct Position {
  DocPath path;
  int item = 0;
  int offset = 0;
  bool operator==(const Position&) const = default;
};

// A rectangle of cells of one table (rows top..bottom, columns left..right),
// grown until no span crosses its edge. `table` names the table item.
struct CellRange {
  Position table;
  int top = 0, left = 0, bottom = 0, right = 0;
  bool operator==(const CellRange&) const = default;
};

// Where the selection began and where the caret stands; both in one
// document. With selected cells the caret stands in the first of them.
struct Selection {
  Selection() = default;
  Selection(Position anchorAt, Position caretAt, std::optional<CellRange> cellRange = std::nullopt)
      : anchor(std::move(anchorAt)), caret(std::move(caretAt)), cells(std::move(cellRange)) {}

  Position anchor;
  Position caret;
  std::optional<CellRange> cells;
  bool empty() const { return anchor == caret && !cells; }
  bool operator==(const Selection&) const = default;
};

// Item codes the commands test (text items give their text style, 0 or more).
inline constexpr int kCodeBreak = -1;
inline constexpr int kCodePicture = -3;
inline constexpr int kCodeBullet = -6;
inline constexpr int kCodeListMarker = -11;
inline constexpr int kCodeTab = -12;
inline constexpr int kCodeTable = -60;

}  // namespace vlm::editor
