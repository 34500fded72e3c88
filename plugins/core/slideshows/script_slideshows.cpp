/*
 * Handles slideshow links whose slide data follows the call in brackets. LinkSlideshowScript
 * brings the shared script into the project, expands the caption macros and links the script in
 * the head. ExpandSingleSlideLinks takes slideshow 0 first and then each numbered one;
 * ExpandOneSlideshow moves their data out of the links into slide arrays. All slideshows of a page
 * share one SlideshowRun, whose script goes in as a single block before the end-of-scripts marker.
 */
#include "plugins/core/slideshows/script_slideshows.h"

#include <algorithm>
#include <cctype>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/settings/site_ini.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_url.h"
#include "generation/core/build/page_outcome.h"
#include "generation/core/headfix/head_insert.h"
#include "generation/core/sliders/slide_entries.h"
#include "generation/core/sliders/slideshow_buttons.h"
#include "plugins/core/slideshows/slideshow_autorun.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// The id becomes part of script variable names and is also written as a bare number, so only
// digits pass, nine at most. An empty id is refused too.
bool IsSlideshowNumber(const std::string& id) {
  return !id.empty() && id.size() < 10 && id.find_first_not_of("0123456789") == std::string::npos;
}

// The call "openContainer(…)" that ends right before At, rewritten; false
// when there is none.
bool RewriteOpenCall(std::string& html, size_t at, const std::string& call) {
  // Takes the nearest call before At and accepts it only when its first closing bracket is the
  // character just ahead of At. A call further back belongs to another link and is left alone.
  const size_t open = html.rfind("openContainer(", at);
  if (open == std::string::npos || html.find(')', open) + 1 != at) return false;
  html.replace(open, at - open, call);
  return true;
}

