// What lies at an editor's caret, as the context menus of the page editor
// and the mini editor decide their entries from it. The clipboard and the
// project are the menu owner's to add.
#pragma once
#include "editor/core/api/editor.h"
#include "shell/core/page_editor/editor_menu_state.h"

namespace vlm {

EditorMenuSubject DescribeCaret(const editor::IEditor& editor);

}  // namespace vlm
