/*
 * Puts sound on a page as a Flash object: one file with a chosen player movie, or a list of files
 * with the skinned list movie. Both ways check the movie first, then copy what the object needs
 * into the site, and last hand a tag-making function to InsertFlashObjectItem, which calls it with
 * the final size and object number. A failure returns false before the insert, but files copied up
 * to then stay in the site.
 */
#include "commands/core/inserts/flash_audio_insert.h"

#include "commands/core/inserts/flash_object_item.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/web/webtext_url.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

std::string FlashAudioTag(const std::string& player, const std::string& audioName, int width, int height, int version,
                          int objectId) {
  // The player reads "+" as a blank, as the build does.
  const std::string name = ReplaceAll(audioName, " ", "+");
  // This is a parameter list inside one parameter, so its own "&" must be escaped below or the tag
  // would be split there. "My Song.mp3" gives "audurl=My+Song.mp3&name=My+Song&va=1&vb=1" before
  // escaping.
  const std::string params = "audurl=" + name + "&name=" + RemoveFileExt(name) + "&va=1&vb=1";
  return "%FLASH&type=FLASH&src=" + PercentEncode(player, "._-") + "&width=" + std::to_string(width) +
         "&height=" + std::to_string(height) +
         "&w_pro=FALSE&h_pro=FALSE&quality=high&Version=" + std::to_string(version) +
         "&params=" + EscapeNonWordChars(params, "%") + "&id=" + std::to_string(objectId) +
         "&wmode=1&allowFullScreen=FALSE&loop=TRUE&%";
}

bool InsertFlashAudioObject(editor::IEditor& editor, TWebIni& settings, const std::string& programFolder,
                            const std::string& audioFile, const std::string& player) {
  // The name becomes part of a path that is read in plugins/ and written in extdocs/, so it must
  // be one plain entry name with no folder in it.
  if (!IsSingleEntryName(player)) return false;
  // Read before the copying, so that a bad movie leaves the site's folder as it was.
  const std::optional<editor::TSwfHeaderInfo> movie = ReadFlashMovie(programFolder + "plugins/" + player);
  if (!movie) return false;
  // The file and the player lie together in extdocs/, where the build looks
  // for the file a player plays.
  const std::string extdocs = settings.ProjectFolder() + "web/extdocs/";
  const std::string audioName = FileNameOf(ToSlashPath(audioFile));
  for (const auto& [from, name] :
       {std::pair{audioFile, audioName}, std::pair{programFolder + "plugins/" + player, player}}) {
    // A failed copy is accepted when the site already holds a file of that name; the insert stops
    // only when there is none.
    if (!CopyFileTo(from, extdocs + name) && !IsFile(extdocs + name)) {
      ShowMessage("The file could not be copied into the site: " + from, kIconError);
      return false;
    }
  }
  const int version = movie->Version;
  // The tag takes the width and height passed in, which are the placeholder's, not the movie's.
  // Capturing by reference works because the function is called before InsertFlashObjectItem
  // returns.
  return InsertFlashObjectItem(editor, settings, movie->Width, movie->Height, [&](int width, int height, int objectId) {
    return FlashAudioTag(player, audioName, width, height, version, objectId);
  });
}

namespace {

// The skin's block of plugins/auda/skins.ini, "" when it has none.
std::string AudioListSkin(const std::string& programFolder, const std::string& skin) {
  // The name is used both as a tag name and in the search text, so a name that is no plain entry
  // gives "" and the caller reports the skin as not installed.
  if (!IsSingleEntryName(skin)) return {};
  bool unreadable = false;
  const std::string skins = TryLoadTextFile(programFolder + "plugins/auda/skins.ini", unreadable);
  return Trim(ExtractBetween(skins, "<" + skin + ">", "</" + skin + ">"));
}

bool CopyInto(const std::string& file, const std::string& folder) {
  const std::string name = FileNameOf(ToSlashPath(file));
  if (CopyFileTo(file, folder + name) || IsFile(folder + name)) return true;
  ShowMessage("The file could not be copied into the site: " + file, kIconError);
  return false;
}

}  // namespace

bool InsertAudioListObject(editor::IEditor& editor, TWebIni& settings, const std::string& programFolder,
                           const std::vector<std::string>& files, const std::string& skin,
                           const std::string& pageWebFolder) {
  // The skin's block supplies the pictures, the size and the movie's variables, so nothing is
  // copied until it has been found.
  const std::string block = AudioListSkin(programFolder, skin);
  if (block.empty()) {
    ShowMessage("The audio list's skin is not installed: " + skin, kIconError);
    return false;
  }
  const std::string movieFile = programFolder + "plugins/auda.swf";
  const std::optional<editor::TSwfHeaderInfo> movie = ReadFlashMovie(movieFile);
  if (!movie) return false;
  std::string names;
  for (const std::string& file : files) {
    if (!CopyInto(file, pageWebFolder + "mp3/")) return false;
    // The names are joined with commas and blanks become "+": "a b.mp3" and "c.mp3" give
    // "a+b.mp3,c.mp3". Only the file names go in, since the files lie together in mp3/.
    names += (names.empty() ? "" : ",") + ReplaceAll(FileNameOf(ToSlashPath(file)), " ", "+");
  }
  // The block lists one picture a line. A line that is no plain entry name is skipped without a
  // message, while a named picture that cannot be copied stops the insert.
  for (const std::string& picture : SplitTextLines(ExtractBetween(block, "<REQUIRED_IMAGES>", "</REQUIRED_IMAGES>")))
    if (const std::string name = Trim(picture); IsSingleEntryName(name))
      if (!CopyInto(programFolder + "plugins/auda/images/" + name, pageWebFolder + "mp3/")) return false;
  if (!CopyInto(movieFile, settings.ProjectFolder() + "web/extdocs/")) return false;
  // A missing or unreadable number becomes 0, which asks InsertFlashObjectItem for the
  // placeholder's own size.
  const int width = ParseInt(ExtractBetween(block, "<WIDTH>", "</WIDTH>"), 0);
  const int height = ParseInt(ExtractBetween(block, "<HEIGHT>", "</HEIGHT>"), 0);
  // The list goes in before "&" is escaped, so an "&" in a file name is escaped along with those
  // of the skin's variables.
  const std::string params =
      ReplaceAll(ReplaceAllNoCase(Trim(ExtractBetween(block, "<VARS>", "</VARS>")), "%MP3LIST%", names), "&", "%26");
  const int version = movie->Version;
  return InsertFlashObjectItem(editor, settings, width, height, [&](int w, int h, int objectId) {
    return "%FLASH&type=FLASH&src=auda.swf&width=" + std::to_string(w) + "&height=" + std::to_string(h) +
           "&w_pro=FALSE&h_pro=FALSE&quality=high&Version=" + std::to_string(version) + "&params=" + params +
           "&id=" + std::to_string(objectId) + "&wmode=1&allowFullScreen=FALSE&loop=FALSE&%";
  });
}

}  // namespace vlm
