// Points of a laid-out page mapped back to places in its document.
#pragma once
#include "editor/core/api/position.h"
#include "editor/core/layout/doc_layout.h"

namespace vlm::editor {

enum class HitZone { Text, Picture, CellGap, AfterEnd };

struct Hit {
  Position at;  // the cell path, the item and the offset in code points
  HitZone zone = HitZone::AfterEnd;
};

// (X, Y) relative to the document's top-left corner.
Hit HitTest(const richdoc::Document& doc, const DocLayout& layout, const TextMeasurer& measurer, int x, int y);

// The laid-out document at the end of Path and its top-left corner
// relative to Layout's; null when a cell on the way is not shown.
const DocLayout* LayoutAtPath(const DocLayout& layout, const DocPath& path, int& x, int& y);

// The box showing code point Offset of Item (its last box for the end);
// null when the item is not on a line.
const ItemBox* BoxOfPlace(const richdoc::Document& doc, const DocLayout& layout, int item, int offset,
                          const LineBox** line);

// The caret's rectangle before Offset of the box's item, relative to the document.
Box CaretBox(const richdoc::Document& doc, const ItemBox& box, int lineTop, int lineHeight, int offset,
             const TextMeasurer& measurer);

}  // namespace vlm::editor
