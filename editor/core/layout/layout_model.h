// The laid-out page: paragraphs of lines of item boxes, floating pictures,
// and tables whose cells hold laid-out documents of their own. Coordinates
// are pixels relative to the document's own top-left corner; a table's cell
// rectangles are relative to the table, a cell's document to its content.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace vlm::editor {

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
  int right() const { return x + w; }
  int bottom() const { return y + h; }
  bool Contains(int px, int py) const { return px >= x && px < right() && py >= y && py < bottom(); }
  bool operator==(const Box&) const = default;
};

// The narrowest some content becomes (its widest unbreakable piece) and its
// width unbroken; tables size their columns from their cells'.
struct WidthRange {
  int min = 0;
  int max = 0;
  bool operator==(const WidthRange&) const = default;
};

// One item, or a byte range [from, to) of a text run, on one line.
struct ItemBox {
  int item = 0;
  int from = 0, to = 0;
  Box rect;
  int ascent = 0;
  std::string label;  // list markers: the marker text shown
  bool operator==(const ItemBox&) const = default;
};

struct LineBox {
  int y = 0, height = 0, baseline = 0;
  std::vector<ItemBox> items;
  bool operator==(const LineBox&) const = default;
};

// A picture floating at the left or right edge; later lines run beside it.
struct FloatBox {
  int item = 0;
  bool left = true;
  Box rect;
  bool operator==(const FloatBox&) const = default;
};

class ListCounter;

struct ParaBox {
  int firstItem = 0, lastItem = 0;
  int paraStyle = 0;
  Box rect;  // background and border
  std::vector<LineBox> lines;
  WidthRange widths;  // of its content, indents included
  // The list numbers counted before the paragraph (null: none yet), shared
  // by the paragraphs between two list markers; a later layout resumes here.
  std::shared_ptr<const ListCounter> listsBefore;
  // Equal in place and content; the counts kept for resuming are not compared.
  bool operator==(const ParaBox& other) const {
    return firstItem == other.firstItem && lastItem == other.lastItem && paraStyle == other.paraStyle &&
           rect == other.rect && lines == other.lines && widths == other.widths;
  }
};

struct DocLayout;

struct CellBox {
  int row = 0, col = 0, rowSpan = 1, colSpan = 1;
  Box rect;     // relative to the table
  Box content;  // relative to the table
  bool shown = true;
  WidthRange widths;  // of its document's content, padding excluded
  std::unique_ptr<DocLayout> doc;
  bool operator==(const CellBox& other) const;
};

struct TableLayout {
  int item = 0;
  Box rect;
  std::vector<int> colX;  // columns + 1 edges, relative to the table
  std::vector<int> rowY;  // rows + 1 edges
  std::vector<CellBox> cells;
  bool placeholder = false;  // shown as the special-pages picture only
  int containerWidth = 0;    // the width it was laid out in
  WidthRange widths;         // the table's own, as a piece of its document
  const CellBox* CellAt(int row, int col) const;
  bool operator==(const TableLayout&) const = default;
};

struct DocLayout {
  int width = 0, height = 0;
  std::vector<ParaBox> paras;
  std::vector<FloatBox> floats;
  std::vector<TableLayout> tables;
  const TableLayout* TableOf(int item) const;
  bool operator==(const DocLayout&) const = default;
};

inline bool CellBox::operator==(const CellBox& other) const {
  return row == other.row && col == other.col && rowSpan == other.rowSpan && colSpan == other.colSpan &&
         rect == other.rect && content == other.content && shown == other.shown && widths == other.widths &&
         (doc && other.doc ? *doc == *other.doc : doc == other.doc);
}

}  // namespace vlm::editor
