/*
 * Searches the page for marked maps, one per pass. ExpandMap works on a copy of the map, turning
 * each picture call into a slide and a call of the shared script, and hands back the new map, its
 * script and the first caption. BuildMapSlideshows puts the map back, inserts the script before
 * the end-of-scripts marker and, with a main view, fills in the caption. A handled map loses its
 * mark, so each search can start from the top.
 */
#include "plugins/core/slideshows/map_slideshows.h"

#include <algorithm>
#include <cctype>

#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/web/webtext_html.h"
#include "generation/core/headfix/head_insert.h"
#include "generation/core/sliders/slide_entries.h"
#include "plugins/core/slideshows/slideshow_autorun.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

constexpr std::string_view kMapMark = "SLIDESHOWNAME=\"";
constexpr int kMostMaps = 100;

// The number is pasted into variable names and, unquoted, into calls of the script, so it must be
// digits alone, nine at most.
bool IsMapNumber(const std::string& n) {
  return !n.empty() && n.size() < 10 && n.find_first_not_of("0123456789") == std::string::npos;
}

// The size of a slide from its call: the arguments' 11th (height) and 10th
// (width), or "height=" and "width=" values.
std::pair<int, int> SlideSize(const std::string& call, const std::vector<std::string>& args) {
  // Calls come in two forms, named values or plain positions, and "width=" anywhere in the call
  // tells them apart.
  if (Contains(call, "width=")) {
    // The digits after the key: the value runs to the next comma or quote.
    const auto value = [&call](std::string_view key) {
      // Reads at most six digits behind the key, so "width=640,height=480" gives 640 for the
      // width. An absent key gives 0.
      const size_t at = call.find(key);
      if (at == std::string::npos) return 0;
      const size_t from = at + key.size();
      size_t end = from;
      while (end < call.size() && end - from < 6 && std::isdigit(static_cast<unsigned char>(call[end]))) ++end;
      return ParseInt(call.substr(from, end - from), 0);
    };
    return {value("height="), value("width=")};
  }
  // A call with too few arguments gives 0 and leaves the show's size to the other slides.
  const auto arg = [&args](size_t k) { return k < args.size() ? ParseInt(args[k], 0) : 0; };
  return {arg(10), arg(9)};
}

// One map into its slideshow; the script for the page and the first caption.
struct MapShow {
  std::string map, script, firstCaption;
};

