// A bullet picture of the bullets menu put into the page: at the caret, or
// at the start of every paragraph the selection touches.
#pragma once
#include <string>

#include "editor/core/api/editor.h"

namespace vlm::editor {

// The bullet list the editor's view shows and the pages are written from.
inline constexpr const char* kBulletImageList = "BulletImages";

// One undo step; false when nothing was inserted (read-only).
bool InsertBulletFromMenu(IEditor& editor, int imageIndex);

}  // namespace vlm::editor
