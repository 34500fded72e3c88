/*
 * Turns the image database into one block of markup followed by its script. The id "imdb" plus the
 * number ties the picture, the caption, the player and the slide array together. The script grows
 * in a fixed order, with the slides first, then the SlideShow object, the music and the start
 * call. It stands behind the markup, so the elements it names already exist when it runs.
 */
#include "plugins/core/slideshows/image_viewer_fallback.h"

#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_js.h"
#include "foundation/core/web/webtext_url.h"
#include "generation/core/sliders/slide_entries.h"
#include "imaging/core/images/image_database.h"
#include "plugins/core/slideshows/slideshow_autorun.h"

namespace vlm {
namespace {

// The sound track's player below the pictures; its tracks follow each other
// through the slideshow script, which gets them from Script.
std::string MusicPlayer(const ImageDatabase& database, const std::string& id, bool autoplay, std::string& script) {
  // Without tracks there is no player and the script stays as it was.
  if (database.tracks.empty()) return {};
  std::string folder = database.musicPath;
  if (!folder.empty() && !folder.ends_with('/')) folder += '/';
  // Joins folder and track and encodes the blanks before the address check: "snd" and "a b.mp3"
  // reach SafeLinkAddress as "snd/a%20b.mp3".
  const auto address = [&](const std::string& track) {
    return SafeLinkAddress(ReplaceAll(folder + track, " ", "%20"));
  };
  const std::string player = "music_" + id;
  std::string tracks;
  for (const std::string& track : database.tracks)
    tracks += (tracks.empty() ? "\"" : ",\"") + JsStringText(address(track)) + "\"";
  // The script gets every track, the first included, which is also the player's source. One
  // address is thus escaped in two ways, as a script string here and as HTML in the attribute
  // below.
  script += "ViewerMusic(\"" + player + "\",[" + tracks + "]);" + kSlideshowLineEnd;
  return "<audio id=\"" + player + "\" class=\"vlm-viewer-music\" controls=\"controls\" preload=\"none\"" +
         (autoplay ? " autoplay=\"autoplay\"" : "") + " src=\"" + HtmlEncode(address(database.tracks.front())) +
         "\"></audio>";
}

}  // namespace

std::string ImageViewerFallback(const std::string& databaseText, const std::string& number, bool autoplay) {
  const ImageDatabase database = ReadImageDatabase(databaseText);
  if (database.pictures.empty()) return {};
  const std::string id = "imdb" + number, array = "imdb" + number;
  const auto address = [&](const ImageDatabaseEntry& picture) {
    return (database.path.empty() ? std::string() : database.path + "/") + picture.file;
  };
  std::string script = std::string("var ") + array + " = new Array();" + kSlideshowLineEnd;
  for (size_t i = 0; i < database.pictures.size(); ++i) {
    const ImageDatabaseEntry& picture = database.pictures[i];
    script += SlideScriptLine(array, static_cast<int>(i), {address(picture), 0, 0, picture.caption, picture.url}) +
              kSlideshowLineEnd;
  }
  // The id is passed in quotes because the array has the same name: a bare imdb3 would hand over
  // the array instead of the text. The sizes are 0, as in the slides above.
  script += "var " + array + "_obj = new SlideShow(" + array + ",0,0,\"" + id + "\");" + kSlideshowLineEnd;
  // Has to run before the return statement puts the script together, since it appends the
  // ViewerMusic line, and before the start call so that the tracks are handed over first.
  const std::string music = MusicPlayer(database, id, autoplay, script);
  if (autoplay) script += "RunShow(" + array + "_obj,'" + id + "');" + kSlideshowLineEnd;
  const ImageDatabaseEntry& first = database.pictures.front();
  const std::string caption = HtmlEncode(first.caption);
  // The common tail of both links: with number 3 the back link calls Prev(imdb3_obj,'imdb3').
  const std::string step = "(" + array + "_obj,'" + id + "');\">";
  return "<div class=\"vlm-viewer\"><img id=\"mainview" + id + "\" src=\"" +
         HtmlEncode(SafeLinkAddress(address(first))) + "\" alt=\"" + caption + "\">" +
         "<div class=\"vlm-viewer-bar\"><a href=\"#\" onclick=\"return Prev" + step +
         "&lsaquo;</a><span id=\"slidecaption_" + id + "\">" + caption + "</span><a href=\"#\" onclick=\"return Next" +
         step + "&rsaquo;</a></div>" + music + "</div><script type=\"text/javascript\">" + kSlideshowLineEnd + script +
         "</script>";
}

}  // namespace vlm
