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

// The caret's rectangle before Offset of the box's item, relative to the document.
Box CaretBox(const richdoc::Document& doc, const ItemBox& box, int lineTop, int lineHeight, int offset,
             const TextMeasurer& measurer);

}  // namespace vlm::editor
