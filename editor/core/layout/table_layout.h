// Tables laid out as HTML lays out tables: column widths from the cells'
// content and best widths, rows as tall as their content; tab containers
// show only their selected page.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "document/core/document.h"
#include "editor/core/layout/doc_layout.h"
#include "editor/core/model/change_journal.h"

namespace vlm::editor {

// Changes inside cells, by (row, column), with paths from the cell's document.
using CellChanges = std::map<std::pair<int, int>, std::vector<DocChange>>;

// A table's earlier layout, lent to its next one: cells without changes keep
// their layout while their width stays, changed cells lay out only what changed.
struct PriorTable {
  TableLayout layout;
  const CellChanges* changes = nullptr;  // none: no cell changed
};
// The earlier layout of the table item at an index, if there is one to lend.
using PriorTables = std::function<std::optional<PriorTable>(int item)>;

// Lays out Table (item Item of its document) for a containing width.
TableLayout LayoutTable(const richdoc::Table& table, int item, int containerWidth, const TextMeasurer& measurer,
                        const LayoutOptions& options, PriorTable* prior = nullptr);

WidthRange TableWidths(const richdoc::Table& table, const TextMeasurer& measurer, const LayoutOptions& options);

}  // namespace vlm::editor
