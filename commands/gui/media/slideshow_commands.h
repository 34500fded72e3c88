// The slideshow at the caret in "Slideshow Properties": its slides and, for
// a viewport slideshow, its settings go back into the picture's parameters;
// the float follows the dialog and the first slide becomes the picture.
#pragma once
#include <string>

namespace vlm {

namespace editor {
class IEditor;
}

// Tag: the slideshow picture's parameters.
void EditSlideshow(editor::IEditor& editor, const std::string& tag);

}  // namespace vlm
