// "Button To Text": a button picture at the caret becomes its caption as
// plain text, in one undo step.
#pragma once

namespace vlm {

namespace editor {
class IEditor;
}

// The caption is the picture's name URL-decoded, or field 2 of a name list.
// False when no picture stands at the caret.
bool ButtonToText(editor::IEditor& editor);

}  // namespace vlm
