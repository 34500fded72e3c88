// The CSS button command: the "Button Factory" over the button at the caret,
// the selected text made into a new button, or a new button at the caret.
#pragma once
#include <string>

namespace vlm::editor {
class IEditor;
}

namespace vlm {

// With a preset name and selected text the button is made from the preset
// without showing the dialog; a preset name alone starts the dialog from it.
// True when a button was written.
bool EditCssButton(editor::IEditor& editor, const std::string& presetName);

}  // namespace vlm
