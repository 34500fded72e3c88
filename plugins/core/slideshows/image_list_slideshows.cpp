/*
 * Expands the objects one at a time. Each pass finds the last one, cuts its parameter list out of
 * the link, turns its marker into an "openC(" call, and then either adds a slide array to the
 * script or has a slider built in place of the anchor. Script and slider styles gather in one
 * ListRun over all passes and enter the page once, after the loop.
 */
#include "plugins/core/slideshows/image_list_slideshows.h"

#include <algorithm>
#include <cctype>

#include "foundation/core/settings/site_ini.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/web/webtext_html.h"
#include "generation/core/headfix/head_insert.h"
#include "generation/core/sliders/slide_entries.h"
#include "generation/core/sliders/slider_builders.h"
#include "generation/core/sliders/slider_items.h"
#include "generation/core/sliders/slider_params.h"
#include "plugins/core/slideshows/slideshow_autorun.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

constexpr int kMostObjects = 100;
constexpr std::string_view kListKey = "&SLIDEIMAGES=";

// An object as the page holds it; At stays npos when none was found, which the callers test.
struct FoundObject {
  size_t at = std::string::npos;  // the marker
  std::string marker;             // as the page spells it
  std::string number;
};

// The last "<Marker>slidesN,0)"&SLIDEIMAGES=" of the page; a marker that
// starts no such object (an effect link's "mootools.go()") is passed over.
FoundObject FindLastObject(const std::string& html, std::string_view marker) {
  // The search runs in a lowered copy, but its offsets are used in the page itself, so lowering
  // must keep every character's position.
  const std::string lower = LowerAscii(html);
  const std::string wanted = LowerAscii(std::string(marker)) + "slides";
  // At 0 the search has to stop by hand: at - 1 would wrap round to npos and rfind would begin
  // again from the end of the page.
  for (size_t at = lower.rfind(wanted); at != std::string::npos;
       at = at == 0 ? std::string::npos : lower.rfind(wanted, at - 1)) {
    const size_t digits = at + wanted.size();
    size_t end = digits;
    while (end < html.size() && std::isdigit(static_cast<unsigned char>(html[end]))) ++end;
    // One to nine digits must follow, then the exact text ,0)" and the list key in capitals. In
    // mootools(slides12,0)"&SLIDEIMAGES= the wanted text is 15 characters long and the number is
    // "12".
    if (end == digits || end - digits > 9 || html.compare(end, 4, ",0)\"") != 0 ||
        html.compare(end + 4, kListKey.size(), kListKey) != 0)
      continue;
    return {at, html.substr(at, marker.size()), html.substr(digits, end - digits)};
  }
  return {};
}

// The anchor around the first "openC(slidesN_obj,": from the last "<a href"
// before it to its "</a>".
std::string AnchorOf(const std::string& html, const std::string& n) {
  // Finds nothing until the caller has rewritten the object's marker to this call. The result is
  // empty when the call, the opening tag before it or the closing tag after it is absent.
  const size_t call = html.find("openC(slides" + n + "_obj,");
  if (call == std::string::npos) return {};
  const size_t open = html.rfind("<a href", call);
  const size_t close = html.find("</a>", call);
  if (open == std::string::npos || close == std::string::npos) return {};
  return html.substr(open, close + 4 - open);
}

// What the objects of one page share. Running goes to SlideshowStartsBySelf and bars further start
// timers from 2 on; speed is the timer's delay in milliseconds, 5000 unless the settings give
// another.
struct ListRun {
  std::string script;
  SliderCollector sliders;
  int running = 0;
  int speed = 5000;
};

// Adds one slide array and its SlideShow object to the run's script. The object gets the greatest
// height and the greatest width of the slides, which may come from different slides: 300 by 500
// and 400 by 200 give 400 and 500.
void ExpandImageList(std::string& html, const std::string& list, const std::string& n, bool mainView, bool autorun,
                     ListRun& run) {
  const std::string array = "slides" + n;
  run.script += array + " = new Array();" + kSlideshowLineEnd;
  int height = 0, width = 0, i = 0;
  std::string firstCaption;
  for (const SlideEntry& entry : SliderEntries(list)) {
    // An entry without an image is passed over before i is raised, so the array's indexes stay
    // without gaps.
    if (entry.image.empty()) continue;
    run.script += SlideScriptLine(array, i, entry) + kSlideshowLineEnd;
    if (i == 0) firstCaption = entry.caption;
    height = std::max(height, entry.height);
    width = std::max(width, entry.width);
    ++i;
  }
  run.script += array + "_obj = new SlideShow(" + array + "," + std::to_string(height) + "," + std::to_string(width) +
                ");" + kSlideshowLineEnd;
  if (autorun && mainView && run.running < 2)
    run.script +=
        "setTimeout(\"RunShow(" + array + "_obj," + n + ")\", " + std::to_string(run.speed) + ");" + kSlideshowLineEnd;
  // The caption goes into page markup here, hence the HTML encoding. With no slides it is empty
  // and the placeholder simply disappears.
  html = ReplaceAllNoCase(html, "%1CAPTION_" + n + "%", HtmlEncode(firstCaption));
}