MapShow ExpandMap(std::string map, const std::string& n, bool mainView, bool autorun, int running, int speed) {
  MapShow show;
  // The form with the blank before it is tried first so that no double blank is left in the tag;
  // the second call serves a mark without one.
  map = ReplaceFirst(map, " SLIDESHOWNAME=\"slides" + n + "\"", "");
  map = ReplaceFirst(map, "SLIDESHOWNAME=\"slides" + n + "\"", "");
  // Relative links of the areas are disarmed, so that a click runs the script and does not leave
  // the page. The 6 is the length of href=" and puts the search for the closing quote inside the
  // value.
  for (size_t at = 0; (at = map.find("href=\"../", at)) != std::string::npos;) {
    const size_t end = map.find('"', at + 6);
    if (end == std::string::npos) break;
    map.replace(at, end + 1 - at, "href=\"javascript:void(0);\"");
    at += 6;
  }
  const std::string array = "slides" + n;
  show.script = std::string("<script type=\"text/javascript\">") + kSlideshowLineEnd + "<!--//" + kSlideshowLineEnd +
                array + " = new Array();" + kSlideshowLineEnd;
  int height = 0, width = 0;
  // Each pass rewrites the first picture call still in the map, which removes it from the next
  // search; the loop ends when none is left. Slides are therefore numbered in the order of the
  // areas.
  for (int i = 0;; ++i) {
    const size_t at = map.find("\"javascript:openpic");
    if (at == std::string::npos) break;
    // When the closing quote is missing, the map's last character stands in for it, which keeps
    // the cut and the replacement inside the map.
    const size_t end = std::min(map.find('"', at + 1), map.size() - 1);
    const std::string call = map.substr(at + 1, end - at - 1);
    const std::vector<std::string> args = SplitSlideArguments(ExtractBetweenCS(call, "openpic(", ");"));
    const auto [h, w] = SlideSize(call, args);
    SlideEntry slide;
    // The first argument is the caption and the second the image; either may be missing and is
    // then empty.
    slide.image = args.size() > 1 ? args[1] : "";
    slide.caption = args.empty() ? "" : args[0];
    slide.height = h;
    slide.width = w;
    // Only a first call in the positional form supplies the caption. A call with "width=" leaves
    // it empty, and the placeholder is then replaced by nothing.
    if (i == 0 && !Contains(call, "width=")) show.firstCaption = slide.caption;
    const std::string index = std::to_string(i);
    // The show's number is added only for a main view: slide 0 of show 3 becomes
    // openC(slides3_obj,0,3) with one and openC(slides3_obj,0) without.
    map.replace(at, end + 1 - at, "\"openC(" + array + "_obj," + index + (mainView ? "," + n : "") + ")\"");
    show.script += SlideScriptLine(array, i, slide) + kSlideshowLineEnd;
    height = std::max(height, h);
    width = std::max(width, w);
  }
  show.script += array + "_obj = new SlideShow(" + array + "," + std::to_string(height) + "," + std::to_string(width) +
                 ");" + kSlideshowLineEnd;
  // The start timer needs a main view, a show that starts by itself and fewer than two running;
  // speed is its delay in milliseconds.
  if (mainView && autorun && running < 2)
    show.script +=
        "setTimeout(\"RunShow(" + array + "_obj," + n + ")\", " + std::to_string(speed) + ");" + kSlideshowLineEnd;
  show.script += std::string("//-->") + kSlideshowLineEnd + "</SCRIPT>" + kSlideshowLineEnd;
  show.map = std::move(map);
  return show;
}

}  // namespace

std::string BuildMapSlideshows(std::string html, TWebIni* settings) {
  const int speed = settings ? settings->SLIDESHOW_SPEED : 5000;
  int running = 0;
  for (int maps = 0; maps < kMostMaps; ++maps) {
    const size_t mark = html.find(kMapMark);
    if (mark == std::string::npos) break;
    const std::string n = ReplaceFirstNoCase(ExtractBetweenCS(html.substr(mark), kMapMark, "\""), "slides", "");
    // The map's opening tag is the nearest one before the mark, found in lowered text so that any
    // spelling counts.
    const size_t open = LowerAscii(html.substr(0, mark)).rfind("<map");
    const size_t closeAt = FindAsciiNoCase(html, "</map>", mark);
    if (!IsMapNumber(n) || open == std::string::npos || closeAt == std::string::npos) {
      // Not a map the script can name: the mark goes, the map stays.
      html.erase(mark, html.find('"', mark + kMapMark.size()) + 1 - mark);
      continue;
    }
    // The 6 takes in the closing tag itself.
    const std::string map = html.substr(open, closeAt + 6 - open);
    const bool mainView = ContainsNoCase(html, "name=\"mainview" + n);
    // SlideshowStartsBySelf is asked only when the page has a main view for this number.
    const bool autorun = mainView && SlideshowStartsBySelf(html, n, running, false);
    const MapShow show = ExpandMap(map, n, mainView, autorun, running, speed);
    // The map goes back before the script is inserted: the marker may stand ahead of the map, and
    // an insertion there would shift the offset in open.
    html.replace(open, map.size(), show.map);
    if (const size_t at = html.find(kEndScriptsMarker); at != std::string::npos) html.insert(at, show.script);
    if (mainView) {
      html = ReplaceAllNoCase(html, "%1CAPTION_" + n + "%", HtmlEncode(show.firstCaption));
      // Looks for exactly the href that ExpandMap writes, drops it and changes the call to openCI.
      // The two texts have to be changed together, or the areas keep their openC calls.
      html = ReplaceAllNoCase(html, "<area href=\"javascript:void(0);\" onclick=\"openC(slides",
                              "<area onclick=\"openCI(slides");
    }
  }
  return html;
}

}  // namespace vlm
