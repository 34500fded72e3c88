// The files that embedded Flash objects use: movies, slideshow and play list
// files named in their variables, and the folders they load from.
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "site/core/optimizer/optimizer_ports.h"
#include "site/core/optimizer/project_optimizer.h"

namespace vlm {

namespace {

// A chunk begins only where the tag opens with exactly this attribute.
constexpr const char* kFlashTypeTag = "<object type=\"application/x-shockwave-flash\"";
constexpr const char* kFlashClassTag = "<object classid=\"clsid:d27cdb6e-ae6d-11cf-96b8-444553540000\"";

// Slashes are unified before the last part is taken, so a movie path written with backslashes also
// yields its bare file name.
std::string SlashName(std::string name) { return FileNameOf(ToSlashPath(std::move(name))); }

// When the stop character is absent, find gives npos and the whole text is returned.
std::string UpTo(const std::string& text, char stop) { return text.substr(0, text.find(stop)); }

// The text of a <param> whose name is given: the quoted form when the
// unquoted one is absent, else the unquoted one.
std::string ParamValue(const std::string& chunk, const std::string& name, const std::string& tagEnd) {
  // With `tagEnd` ">" the tag <param name="movie" value="a.swf"> has no unquoted form, so the text
  // between value=" and "> is taken: a.swf.
  if (PosText("<param name=" + name, chunk) == 0)
    return ExtractBetween(chunk, "<param name=\"" + name + "\" value=\"", "\"" + tagEnd);
  return ExtractBetween(chunk, "<param name=" + name + " value=", tagEnd);
}

}  // namespace

// Takes the text by value because each chunk is cut out of it once handled. The cut is what lets
// the loop reach the next chunk and end.
void TProjectOptimizer::ScanFlashObjects(std::string text, const std::string& folder) {
  auto takeChunks = [&](const std::string& start, const std::string& end) {
    for (;;) {
      const std::string chunk = ExtractBetweenWithMarkers(text, start, end, true);
      if (chunk.empty()) break;
      ProcessFlashChunk(chunk, folder);
      text = ReplaceFirstNoCase(text, chunk, "");
    }
  };
  // The tag is looked for in lower case; ScanPageFile hands over text already lowered.
  if (text.find("<object") != std::string::npos) {
    takeChunks(kFlashTypeTag, "</object>");
    takeChunks(kFlashClassTag, "</object>");
  }
  // Script calls are looked for even in pages without an object tag, and after the objects, whose
  // chunks are gone from the text by then.
  takeChunks("swfobject.embedswf", ")");
}

// Draws two things from a chunk: the movie's file name for `flashMovies_`, which later decides
// which .swf files in extdocs stay, and the variables, which name further files and a folder.
void TProjectOptimizer::ProcessFlashChunk(const std::string& chunk, const std::string& folder) {
  // The end of a param tag depends on the site's markup, and ParamValue needs the exact ending to
  // find where a value stops.
  const std::string tagEnd = settings_.xhtml ? " />" : ">";
  const bool embedded = PosText("swfobject.embedswf", chunk) > 0;

  const std::string movieText =
      embedded ? ExtractBetween(chunk, "swfobject.embedswf(\"", "\"") : ParamValue(chunk, "movie", tagEnd);
  std::string movie;
  if (PosText("value=", movieText) > 0)
    movie = UpTo(ExtractBetween(movieText, "value=\"", "\""), '?');
  else
    movie = UpTo(movieText, '?');
  movie = SlashName(movie);
  if (!movie.empty()) flashMovies_.push_back(movie);

  const std::string vars = PosText("flashvars:", chunk) > 0 ? ExtractBetween(chunk, "flashvars:\"", "\"")
                                                            : ParamValue(chunk, "flashvars", tagEnd);
  UseFlashVariables(vars, folder);
  UseFlashFolder(vars, folder);
}

// The first test that matches decides and the later ones are not tried, so the order of the
// branches matters when the variables hold several of these parts.
void TProjectOptimizer::UseFlashVariables(const std::string& vars, const std::string& folder) {
  auto has = [&](const char* part) { return PosText(part, vars) > 0; };
  if (has("imdb_")) {
    // The name is rebuilt from its middle: "imdb_12.xml" gives "12", then "imdb_12.xml" again
    // without the text around it.
    const std::string name = Trim("imdb_" + ExtractBetween(vars, "imdb_", ".xml") + ".xml");
    scope_.AddUnchanged(name);
    // In web/rnd/ the twin with the "rimdb_" prefix is kept as well, so "imdb_12.xml" also
    // protects "rimdb_12.xml".
    if (SameTextAscii(folder, WebFolder() + "rnd/")) scope_.AddUnchanged(ReplaceFirst(name, "imdb_", "rimdb_"));
    // SplitToList divides at a single character, so the two-character tag end is first turned into
    // one not expected in the text. Each part then holds one slide and its picture.
    const std::string slides = ReplaceAll(LoadTextFile(folder + name), "/>", std::string(1, '\x01'));
    std::vector<std::string> parts;
    SplitToList('\x01', slides, parts);
    for (const auto& part : parts) scope_.AddUnchanged(ExtractBetween(part, "fi p=\"", "\"", "", true));
  } else if (has("url=ban_") || has("url=cti_")) {
    scope_.AddUnchanged(ExtractBetween(vars, "url=", "\""));
  } else if (has("url=banner.xml")) {
    scope_.AddUnchanged("banner.xml");
  } else if (has("url=category_image_notext.xml")) {
    scope_.AddUnchanged("category_image_notext.xml");
  } else if (has("pollengine.php?src=") || has("poll.php?src=")) {
    scope_.AddUnchanged(ExtractBetween(vars, "php?src=", "\""));
  } else if (has("apdb_")) {
    const std::string name = "apdb_" + ExtractBetween(vars, "apdb_", ".xml") + ".xml";
    scope_.AddUnchanged(name);
    std::vector<std::string> files;
    // The list file is read from the folder of the page. With the default reader the result is
    // empty and just the list file itself is kept.
    SplitToList('|', playlistReader().CollectPlaylistFiles(folder + name), files);
    for (const auto& file : files) {
      scope_.AddUnchanged(file);
      // A player movie in the list also goes to `flashMovies_`, as .swf files in extdocs are
      // checked against that list and not against `scope_`.
      if (PosText(".swf", file) > 0) flashMovies_.push_back(SlashName(file));
    }
  } else if (has("audurl=")) {
    std::string value = UpTo(ReplaceAll(ExtractBetween(vars, "audurl=", "&"), "+", " "), '"');
    // The text up to the first slash is dropped: "../documents/my+song.mp3" becomes "documents/my
    // song.mp3". The step below adds "my song.mp3" too, so the bare file name is also known.
    value = ReplaceAll(value.substr(value.find('/') == std::string::npos ? 0 : value.find('/') + 1), "\\", "/");
    scope_.AddUnchanged(value);
    if (const auto slash = value.find('/'); slash != std::string::npos) scope_.AddUnchanged(value.substr(slash + 1));
  } else if (has("mp3list=")) {
    std::vector<std::string> parts;
    SplitToList(',', ReplaceAll(ExtractBetween(vars, "mp3list=", "&"), "+", " "), parts);
    for (const auto& part : parts) scope_.AddUnchanged(part);
    SplitToList(',', ExtractBetween(vars, "skindir", "&title="), parts);
    for (const auto& part : parts)
      if (part.find('.') != std::string::npos) scope_.AddUnchanged(part);
  }
}

void TProjectOptimizer::UseFlashFolder(const std::string& vars, const std::string& folder) {
  if (PosText("subdir=", vars) == 0) return;
  std::string sub = ExtractBetween(vars, "subdir=", "/\"");
  // "../documents" must go before "documents", or its dots would be left over:
  // "../documents/flash_2" becomes "/flash_2" and then "flash_2".
  sub = ReplaceAll(ReplaceAll(ReplaceAll(sub, "../documents", ""), "documents", ""), "/", "");
  if (sub.empty()) return;
  // Noted before the checks below, so the folder is spared by DeleteUnusedFlashFolders even if its
  // params.txt isn't read.
  flashFolders_.push_back(sub);
  // Slashes are already gone and ".." is refused, so the path read below stays inside the page's
  // folder.
  if (!StartsTextAscii(sub, "flash") || sub.find("..") != std::string::npos) return;
  std::vector<std::string> parts;
  SplitToList('&', LoadTextFile(folder + sub + "/params.txt"), parts);
  // Values with a dot are taken for file names: "img=photo.jpg" adds "photo.jpg", while "speed=5"
  // is passed over.
  for (const auto& part : parts)
    if (part.find('.') != std::string::npos) scope_.AddUnchanged(ExtractBetweenCS(part, "=", ""));
}

}  // namespace vlm
