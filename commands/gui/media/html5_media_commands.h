// HTML5 audio and video objects in the page editor: "Embed Media" puts a new
// one at the caret, Properties on one edits it, both in the "Embed Media"
// dialog; the chosen file is copied beside the page.
#pragma once
#include <string>

namespace vlm {

namespace editor {
class IEditor;
}

void EmbedMedia(editor::IEditor& editor);
// Tag: the media object's macro at the caret.
void EditHtml5Media(editor::IEditor& editor, const std::string& tag);

}  // namespace vlm
