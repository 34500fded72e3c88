// The play list of an audio/video player object, kept outside the page in
// the project's "ssettings/fpdb_<id>.ini": its tracks, its skin and the
// skin's data. The page generator reads it when it builds the player.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vlm::props {

struct PlayerTrack {
  int number = 0;                    // the list's length when the track was added; kept after moves
  std::string title, artist, album;  // UTF-8
  std::string path;                  // a file beside the page, or an address
  std::string len;                   // as an imported list gave it
  std::string image;                 // the cover picture beside the page, or ""
  bool operator==(const PlayerTrack&) const = default;
};

struct PlayerSettings {
  std::vector<PlayerTrack> tracks;
  std::string skin;
  std::string skinData;
};

// "[ENTRIES]", a line per track ("number|title|artist|album|path|len|image|",
// the three texts escaped), "[END]", then "[SKIN]" and "[SKIN_DATA]" blocks;
// every line ends with CRLF.
std::string PlayerSettingsText(const PlayerSettings& settings);
// A missing block or a garbled line gives fewer tracks, never an error.
PlayerSettings ReadPlayerSettingsText(std::string_view text);

// <project>ssettings/fpdb_<id>.ini
std::string PlayerSettingsPath(const std::string& projectFolder, int playerId);
// Written through a temporary, the folder made when missing. Throws
// FileError when it cannot be written.
void SavePlayerSettingsFile(const std::string& projectFolder, int playerId, const PlayerSettings& settings);
// An empty list when the file is missing or cannot be read.
PlayerSettings LoadPlayerSettingsFile(const std::string& projectFolder, int playerId);

// The exported list: a line "<track><path>…</path><title>…</title>…</track>"
// per track, every value XML-escaped; "" for no tracks.
std::string ExportPlayerTracks(const std::vector<PlayerTrack>& tracks);
// The tracks of an exported list, numbered from firstNumber on (none when it
// holds no track); nothing when the text does not parse.
std::optional<std::vector<PlayerTrack>> ImportPlayerTracks(std::string_view xml, int firstNumber);

}  // namespace vlm::props
