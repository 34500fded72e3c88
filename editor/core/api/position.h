// Places in a page document: a path of table cells down to the document that
// holds the place, the item and the offset inside it.
#pragma once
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

// Where the selection began and where the caret stands; both in one document.
struct Selection {
  Position anchor;
  Position caret;
  bool empty() const { return anchor == caret; }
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
