/*
 * Lists the files a player's playlist text refers to, as one string with a "|" after each name.
 * The skin is looked for in the whole text, the tracks only inside the playlist element, which is
 * cut into pieces at a separator that depends on the playlist's form. Reading from disk is a thin
 * layer on top that turns an exception into an empty list.
 */
#include "plugins/core/media/playlist_files.h"

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {
namespace {

std::string PlaylistXmlValue(std::string_view escaped) {
  // "&amp;" is undone last, so "&amp;lt;" comes out as the text "&lt;" and not as "<".
  std::string value = ReplaceAll(ReplaceAll(escaped, "&lt;", "<"), "&gt;", ">");
  value = ReplaceAll(ReplaceAll(ReplaceAll(value, "&quot;", "\""), "&apos;", "'"), "&#39;", "'");
  return ReplaceAll(value, "&amp;", "&");
}

void AddPlaylistFile(const std::string& escaped, std::string& files) {
  if (escaped.find('.') != std::string::npos) files += PlaylistXmlValue(escaped) + "|";
}

}  // namespace

std::string PlaylistFilesOf(std::string_view playlist) {
  std::string files;
  if (const std::string skin = ExtractBetweenCS(playlist, "target=\"Main.Player\" com=\"", "\"", {}, true);
      !skin.empty())
    files = PlaylistXmlValue(skin) + "|";
  const std::string list = ExtractBetween(playlist, "<playlist>", "</playlist>");
  // A single "</track>" anywhere in the text selects the newer form for the whole list.
  const bool older = FindAsciiNoCase(playlist, "</track>") == std::string_view::npos;
  const std::string_view separator = older ? "/>" : "/track>";
  size_t from = 0;
  while (from < list.size()) {
    size_t end = list.find(separator, from);
    // Text after the last separator is still searched, as one final piece.
    if (end == std::string::npos) end = list.size();
    const std::string_view part = std::string_view(list).substr(from, end - from);
    if (older) {
      AddPlaylistFile(ExtractBetween(part, "path=\"", "\"", {}, true), files);
      AddPlaylistFile(ExtractBetween(part, "image=\"", "\"", {}, true), files);
    } else {
      AddPlaylistFile(ExtractBetween(part, "<path>", "</path>", {}, true), files);
      AddPlaylistFile(ExtractBetween(part, "<image>", "</image>", {}, true), files);
    }
    from = end + separator.size();
  }
  return files;
}

std::string PlaylistFileReader::CollectPlaylistFiles(const std::string& playlistFile) {
  if (!IsFile(playlistFile)) return {};
  try {
    return PlaylistFilesOf(LoadTextFile(playlistFile));
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace vlm
