// Narrows layout blocks that are wider than the page editor, so a page made
// from a multi-column template fits the window it is edited in.
#pragma once

namespace vlm {

namespace richdoc {
class Document;
}

// Every layout block (a table whose tag holds "type=div&") of the document
// wider than editorWidth - 30 pixels gets that width; the first row's cells
// give up the difference, the last cell taking what integer division leaves.
// True when something changed.
bool FitLayoutBlocksToEditor(richdoc::Document& document, int editorWidth);

}  // namespace vlm
