// Tables laid out as HTML lays out tables: column widths from the cells'
// content and best widths, rows as tall as their content; tab containers
// show only their selected page.
#pragma once
#include "document/core/document.h"
#include "editor/core/layout/doc_layout.h"

namespace vlm::editor {

// Lays out Table (item Item of its document) for a containing width.
TableLayout LayoutTable(const richdoc::Table& table, int item, int containerWidth, const TextMeasurer& measurer,
                        const LayoutOptions& options);

WidthRange TableWidths(const richdoc::Table& table, const TextMeasurer& measurer, const LayoutOptions& options);

}  // namespace vlm::editor
