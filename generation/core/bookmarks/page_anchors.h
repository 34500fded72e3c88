// The named anchors (checkpoints) of a page document, for the bookmark list.
#pragma once
#include <string>
#include <vector>

#include "document/core/document.h"

namespace vlm {

// In document order: each item's named checkpoint, the anchors of a table's
// cells row by row (recursively), then the document's trailing checkpoint.
// Names stay as the document stores them; unnamed checkpoints are skipped.
std::vector<std::string> CollectAnchors(const richdoc::Document& document);

}  // namespace vlm
