// The audio/video player object of the page editor: "Audio/Video" puts a
// new one at the caret and a double click on one edits its play list and
// skin, both in the player dialog; its Flash properties reach the same
// dialog from "Edit Entries/Skin".
#pragma once
#include <string>

namespace vlm {

class TWebIni;

namespace editor {
class IEditor;
}

namespace props {
class TFlashMovieDialog;
}

void InsertMediaPlayer(editor::IEditor& editor);
// Tag: the player object's parameters at the caret.
void EditMediaPlayer(editor::IEditor& editor, const std::string& tag);
// Shows the player's controls of the Flash properties (Tag: the player
// object's parameters): Edit Entries/Skin opens the player dialog, whose
// list, Autoplay and skin size come back into the tab.
void ShowPlayerControls(props::TFlashMovieDialog& dialog, TWebIni& settings, const std::string& tag);

// The parameters of a player object: its play list apdb_<id>.xml, the
// autoplay flag and the size.
std::string MediaPlayerTag(int playerId, bool autoplay, int width, int height, int objectId);
// Params (decoded) with "autoplay=" set to 1 or 0, appended when missing.
std::string WithAutoplay(const std::string& params, bool autoplay);

}  // namespace vlm
