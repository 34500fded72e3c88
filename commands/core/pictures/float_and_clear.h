// The picture float and the clear sides of the item at the caret, as the
// context menu's Alignment and Clear entries set them (their Tags are the
// codes). Each change is one undo step.
#pragma once

namespace vlm {

namespace editor {
class IEditor;
}

// 0 none, 1 left, 2 right; the picture keeps its name, graphic and tag.
// False when no picture is at the caret or it floats so already.
bool SetPictureFloat(editor::IEditor& editor, int floatCode);

// 0 left, 1 right, 2 both sides, 3 none.
bool SetClearSides(editor::IEditor& editor, int clearCode);

}  // namespace vlm
