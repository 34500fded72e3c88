// The font image commands: a new font image at the caret, and the font
// image at the caret made again from its stored settings.
#pragma once

namespace vlm::editor {
class IEditor;
}

namespace vlm {

// With autoApply the project's last settings are used without the dialog
// and the picture is also copied beside the page.
void InsertFontImage(editor::IEditor& editor, bool autoApply);
void EditCurrentFontImage(editor::IEditor& editor);

}  // namespace vlm
