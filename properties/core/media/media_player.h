// The playlist player of a page: a media link whose source is "player.swf".
// Its tracks, skin and skin data live in the project's
// ssettings/fpdb_<id>.ini; the skin picks the player. Skins of the HTML5
// list player ("html5_…") and the outside players ("jwplayer_…",
// "jwplayer6_…", which are not shipped) give the program's own list player;
// any other skin is a Flash movie, which gets its playlist file and, inside
// its embed, a list of links to the tracks.
#pragma once
#include <string>

namespace vlm::props {

struct PlayerBuildRequest {
  std::string projectFolder, programFolder;
  std::string linkParams;      // the decoded media link ("&width=…&repeat=0…")
  std::string playlistName;    // "apdb_<id>.xml": the id names the database
  std::string playlistFolder;  // where a Flash player's playlist is written
  std::string skinFolder;      // where the skin's files go (web/extdocs/)
  std::string mediaPrefix;     // before every local track and picture ("" in pages)
  bool rootPage = false;
};

struct PlayerBuild {
  bool found = false;  // the database exists; nothing else is set without it
  bool html5 = false;  // the list player was made (html holds it)
  bool flash = false;  // a Flash movie's playlist was written
  std::string html;    // the list player, or for a Flash movie its fallback links
  std::string skin, skinData;
  std::string skinCss;  // the list player's style sheet and script in the skin folder
  std::string skinScript;
};

// Reads the database and writes the skin's files and a Flash playlist
// (only when its text changed). The id between "_" and ".xml" must be digits.
PlayerBuild BuildMediaPlayerHtml(const PlayerBuildRequest& request);

// The skin the list player uses for an outside player's skin.
inline constexpr const char* kDefaultListSkin = "html5_light.css";

}  // namespace vlm::props
