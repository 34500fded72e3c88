// Every item of a page in reading order: an item, then the items of its
// table's cells (origins row by row, any depth), then the next item.
#pragma once
#include <functional>
#include <vector>

#include "document/core/document.h"
#include "editor/core/api/position.h"

namespace vlm::editor {

// Calls `visit` with each item's position (offset 0), in reading order.
void WalkItems(const richdoc::Document& page,
               const std::function<void(const Position&, const richdoc::Document&, const richdoc::Item&)>& visit);

std::vector<Position> ItemPositions(const richdoc::Document& page);

// The item a position names; null for a place outside the document.
const richdoc::Item* ItemAt(const richdoc::Document& page, const Position& at);
// The text style of the text item at the position, -1 when it is no text.
int TextStyleAt(const richdoc::Document& page, const Position& at);

}  // namespace vlm::editor
