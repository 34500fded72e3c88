#include "generation/core/bookmarks/page_anchors.h"

namespace vlm {
namespace {

void AddAnchor(const std::optional<std::string>& checkpoint, std::vector<std::string>& anchors) {
  if (checkpoint && !checkpoint->empty()) anchors.push_back(*checkpoint);
}

// Walk visits items only; the recursion is written out so each cell
// document's trailing checkpoint comes right after that cell's items.
void Collect(const richdoc::Document& document, std::vector<std::string>& anchors) {
  for (const richdoc::Item& item : document.items()) {
    AddAnchor(item.checkpoint, anchors);
    if (!item.table) continue;
    for (const richdoc::Row& row : item.table->rows)
      for (const richdoc::Cell& cell : row.cells)
        if (cell.document) Collect(*cell.document, anchors);
  }
  AddAnchor(document.trailingCheckpoint, anchors);
}

}  // namespace

std::vector<std::string> CollectAnchors(const richdoc::Document& document) {
  std::vector<std::string> anchors;
  Collect(document, anchors);
  return anchors;
}

}  // namespace vlm
