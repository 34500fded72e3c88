// A horizontal line at the caret, as the page content inserts and the mini
// editor's Insert menu put it in.
#pragma once

namespace vlm {

namespace editor {
class IEditor;
}

// Width: the line's thickness in pixels. False when the editor refuses.
bool InsertHorizontalRule(editor::IEditor& editor, int width = 2);

}  // namespace vlm
