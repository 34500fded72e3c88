// Resizing a picture item by its handles in the editor.
#pragma once
#include <string>

#include "document/core/document.h"
#include "editor/core/api/editor.h"

namespace vlm::editor {

// Whether the view offers resize handles on a selected picture: not for the
// program's fixed-size objects nor for Flash placeholders ("flash_" names),
// whose size their own dialogs set.
bool HasResizeHandles(const richdoc::Item& picture);

// An inline frame's parameters after a resize to Width x Height: proportional
// sizing off and the "&WIDTH=" and "&HEIGHT=" values replaced where present.
// Any other tag comes back unchanged.
std::string ResizedFrameTag(std::string tag, int width, int height);

// Resizes the picture at the caret to the box the user dragged (its spacing
// included on both sides) as one undo step "resize". False when there is no
// picture at the caret or the editor is read-only.
bool ResizeEditorItem(IEditor& editor, int width, int height);

}  // namespace vlm::editor
