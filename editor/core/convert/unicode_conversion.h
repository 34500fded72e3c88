// Turning a page whose text was kept in an 8-bit code page into Unicode,
// when a project switches to UTF-8.
#pragma once
#include "document/core/document.h"

namespace vlm::editor {

// Decodes, at every cell depth, the text of each item not yet marked wide
// whose bytes are not UTF-8, and marks every item wide. The item's own flag
// decides, not its style's. True when anything changed.
bool ConvertItemsToUnicode(std::vector<richdoc::Item>& items, int codePage);
bool ConvertDocumentToUnicode(richdoc::Document& document, int codePage);
// Marks every text style of the sheet Unicode.
void MarkStylesUnicode(richdoc::StyleSheet& sheet);

}  // namespace vlm::editor
