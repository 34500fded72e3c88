// Lays out again only what the editing core changed: the changed paragraphs
// (a change inside a cell counts as a change of the table holding it), then
// as many more as the change moves beside floats or renumbers, and shifts the
// rest down or up. The result equals a full layout of the changed document.
#pragma once
#include <vector>

#include "editor/core/layout/doc_layout.h"
#include "editor/core/model/change_journal.h"

namespace vlm::editor {

// Layout was made of the document as it stood before Changes, for the same
// Width and Options.
void RelayoutChanges(DocLayout& layout, const richdoc::Document& doc, const std::vector<DocChange>& changes, int width,
                     const TextMeasurer& measurer, const LayoutOptions& options = {});

}  // namespace vlm::editor
