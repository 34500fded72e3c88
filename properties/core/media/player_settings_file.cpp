/*
 * Turns a player's tracks and skin into block-structured text and back, and exchanges track lists
 * as XML. Saving runs PlayerSettingsText and writes the result under the path PlayerSettingsPath
 * builds; loading takes the same path and hands the text to ReadPlayerSettingsText. Writer and
 * reader must agree on the block names, the field order and the escaping of titles, artists and
 * albums, so a change to one needs the other.
 */
#include "properties/core/media/player_settings_file.h"

#include <pugixml.hpp>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm::props {
namespace {

// The closing bracket and the line break belong to the search text, so "SKIN" does not stop at
// "[SKIN_DATA]".
std::string PlayerBlock(std::string_view text, std::string_view name) {
  return ExtractBetweenCS(text, "[" + std::string(name) + "]\r\n", "[END]", {}, true);
}

// A stored title, artist or album; older lists wrote quotes as "%5C39"/"%5C34".
std::string PlayerTrackText(std::string_view stored) {
  // The old quote codes must go before UrlDecode, which would turn "%5C" into a backslash and
  // leave "\39" in place of the quote.
  return UrlDecode(ReplaceAll(ReplaceAll(stored, "%5C39", "'"), "%5C34", "\""));
}

std::string PlayerXmlText(const std::string& value) {
  std::string out;
  // Going character by character keeps the ampersands of inserted entities from being escaped
  // again.
  for (char c : value) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

std::string PlayerSettingsText(const PlayerSettings& settings) {
  std::string text = "[ENTRIES]\r\n";
  // Path, length and picture are written unescaped, so they must hold no "|" or line break. The
  // last "|" brings a track to the seven separators the reader asks for, even with an empty
  // picture: "1|Song|Ann|Best|a.mp3|3:20||".
  for (const PlayerTrack& t : settings.tracks)
    text += std::to_string(t.number) + "|" + EscapeNonWordChars(t.title, "%") + "|" +
            EscapeNonWordChars(t.artist, "%") + "|" + EscapeNonWordChars(t.album, "%") + "|" + t.path + "|" + t.len +
            "|" + t.image + "|\r\n";
  return text + "[END]\r\n[SKIN]\r\n" + settings.skin + "\r\n[END]\r\n[SKIN_DATA]\r\n" + settings.skinData +
         "\r\n[END]\r\n";
}

PlayerSettings ReadPlayerSettingsText(std::string_view text) {
  PlayerSettings settings;
  for (const std::string& line : SplitTextLines(PlayerBlock(text, "ENTRIES"))) {
    if (CountSeparators(line) < 7) continue;  // a cut line is no track
    PlayerTrack track;
    track.number = ParseInt(GetFieldBy(line, 1, '|'), 0);
    track.title = PlayerTrackText(GetFieldBy(line, 2, '|'));
    track.artist = PlayerTrackText(GetFieldBy(line, 3, '|'));
    track.album = PlayerTrackText(GetFieldBy(line, 4, '|'));
    track.path = GetFieldBy(line, 5, '|');
    track.len = GetFieldBy(line, 6, '|');
    track.image = GetFieldBy(line, 7, '|');
    settings.tracks.push_back(std::move(track));
  }
  settings.skin = Trim(PlayerBlock(text, "SKIN"));
  settings.skinData = Trim(PlayerBlock(text, "SKIN_DATA"));
  return settings;
}

std::string PlayerSettingsPath(const std::string& projectFolder, int playerId) {
  return projectFolder + "ssettings/fpdb_" + std::to_string(playerId) + ".ini";
}

void SavePlayerSettingsFile(const std::string& projectFolder, int playerId, const PlayerSettings& settings) {
  const std::string path = PlayerSettingsPath(projectFolder, playerId);
  EnsureFolder(FileFolderOf(path));
  SaveTextFile(path, PlayerSettingsText(settings));
}

PlayerSettings LoadPlayerSettingsFile(const std::string& projectFolder, int playerId) {
  const std::string path = PlayerSettingsPath(projectFolder, playerId);
  // A missing file and a failed read both give default settings, so a caller that must tell them
  // apart checks the path itself.
  if (!IsFile(path)) return {};
  try {
    return ReadPlayerSettingsText(LoadTextFile(path));
  } catch (const std::exception&) {
    return {};
  }
}

std::string ExportPlayerTracks(const std::vector<PlayerTrack>& tracks) {
  std::string xml;
  for (const PlayerTrack& t : tracks)
    xml += "<track><path>" + PlayerXmlText(t.path) + "</path><title>" + PlayerXmlText(t.title) + "</title><artist>" +
           PlayerXmlText(t.artist) + "</artist><album>" + PlayerXmlText(t.album) + "</album><len>" +
           PlayerXmlText(t.len) + "</len><image>" + PlayerXmlText(t.image) + "</image></track>\r\n";
  return xml;
}

std::optional<std::vector<PlayerTrack>> ImportPlayerTracks(std::string_view xml, int firstNumber) {
  pugi::xml_document doc;
  // parse_fragment lets a text without any element pass, so the export of an empty list comes back
  // as an empty list and not as nullopt.
  if (!doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8))
    return std::nullopt;
  std::vector<PlayerTrack> tracks;
  for (const pugi::xpath_node& found : doc.select_nodes("//track")) {
    const pugi::xml_node track = found.node();
    PlayerTrack t;
    // Numbers follow the count so far: with firstNumber 5 the third track gets 7.
    t.number = firstNumber + static_cast<int>(tracks.size());
    t.path = track.child_value("path");
    t.title = track.child_value("title");
    t.artist = track.child_value("artist");
    t.album = track.child_value("album");
    t.len = track.child_value("len");
    t.image = track.child_value("image");
    tracks.push_back(std::move(t));
  }
  return tracks;
}

}  // namespace vlm::props
