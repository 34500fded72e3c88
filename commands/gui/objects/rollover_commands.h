// The roll-over image commands: a new roll-over image at the caret, and the
// HTML fragment shown over the roll-over image at the caret.
#pragma once

namespace vlm::editor {
class IEditor;
}

namespace vlm {

void InsertRolloverImage(editor::IEditor& editor, bool forRandomizer);
void EditRolloverHtml(editor::IEditor& editor);

}  // namespace vlm