// Every "%SLIDESHOWCAPTION<suffix>%" becomes the template's caption layer
// with its "%ID%" set to the suffix; a macro alone in a centred or right
// aligned paragraph keeps that alignment.
std::string ExpandCaptionLayers(std::string html, const std::string& layer) {
  constexpr std::string_view kMacro = "%SLIDESHOWCAPTION";
  // Every pass replaces one macro, so the search can begin again at the start of the page. It
  // stops at a macro without its closing percent sign.
  for (size_t at; (at = FindAsciiNoCase(html, kMacro)) != std::string::npos;) {
    const size_t end = html.find('%', at + kMacro.size());
    if (end == std::string::npos) break;
    const std::string macro = html.substr(at, end + 1 - at);
    // Takes what lies between the macro's name and the closing percent sign:
    // "%SLIDESHOWCAPTION_2%" gives "_2".
    std::string suffix = macro.substr(kMacro.size(), macro.size() - kMacro.size() - 1);
    // The suffix names the layer's element, so it stays one plain name.
    suffix.erase(
        std::remove_if(suffix.begin(), suffix.end(),
                       [](char c) { return !std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-'; }),
        suffix.end());
    const std::string box = ReplaceAll(layer, "%ID%", suffix);
    const auto aligned = [&box](const char* style) {
      return ReplaceFirst(box, "<div ", std::string("<div style=\"") + style + "\" ");
    };
    // The copy shows whether a replacement took place, as each further form is tried only while
    // the page is unchanged. Whole paragraphs come first because the layer is a div, which HTML
    // does not allow inside a paragraph. A macro amid other text is replaced where it stands.
    const std::string before = html;
    html = ReplaceFirst(html, "<p>" + macro + "</p>", box);
    if (html == before) html = ReplaceFirst(html, "<p class=\"rvps1\">" + macro + "</p>", aligned("text-align:center"));
    if (html == before) html = ReplaceFirst(html, "<p class=\"rvps2\">" + macro + "</p>", aligned("text-align:right"));
    if (html == before) html.replace(at, macro.size(), box);
  }
  return html;
}

// Carried through all slideshows of one page. Since the sizes keep growing, a second show with
// slides 300 high gets 400 when the first one had a slide of 400. Speed is the start delay in
// milliseconds.
struct SlideshowRun {
  std::string script;
  int maxHeight = 0, maxWidth = 0;  // not reset between the slideshows of a page
  int running = 0;
  int speed = 5000;
};

// Every link of one slideshow ("[slide]" for the default one, "[slide_id]"
// for the others) into the script and its calls.
void ExpandOneSlideshow(std::string& html, const std::string& marker, const std::string& id, SlideshowRun& run) {
  const bool mainView = ContainsNoCase(html, "name=\"mainview" + id);
  const std::string array = "slides" + id;
  run.script += array + " = new Array();" + kSlideshowLineEnd;
  std::string firstCaption;
  // Takes the first link still holding the marker and cuts the marker out, so the loop ends when
  // the slideshow has no links left. Slide numbers follow the order of the links in the page.
  for (int i = 0;; ++i) {
    const size_t at = html.find(marker);
    if (at == std::string::npos) break;
    // The data ends at a bracket directly followed by a quote, so a bracket alone may occur inside
    // it. Without that ending the data runs to the end of the page.
    const size_t end = html.find("]\"", at + marker.size());
    const size_t stop = end == std::string::npos ? html.size() : end;
    SlideEntry entry = ParseSlideEntry(std::string_view(html).substr(at + marker.size(), stop - at - marker.size()));
    // The link wrote the address percent-encoded, to be escaped for the script alone.
    entry.image = UrlDecode(entry.image);
    // Only the quote that closes the attribute is put back. At then points to it, right behind the
    // call, which is the position RewriteOpenCall expects.
    html.replace(at, (end == std::string::npos ? html.size() : end + 2) - at, "\"");
    run.maxHeight = std::max(run.maxHeight, entry.height);
    run.maxWidth = std::max(run.maxWidth, entry.width);
    run.script += SlideScriptLine(array, i, entry) + kSlideshowLineEnd;
    if (i == 0) firstCaption = entry.caption;
    const std::string index = std::to_string(i);
    // For slide 0 of show 2 the call becomes openCI(slides2_obj,0,2) with a main view and
    // openC(slides2_obj,0) without. If no call stands directly before the data, the link keeps its
    // text while the slide is still in the array.
    RewriteOpenCall(
        html, at,
        mainView ? "openCI(" + array + "_obj," + index + "," + id + ")" : "openC(" + array + "_obj," + index + ")");
  }
  // The array is filled at once, but the object is made only when the document is ready. It is
  // assigned without var and so is global, which the timer needs: code given to setTimeout as text
  // runs in the global scope.
  run.script += "$(document).ready(function(){" + array + "_obj = new SlideShow(" + array + "," +
                std::to_string(run.maxHeight) + "," + std::to_string(run.maxWidth) + "," + id + ",%ROOT%);";
  if (SlideshowStartsBySelf(html, id, run.running) && mainView && run.running < 2)
    run.script += "setTimeout(\"RunShow(" + array + "_obj," + id + ")\", " + std::to_string(run.speed) + ");";
  run.script += std::string("});") + kSlideshowLineEnd;
  // Done after the loop, because the first caption is known only once the first link has been
  // read; it is encoded as it lands in page markup.
  html = ReplaceAllNoCase(html, "%1CAPTION_" + id + "%", HtmlEncode(firstCaption));
}

}  // namespace

// A page with neither an open call nor a marked map comes back unchanged, and no files are copied
// for it.
std::string AddSlideshowScripts(const std::string& html, const SlideshowFolders& folders, TWebIni* settings) {
  if (!ContainsNoCase(html, "openContainer(") && !Contains(html, "SLIDESHOWNAME=\"")) return html;
  return LinkSlideshowScript(html, folders, settings);
}

std::string LinkSlideshowScript(const std::string& html, const SlideshowFolders& folders, TWebIni* settings) {
  const bool old = settings && settings->SLIDESHOWII_OLD;
  const std::string shared = folders.programFolder + "webtemplates/___shared/";
  const std::string scripts = folders.projectFolder + "web/extimages/scripts/";
  // The size serves as the mark of the script's version; a negative result is noted as 0.
  const std::string size = std::to_string(std::max<std::int64_t>(FileSizeOf(shared + "slideshow2.js"), 0));
  {
    // Pages built together share the script and its size note.
    const auto sharedFiles = LockSharedSiteFiles();
    // The site gets the script again when it lacks it, not only when it changed.
    const bool changed =
        !settings || GetFieldBy(settings->JSCONTSIZE, 1, '|') != size || !IsFile(scripts + "slideshow2.js");
    if (settings) {
      // SetField is given no separator, so this one applies until the block ends. It must be the
      // bar that GetFieldBy reads the note with.
      ScopedFieldSeparator bar('|');
      settings->JSCONTSIZE = SetField(settings->JSCONTSIZE, 1, size);
    }
    if (changed) {
      EnsureFolder(scripts);
      CopySlideshowButtons(folders.templateFolder, folders.programFolder, scripts, false);
      // Either script is stored under the same name, so the page's script link is the same for
      // both. The style sheet goes only with the newer one.
      CopyFileOver(shared + (old ? "slideshow2_old.js" : "slideshow2.js"), scripts + "slideshow2.js");
      if (!old) CopyFileOver(shared + "slideshow2.css", scripts + "slideshow2.css");
    }
  }
  // The caption macros are expanded before the test for an existing link, so a page that already
  // links the script gets its layers as well.
  std::string page = ExpandCaptionLayers(
      html, GetSiteIniSection(folders.templateFolder, folders.programFolder, "ILAYER", folders.projectFolder, true));
  // The head takes the script and its style sheet apart, so the script
  // alone says whether the page links them already.
  if (Contains(page, "extimages/scripts/slideshow2.js\"")) return page;
  std::string block = "<script src=\"../extimages/scripts/slideshow2.js\" type=\"text/javascript\"></script>";
  if (!old) block += "\r\n<link type=\"text/css\" href=\"../extimages/scripts/slideshow2.css\" rel=\"stylesheet\">";
  HeadPlacement placement;
  placement.atScriptsMarker = true;
  return InsertIntoPageHead(page, block, placement);
}

std::string ExpandSingleSlideLinks(std::string html, TWebIni* settings) {
  SlideshowRun run;
  if (settings) run.speed = settings->SLIDESHOW_SPEED;
  const bool mainView0 = ContainsNoCase(html, "name=\"mainview0");
  if (!mainView0 && settings) EditSettingsAfterPage(*settings, [](TWebIni& edited) { edited.CSS_USEFTTYPE1 = true; });
  // A main view 0 is enough to set up slideshow 0: with no links its array is empty, but the
  // object exists and the caption placeholder is cleared.
  if (mainView0 || Contains(html, "[slide]")) ExpandOneSlideshow(html, "[slide]", "0", run);
  // Each pass removes at least the text it found, so the search starts afresh from the top until
  // no numbered link is left.
  for (size_t at = html.find("[slide_"); at != std::string::npos; at = html.find("[slide_")) {
    const size_t end = html.find(']', at);
    // The 7 is the length of "[slide_": in "[slide_12]" the bracket lies 9 behind the start, which
    // leaves the 2 characters "12". Without a closing bracket the id is empty and is refused
    // below.
    const std::string id = html.substr(at + 7, end == std::string::npos ? 0 : end - at - 7);
    if (!IsSlideshowNumber(id)) {
      // Not a slideshow the script can name: its data goes, the link stays.
      const size_t close = end == std::string::npos ? end : html.find("]\"", end);
      // With no recognisable end to the data only the opening text is cut, just enough that the
      // next search does not find the same place again.
      if (close == std::string::npos)
        html.erase(at, 7);
      else
        html.replace(at, close + 2 - at, "\"");
      continue;
    }
    // Handles all links of this id in one go, so an id comes up only once in this loop.
    ExpandOneSlideshow(html, "[slide_" + id + "]", id, run);
  }
  if (run.script.empty()) return html;
  const size_t at = html.find(kEndScriptsMarker);
  if (at == std::string::npos) return html;
  html.insert(at, std::string("<script type=\"text/javascript\">") + kSlideshowLineEnd + run.script + "</script>" +
                      kSlideshowLineEnd);
  return html;
}

// Gives 0 for a text without an open call, and -1 for a call without a numbered slide mark, such
// as the default "[slide]", or with one that is no number. "openContainer(x)[slide_7]" gives 7.
int GetOpenContainerSlide(const std::string& text) {
  if (FindAsciiNoCase(text, "openContainer(") == std::string::npos) return 0;
  // Cutting at the first closing bracket keeps the search to this call's own mark, so a later
  // link's number is not taken for it.
  const std::string call = ExtractBetween(text, "openContainer(", "]");
  const size_t at = call.find("[slide_");
  if (at == std::string::npos) return -1;
  return ParseInt(call.substr(at + 7), -1);
}

}  // namespace vlm
