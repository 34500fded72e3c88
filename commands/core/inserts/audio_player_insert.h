// The players an audio field of a shop or catalog page goes in with: the
// program's single-track players, which play the address given (the
// field's), and the HTML5 button player, whose play list holds that
// address as its one entry.
#pragma once
#include <string>

namespace vlm {

class TWebIni;
namespace editor {
class IEditor;
}

struct AudioPlayerObject {
  enum class Kind { SingleTrack, Button };
  Kind kind = Kind::SingleTrack;
  std::string player;   // SingleTrack: "Advanced" (320 x 260) or "Advanced MP3" (260 x 20)
  std::string address;  // the track, e.g. "%FLASH(%mp3%)%", which the page's script fills in
  int pageType = 0;     // a podcast (143) plays its entry's own track
};

// The single-track player's parameters; Version is the movie's.
std::string SingleTrackPlayerTag(const AudioPlayerObject& object, int version, int objectId);
// The button player of play list PlayerId.
std::string ButtonPlayerTag(int playerId, int objectId);

// Puts the player at the caret. A single-track player's movie is read and
// copied into the site when the program has it (a file that is no movie is
// refused with a message); the button player gets the project's next player
// number and its play list. False when nothing went in.
bool InsertAudioPlayerObject(editor::IEditor& editor, TWebIni& settings, const std::string& programFolder,
                             const AudioPlayerObject& object);

}  // namespace vlm
