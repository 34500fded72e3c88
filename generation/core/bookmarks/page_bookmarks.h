// Keeping a page's lines of the bookmark list in step with its content.
#pragma once
#include <string>

#include "document/core/document.h"

namespace vlm {

// Replaces the page's lines by the document's anchors (each once).
void UpdatePageBookmarks(const richdoc::Document& document, const std::string& pageId, bool mobile = false,
                         const std::string& projectFolder = {});

// The same for the record of the page table (dm().tabWeb, the record being
// posted when the cursor stands on it), its stored content loaded into a fresh
// document. Content that does not load leaves the page's lines as they were
// and is reported once through the message sink.
void UpdateStoredPageBookmarks(int pageId);

}  // namespace vlm
