// "Flash Audio": an MP3 file chosen in the Flash chooser, whose side panel
// lists the program's audio players with their pictures; the file goes in
// at the caret played by the chosen player.
#pragma once

namespace vlm {

namespace editor {
class IEditor;
}

void InsertFlashAudio(editor::IEditor& editor);
// "Audio List": several MP3 files chosen in the Flash chooser, whose side
// panel lists the list player's skins with their pictures.
void InsertFlashAudioList(editor::IEditor& editor);

}  // namespace vlm
