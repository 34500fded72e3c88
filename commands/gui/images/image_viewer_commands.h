// "Edit Slideshow" on an image viewer: the images wizard opens with the
// viewer's pictures ticked, and Finish rewrites its pictures and database
// under the same number.
#pragma once
#include <string>

namespace vlm {

namespace editor {
class IEditor;
}

// Tag: the viewer object's parameters.
void EditImageViewer(editor::IEditor& editor, const std::string& tag);

}  // namespace vlm
