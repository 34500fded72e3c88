// The audio-list player object at the caret: its MP3 list and loop flag in
// "Flash player properties", written back into the object after OK.
#pragma once
#include <string>
#include <vector>

namespace vlm {

namespace editor {
class IEditor;
}

// Asks for MP3 files, several at once, starting in the project's last media
// folder (which follows the choice); none when cancelled.
std::vector<std::string> ChooseAudioFiles();

// Tag: the player object's parameters at the caret.
void EditAudioList(editor::IEditor& editor, const std::string& tag);

}  // namespace vlm
