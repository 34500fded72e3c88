// Bringing a fragment made on another style sheet into the editor's sheet:
// each style becomes the equal style of the sheet, or a new non-standard one.
#pragma once
#include <vector>

#include "document/core/document.h"

namespace vlm::editor {

// Renumbers the text and paragraph styles of the items (cells included) from
// `from` to `to`, appending to `to` what it lacks.
void MapFragmentStyles(std::vector<richdoc::Item>& items, const richdoc::StyleSheet& from, richdoc::StyleSheet& to);

}  // namespace vlm::editor
