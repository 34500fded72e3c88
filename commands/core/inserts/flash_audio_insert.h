// An audio file played by one of the program's audio players ("aud*.swf"
// in plugins/): the object the "Flash Audio" widget puts at the caret.
// No browser plays the movie now; the built page plays the file in an audio
// element with the player's look (plugins/audNAME.css).
#pragma once
#include <string>
#include <vector>

namespace vlm {

class TWebIni;
namespace editor {
class IEditor;
}

// The object's parameters: the player movie Player at its size and version,
// playing AudioName (a file beside it in the site's extdocs/).
std::string FlashAudioTag(const std::string& player, const std::string& audioName, int width, int height, int version,
                          int objectId);

// Copies AudioFile and the player's movie into the site's extdocs/ and puts
// the object at the caret. False, with a message, when the player is no
// movie or a file cannot be copied; nothing is inserted then.
bool InsertFlashAudioObject(editor::IEditor& editor, TWebIni& settings, const std::string& programFolder,
                            const std::string& audioFile, const std::string& player);

// The audio list: the program's list player (plugins/auda.swf) with the
// skin Skin of plugins/auda/skins.ini, playing Files. The files are copied
// into PageWebFolder's mp3/ folder (the skin's "mp3dir"), the skin's
// pictures there too, the movie into the site's extdocs/. False, with a
// message, when the skin or the movie is missing or a file cannot be copied.
bool InsertAudioListObject(editor::IEditor& editor, TWebIni& settings, const std::string& programFolder,
                           const std::vector<std::string>& files, const std::string& skin,
                           const std::string& pageWebFolder);

}  // namespace vlm
