// The audio/video player object of the page editor: "Audio/Video" puts a
// new one at the caret, a double click on one (or its Properties) edits its
// play list and skin, both in the player dialog.
#pragma once
#include <string>

namespace vlm {

namespace editor {
class IEditor;
}

void InsertMediaPlayer(editor::IEditor& editor);
// Tag: the player object's parameters at the caret.
void EditMediaPlayer(editor::IEditor& editor, const std::string& tag);

// The parameters of a player object: its play list apdb_<id>.xml, the
// autoplay flag and the size.
std::string MediaPlayerTag(int playerId, bool autoplay, int width, int height, int objectId);
// Params (decoded) with "autoplay=" set to 1 or 0, appended when missing.
std::string WithAutoplay(const std::string& params, bool autoplay);

}  // namespace vlm
