/*
 * Builds the HTML of a page's playlist player from the settings file that the playlist name points
 * to. BuildMediaPlayerHtml loads the settings and lets the skin choose the path: a Flash skin gets
 * links and, if a folder is given, a playlist file; other skins get either one button player per
 * track or a list beside a screen. TrackText and the entry helpers return finished HTML, which
 * must not be encoded again. Tracks with an empty path are left out of the output.
 */
#include "properties/core/media/media_player.h"

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/copy_if_changed.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_url.h"
#include "properties/core/media/media_paths.h"
#include "properties/core/media/player_object_params.h"
#include "properties/core/media/player_settings_file.h"
#include "properties/core/media/player_skins.h"

namespace vlm::props {
namespace {

// Nine digits at most keep the value within a 32-bit int, so std::stoi on an accepted id cannot
// overflow; an empty text is refused too.
bool AllDigits(const std::string& s) {
  if (s.empty() || s.size() > 9) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// The added "&" closes the last value, and the "&" before the key keeps "width" from matching
// inside a longer name: "&width=300" gives "300".
std::string LinkValue(const std::string& link, const char* key) {
  return ExtractBetween(link + "&", std::string("&") + key + "=", "&");
}

// A track's file or picture as the page names it.
std::string TrackAddress(const std::string& file, const std::string& prefix) {
  return IsRemoteMedia(file) ? file : prefix + file;
}

// Returns HTML: title "Song" with length "3:20" gives "Song 3:20".
std::string TrackText(const PlayerTrack& t) {
  return HtmlEncode(t.title) + (t.len.empty() ? "" : " " + HtmlEncode(t.len));
}

std::string CoverPicture(const PlayerTrack& t, const std::string& prefix) {
  if (t.image.empty()) return {};
  return "<img style=\"float:left;margin:4px\" src=\"" + MediaHref(TrackAddress(t.image, prefix)) + "\" alt=\"\">";
}

std::string ListEntry(const PlayerTrack& t, const std::string& prefix) {
  return "<li><a href=\"" + MediaHref(TrackAddress(t.path, prefix)) + "\">" + TrackText(t) + "</a>" +
         "<p class=\"p_desc\">" + CoverPicture(t, prefix) + "<span class=\"p_artist\">" + HtmlEncode(t.artist) +
         "</span><br><span class=\"p_album\">" + HtmlEncode(t.album) + "</span></p><div class=\"clear\"></div></li>";
}

std::string ButtonEntry(const PlayerTrack& t, const std::string& prefix, const std::string& skinClass) {
  std::string html = "<div class=\"" + skinClass + "\"><a href=\"" + MediaHref(TrackAddress(t.path, prefix)) +
                     "\" class=\"sm2_button\">Play</a><p class=\"p_title\">" + TrackText(t) + "</p>";
  // Without a picture or an artist the description block would be empty, so it is left out.
  if (!t.image.empty() || !t.artist.empty())
    html +=
        "<div class=\"p_desc\">" + CoverPicture(t, prefix) + HtmlEncode(t.artist) + "<div class=\"clear\"></div></div>";
  return html + "</div>";
}

// A Flash movie plays nowhere now; its embed shows links to the tracks.
std::string TrackLinks(const std::vector<PlayerTrack>& tracks, const std::string& prefix) {
  std::string html;
  for (const PlayerTrack& t : tracks)
    if (!t.path.empty())
      html += "<a href=\"" + MediaHref(TrackAddress(t.path, prefix)) + "\">" +
              (t.title.empty() ? HtmlEncode(t.path) : HtmlEncode(t.title)) + "</a><br>";
  return html;
}

std::string FlashPlaylist(const std::vector<PlayerTrack>& tracks, const std::string& prefix, const std::string& skin,
                          bool rootPage) {
  std::vector<PlayerTrack> placed;
  // Each track is copied, so the prefixed addresses stay out of the caller's settings.
  for (PlayerTrack t : tracks) {
    if (t.path.empty()) continue;
    t.path = TrackAddress(t.path, prefix);
    if (!t.image.empty()) t.image = prefix + t.image;
    placed.push_back(std::move(t));
  }
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<playlist>" + ExportPlayerTracks(placed) +
         "</playlist>\r\n<skin path=\"" + std::string(rootPage ? "" : "../") +
         "extdocs\"><component target=\"Main.Player\" com=\"" + HtmlEncode(skin) + "\" x=\"0\" y=\"0\"/></skin>";
}

// The list beside the player's screen, at the side the player names
// ("&plistpos=", right unless set; "none" hides it) and at its size
// ("&plistsize=", 250 pixels: the width of a side list, the height of one
// above or below). A side list drops below the screen on a narrow screen.
// The screen names the track that Play starts, then the one playing.
std::string PlayerWithList(const std::string& linkParams, const std::string& list, const std::string& skinClass,
                           const std::string& listClasses, const std::string& width, const std::string& firstTrack) {
  std::string position = LinkValue(linkParams, "plistpos");
  // Any other value, an absent one included, becomes "right", so just the five known words reach
  // the class name and the style.
  if (position != "none" && position != "left" && position != "top" && position != "bottom") position = "right";
  std::string size = LinkValue(linkParams, "plistsize");
  // A size with a unit, such as "30%", is no digit string and falls back to 250 too.
  if (!AllDigits(size)) size = "250";
  const bool side = position == "left" || position == "right";
  // For "&plistpos=top&plistsize=120" the list gets a height of 120px and scrolls; at the left,
  // 120px is a flex basis that may shrink.
  const std::string listStyle = position == "none" ? "display:none;"
                                : side             ? "flex:0 1 " + size + "px;max-width:100%;box-sizing:border-box;"
                                                   : "height:" + size + "px;overflow:auto;box-sizing:border-box;";
  const std::string screen = std::string("<div class=\"p_screen\"") + (side ? " style=\"flex:1 1 160px;\"" : "") +
                             "><a href=\"#\" class=\"p_play\">Play</a> <span class=\"p_now\">" + firstTrack +
                             "</span></div>";
  const std::string ul = "<ul class=\"" + listClasses + "\" style=\"" + listStyle + "\">" + list + "</ul>";
  const std::string boxStyle = (side ? "display:flex;flex-wrap:wrap;" : "") +
                               (AllDigits(width) ? "width:" + width + "px;" : std::string()) + "max-width:100%;";
  const bool listFirst = position == "left" || position == "top";
  return "<div class=\"playerbox " + skinClass + " plist_" + position + "\" style=\"" + boxStyle + "\">" +
         (listFirst ? ul + screen : screen + ul) + "</div>";
}

void CopySkinFile(const PlayerBuildRequest& request, const std::string& name) {
  // Names come partly from the settings text, so a name that is not a single folder entry is not
  // joined to the paths.
  if (!IsSingleEntryName(name)) return;
  CopyFileIfChanged(request.programFolder + "plugins/advplayer/skins/" + name, request.skinFolder + name);
}

}  // namespace

PlayerBuild BuildMediaPlayerHtml(const PlayerBuildRequest& request) {
  PlayerBuild build;
  const std::string& name = request.playlistName;
  // "apdb_12.xml" gives "12". The name is checked as well as the id, because it later becomes a
  // file name in playlistFolder.
  const std::string id = ExtractBetweenCS(name, "_", ".xml", {}, true);
  if (!IsSingleEntryName(name) || !AllDigits(id)) return build;
  const int playerId = std::stoi(id);
  // LoadPlayerSettingsFile returns defaults for a missing file, so the check here is what keeps
  // found false.
  if (!IsFile(PlayerSettingsPath(request.projectFolder, playerId))) return build;
  build.found = true;
  const PlayerSettings settings = LoadPlayerSettingsFile(request.projectFolder, playerId);
  build.skin = settings.skin;
  build.skinData = settings.skinData;

  const bool outsidePlayer = build.skin.starts_with("jwplayer");
  if (!IsHtml5PlayerSkin(build.skin) && !outsidePlayer) {
    build.flash = true;
    build.html = TrackLinks(settings.tracks, request.mediaPrefix);
    // An empty playlistFolder skips the file; flash and the links are set all the same.
    if (!request.playlistFolder.empty()) {
      EnsureFolder(request.playlistFolder);
      SaveTextFileIfChanged(request.playlistFolder + name,
                            FlashPlaylist(settings.tracks, request.mediaPrefix, build.skin, request.rootPage), false);
    }
    return build;
  }
  // These copies are changed for the list player, while build.skin and build.skinData keep the
  // stored values.
  std::string skin = build.skin, skinData = build.skinData;
  if (outsidePlayer) skin = kDefaultListSkin;
  // An outside player's stored data belongs to the skin just replaced, so the data of the default
  // list skin is looked up instead.
  if (outsidePlayer || skinData.empty()) {
    try {
      skinData = PlayerSkinData(LoadTextFile(request.programFolder + "plugins/advplayer/skins.ini"), skin);
    } catch (const std::exception&) {
      // An unreadable skins.ini does not stop the build; the player is then made without skin
      // data.
      skinData.clear();
    }
  }
  build.html5 = true;
  const std::string skinClass = HtmlEncode(RemoveFileExt(skin));
  build.skinCss = skin;
  // The ninth field of the skin data names the script, and that name alone decides between single
  // buttons and a list.
  build.skinScript = GetFieldBy(skinData, 9, '|');
  const bool buttons = build.skinScript == "mp3-player-button.js";
  std::string entries, firstTrack;
  for (const PlayerTrack& t : settings.tracks)
    if (!t.path.empty() && firstTrack.empty()) firstTrack = TrackText(t);
  for (const PlayerTrack& t : settings.tracks)
    if (!t.path.empty())
      entries += buttons ? ButtonEntry(t, request.mediaPrefix, skinClass) : ListEntry(t, request.mediaPrefix);
  // Buttons need no screen or list around them, and with no playable track html stays empty while
  // html5 is still true.
  if (buttons || entries.empty()) {
    build.html = entries;
  } else {
    const std::string width = LinkValue(request.linkParams, "width");
    // A list that plays once says so; the player script starts it again otherwise.
    const std::string once = PlayerRepeats(request.linkParams) ? "" : " playlist_once";
    build.html =
        PlayerWithList(request.linkParams, entries, skinClass, skinClass + " playlist" + once, width, firstTrack);
  }
  if (!request.skinFolder.empty()) {
    // Unchanged copies keep their time, so publishing leaves them alone.
    CopySkinFile(request, skin);
    CopySkinFile(request, build.skinScript);
    CopyFileIfChanged(request.programFolder + "webtemplates/___shared/soundmanager/soundmanager2.js",
                      request.skinFolder + "soundmanager2.js");
  }
  return build;
}

}  // namespace vlm::props