// SLID 12 picks the Fotorama gallery before 3D is looked at; of the rest, 3D=TRUE picks Slicebox
// and anything else Nivo. The Slicebox script template is read only for the slider that needs it.
std::string BuildSlider(std::string html, const std::string& anchor, const std::string& list, const std::string& n,
                        bool captions, const ImageListPage& page, ListRun& run) {
  SliderObject object{anchor, list, "", n, captions};
  if (SliderParam(list, "SLID") == "12") return BuildFotoramaGallery(std::move(html), object, run.sliders);
  SliderContext context{page.projectFolder, page.programFolder, "", false};
  if (!Contains(list, "3D=TRUE")) return BuildNivoSlider(std::move(html), object, run.sliders, context);
  context.sliceboxScript =
      GetSiteIniSection(page.templateFolder, page.programFolder, "SLICEBOX_JS", page.projectFolder);
  return BuildSliceboxSlider(std::move(html), object, run.sliders, context);
}

// Fragments and footers take the block right after their body tag. A whole page takes it before
// the end-of-scripts marker, else before the end of the head, else at the very end, where min
// turns npos into the page's length.
void InsertSliderStyles(std::string& html, const std::string& css, const ImageListPage& page) {
  const std::string block =
      std::string("<style type=\"text/css\">") + kSlideshowLineEnd + css + "</style>" + kSlideshowLineEnd;
  if (page.fragment || page.footer) {
    html = ReplaceFirst(html, "<body>", std::string("<body>") + kSlideshowLineEnd + block);
    return;
  }
  const size_t at = html.find(kEndScriptsMarker);
  html.insert(at != std::string::npos ? at : std::min(html.find("</head>"), html.size()), block);
}

}  // namespace

std::string ExpandImageListSlideshows(std::string html, const ImageListPage& page, TWebIni* settings) {
  ListRun run;
  if (settings) run.speed = settings->SLIDESHOW_SPEED;
  for (int objects = 0; objects < kMostObjects && Contains(html, "&SLIDEIMAGES"); ++objects) {
    // As long as a real slider object is left it is taken first. Only when the "mootools(" search
    // comes back empty are the "openContainer(" objects searched, and when both fail the loop
    // ends.
    const bool slider = ContainsNoCase(html, "mootools(");
    FoundObject object = slider ? FindLastObject(html, "mootools(") : FoundObject{};
    const bool isSlider = object.at != std::string::npos;
    if (!isSlider) object = FindLastObject(html, "openContainer(");
    if (object.at == std::string::npos) break;
    const std::string& n = object.number;
    const bool mainView = ContainsNoCase(html, "name=\"mainview" + n);
    const bool autorun = SlideshowStartsBySelf(html, n, run.running);
    const size_t listAt = html.find(kListKey, object.at);
    // The list runs from behind the key up to the tag's closing bracket, or to the end of the page
    // when there is none.
    const size_t tagEnd = std::min(html.find('>', listAt), html.size());
    const std::string list = html.substr(listAt + kListKey.size(), tagEnd - listAt - kListKey.size());
    const bool captions = ParseBoolExpr(SliderParam(list, "usecaption", "false"));
    // Replaces the marker, "slides" (6), the number and the comma, leaving the "0)" behind them:
    // "openContainer(slides3,0)" loses its first 22 characters and becomes "openC(slides3_obj,0)".
    html.replace(object.at, object.marker.size() + 6 + n.size() + 1, "openC(slides" + n + "_obj,");
    // The replacement has changed the length of the text before the key, so listAt no longer fits
    // and the key is searched again. The difference of the two old offsets is still the length to
    // cut.
    html.erase(html.find(kListKey, object.at), tagEnd - listAt);
    if (!isSlider) {
      // With a main view the slides show in the page itself, so the link that opened them is
      // removed. Without one the link stays as the way to open the show.
      if (mainView) {
        const std::string anchor = AnchorOf(html, n);
        if (!anchor.empty()) html = ReplaceFirst(html, anchor, "");
      }
      ExpandImageList(html, list, n, mainView, autorun, run);
    } else if (mainView) {
      html = BuildSlider(std::move(html), AnchorOf(html, n), list, n, captions, page, run);
    }
  }
  if (!run.script.empty()) {
    const size_t at = html.find(kEndScriptsMarker);
    if (at != std::string::npos)
      html.insert(at, std::string("<script type=\"text/javascript\">") + kSlideshowLineEnd + run.script + "</script>" +
                          kSlideshowLineEnd);
  }
  if (!run.sliders.css.empty()) InsertSliderStyles(html, run.sliders.css, page);
  return html;
}

}  // namespace vlm
