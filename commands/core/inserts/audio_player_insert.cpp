/*
 * Inserts an audio player for one address in one of two forms. The button form saves a one-track
 * list under a player number of its own and writes a tag that names a list by that number; the
 * other writes a tag for a single-track movie and copies the movie into the project if the program
 * has it. Both end in InsertFlashObjectItem, which passes the object id to the callback that
 * builds the tag.
 */
#include "commands/core/inserts/audio_player_insert.h"

#include "commands/core/inserts/flash_object_item.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "properties/core/media/player_settings_file.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

constexpr int kButtonWidth = 240;
constexpr int kButtonHeight = 20;
constexpr const char* kButtonSkin = "html5_button.css";

struct SingleTrackMovie {
  const char* file;
  int width, height;
};

SingleTrackMovie MovieOf(const std::string& player) {
  if (player == "Advanced") return {"single.swf", 320, 260};
  return {"singlemp3.swf", 260, 20};
}

}  // namespace

std::string SingleTrackPlayerTag(const AudioPlayerObject& object, int version, int objectId) {
  const SingleTrackMovie movie = MovieOf(object.player);
  // A podcast page takes the address from a macro, so object.address goes unused there.
  const std::string params = object.pageType == page_type::kPodcast
                                 ? std::string("audurl=%listenurl3%")
                                 : "audurl=" + object.address + "&id=%LISTER_COUNTER%";
  // The "&" and "=" inside params have to be escaped, or they would read as keys of the outer tag.
  return "%FLASH&type=FLASH&src=" + std::string(movie.file) + "&width=" + std::to_string(movie.width) +
         "&height=" + std::to_string(movie.height) +
         "&w_pro=FALSE&h_pro=FALSE&quality=high&Version=" + std::to_string(version) +
         "&params=" + EscapeNonWordChars(params, "%") + "&id=" + std::to_string(objectId) +
         "&wmode=1&allowFullScreen=FALSE&loop=FALSE&%";
}

// The player gets one file as both skin and list, so playerId has to be the number the list was
// saved under.
std::string ButtonPlayerTag(int playerId, int objectId) {
  const std::string list = "apdb_" + std::to_string(playerId) + ".xml";
  return "%FLASH&type=FLASH&src=player.swf&width=" + std::to_string(kButtonWidth) +
         "&height=" + std::to_string(kButtonHeight) + "&w_pro=false&h_pro=false&quality=high&Version=9&params=" +
         EscapeNonWordChars("skin=" + list + "&list=" + list, "%") + "&id=" + std::to_string(objectId) +
         "&wmode=2&allowFullScreen=TRUE&loop=FALSE&%";
}

bool InsertAudioPlayerObject(editor::IEditor& editor, TWebIni& settings, const std::string& programFolder,
                             const AudioPlayerObject& object) {
  if (object.kind == AudioPlayerObject::Kind::Button) {
    // Player numbers start at 1; a setting below that counts as unset.
    const int playerId = settings.ADVPLAYERID < 1 ? 1 : settings.ADVPLAYERID;
    props::PlayerSettings list;
    list.skin = kButtonSkin;
    props::PlayerTrack track;
    track.path = object.address;
    list.tracks.push_back(track);
    try {
      props::SavePlayerSettingsFile(settings.ProjectFolder(), playerId, list);
    } catch (const std::exception& error) {
      ShowMessage(std::string("The player's list could not be saved: ") + error.what(), kIconError);
      return false;
    }
    // The number is used up only once the list is saved: a failed save returns before this, and
    // the next try takes the same number.
    settings.ADVPLAYERID = playerId + 1;
    return InsertFlashObjectItem(editor, settings, kButtonWidth, kButtonHeight,
                                 [&](int, int, int objectId) { return ButtonPlayerTag(playerId, objectId); });
  }
  const SingleTrackMovie movie = MovieOf(object.player);
  const std::string file = programFolder + "plugins/" + movie.file;
  // The player is a movie no browser plays now: the built page plays the
  // track in the object's audio element. Without the movie the object keeps
  // the version the program's players were made for.
  int version = 9;
  if (IsFile(file)) {
    const std::optional<editor::TSwfHeaderInfo> header = ReadFlashMovie(file);
    // A movie that is there but gives no header ends the insert before anything is copied or put
    // on the page.
    if (!header) return false;
    version = header->Version;
    CopyFileTo(file, settings.ProjectFolder() + "web/extdocs/" + movie.file);
  }
  return InsertFlashObjectItem(editor, settings, movie.width, movie.height,
                               [&](int, int, int objectId) { return SingleTrackPlayerTag(object, version, objectId); });
}

}  // namespace vlm
