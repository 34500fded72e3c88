/*
 * Expands the plugin markers of a page one at a time until none is left. Each marker is cut out
 * together with its paragraph and replaced by a slot; its generator then runs, its CSS and scripts
 * are placed around the slot, and the slot finally gives way to the HTML. Flags gathered along the
 * way are acted on after the last marker, so that shared scripts are added once for the whole
 * page.
 */
#include "plugins/core/hub/plugin_hub.h"

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "generation/core/outside_services.h"
#include "plugins/core/hub/html_code_plugin.h"
#include "plugins/core/hub/kind_placements.h"
#include "plugins/core/hub/page_placements.h"
#include "plugins/core/hub/plugin_marker.h"
#include "site/core/project/project_values.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"

namespace vlm {
namespace {

// Stands in the page for the marker being expanded while its kind's CSS and
// scripts are placed, so those steps never change the marker itself.
constexpr std::string_view kSlot = "\x01plugin\x01";

// Kinds are expected in lower case. A newly registered generator is not called until its kind is
// listed here too, because Generate consults this list before the registry.
bool IsGeneratedKind(const std::string& kind) {
  static constexpr std::string_view kKinds[] = {"dropdown",    "sitemap",     "bookmarks", "poll",       "pollhtml",
                                                "inlineframe", "marquee",     "adsense",   "facebook",   "rss",
                                                "forms",       "visualforms", "hiddendiv", "randomizer", "googlemaps"};
  for (std::string_view known : kKinds)
    if (kind == known) return true;
  return false;
}

// The exact text of Wrapped in Html (found without regard to case), or "".
std::string FindWrapped(const std::string& html, const std::string& wrapped) {
  const size_t at = FindAsciiNoCase(html, wrapped);
  return at == std::string::npos ? std::string() : html.substr(at, wrapped.size());
}

// The marker with the editor's paragraph around it; a block kind's aligned
// paragraph becomes an aligned block (Wrapper, closed by "</div>").
std::string TakeWrapper(const std::string& html, const std::string& chunk, const std::string& kind,
                        std::string& wrapper) {
  // A plain paragraph is dropped for every kind. The aligned forms are tried only for block kinds;
  // for the others the aligned paragraph stays in the page around the output. Wrapper remains
  // empty unless an alignment was found, and the caller adds the closing div only when it is set.
  if (std::string found = FindWrapped(html, "<p>" + chunk + "</p>"); !found.empty()) return found;
  if (!IsBlockPluginKind(kind)) return chunk;
  const ProjectValues& values = projectValues();
  if (std::string found = FindWrapped(html, "<p class=\"rvps1\">" + chunk + "</p>"); !found.empty()) {
    wrapper = values.alignCenter;
    return found;
  }
  if (std::string found = FindWrapped(html, "<p class=\"rvps2\">" + chunk + "</p>"); !found.empty()) {
    wrapper = values.alignRight;
    return found;
  }
  if (std::string found = FindWrapped(html, "<div class=\"rvps0\">" + chunk + "</div>"); !found.empty()) return found;
  return chunk;
}

PluginOutput Generate(const std::string& kind, const std::string& chunk, const PluginPage& page,
                      const PluginGenerators& generators, KindStep& step) {
  // HTML code needs no registered generator and brings no CSS or scripts of its own, so it returns
  // before the placement step.
  if (kind == "htmlcode") return {.html = ExpandHtmlCodePlugin(chunk + page.suffix, page.projectFolder, page.charset)};
  if (!IsGeneratedKind(kind)) return {};  // youtube and unknown kinds leave nothing
  const PluginGenerator* generator = generators.Find(kind);
  // Returning here also skips placement, so a missing generator leaves its comment and changes
  // nothing else.
  if (!generator) return {.html = MissingGeneratorComment(kind)};

  PluginCall call{.page = page, .rssCounter = step.flags.rssCounter};
  std::string marker = chunk + page.suffix;
  if (kind == "poll" || kind == "pollhtml") marker += "<page_path>" + page.pageFolderPath + "</page_path>";
  // A poll inside a randomizer entry uses the folder of the randomizer's record; a template area
  // uses the page folder even when it is such an entry.
  if (kind == "pollhtml")
    call.pollFolder = page.entryFragment && !page.templateArea ? page.currentPageFolder : page.pageFolder;
  // Randomizers get the bare marker, without the suffix that the other kinds receive.
  if (kind == "randomizer") marker = chunk;
  // Previews have no record, so the pointer is tested before W_PROTECT is read.
  if (kind == "rss")
    call.protectedPage = !page.templateArea && page.pageTable && OptionalTrue(*page.pageTable, "W_PROTECT");
  PluginOutput out = (*generator)(marker, call);
  // Counted after the generator has run, so the first feed on a page sees 1 and the second sees 2.
  if (kind == "rss") ++step.flags.rssCounter;
  PlaceKindOutputs(kind, out, step);
  return out;
}

void AddTooltipScripts(std::string& html, const PluginPageFlags& flags) {
  if (!flags.tooltips || flags.tooltipClasses.empty()) return;
  const std::string list = ReplaceAll(flags.tooltipClasses, "@", "|");
  std::string collection;
  // Separators are counted, not entries, so each entry must end in one: a@b@ becomes a|b| and
  // gives two rounds.
  for (int i = 1; i <= CountChar('|', list); ++i) {
    const std::string script = outsideServices().MakeTooltipScript(GetFieldBy(list, i, '|'));
    // A script is skipped if an earlier class already brought it or the page holds it.
    if (!script.empty() && collection.find(script) == std::string::npos && html.find(script) == std::string::npos)
      collection += script;
  }
  if (!collection.empty()) PlaceScriptInHead(html, "<script type=\"text/javascript\">" + collection + "</script>");
}

}  // namespace

std::string ExpandPagePlugins(std::string html, const PluginPage& page, const PluginGenerators& generators) {
  TWebIni* settings = WebIni();
  PluginPageFlags flags;
  // The search restarts at the top each time, because placements may have shifted the whole page.
  // It ends because every round removes the marker it found and no output may bring in a new one.
  for (size_t open; (open = html.find(kPluginOpen)) != std::string::npos;) {
    // The chunk is taken as written, so replacing it always removes this marker.
    const size_t close = html.find(kPluginClose, open + kPluginOpen.size());
    // A marker without its closing tag takes the rest of the page with it.
    std::string chunk =
        html.substr(open, close == std::string::npos ? std::string::npos : close + kPluginClose.size() - open);
    const std::string kind = LowerAscii(PluginMarkerKind(chunk));
    std::string wrapper;
    // From here on the chunk includes any paragraph found around the marker, which is also what
    // the generator and the placement steps get to see.
    chunk = TakeWrapper(html, chunk, kind, wrapper);
    // TakeWrapper has already taken an rvps0 block standing directly around the marker. This
    // removes one that stands around what it returned, such as a paragraph inside the block.
    if (kind == "htmlcode" && settings && settings->BLOCKSNOTALIGNED)
      html = ReplaceFirst(html, "<div class=\"rvps0\">" + chunk + "</div>", chunk);
    // All identical markers turn into slots at once, so the generator runs once for them and they
    // share its output.
    html = ReplaceAll(html, chunk, kSlot);

    // The step refers to the local page, flags and chunk instead of copying them, so placements
    // change the very text whose slots are filled below.
    KindStep step{html, page, settings, flags, chunk};
    PluginOutput out = Generate(kind, chunk, page, generators, step);
    // Output that holds a marker of its own would never let the pass end.
    out.html = ReplaceAll(out.html, kPluginOpen, "&lt;PLUGIN&gt;");
    html = ReplaceAll(html, kSlot, wrapper.empty() ? out.html : wrapper + out.html + "</div>");
  }
  // Done after the loop, so several randomizers lead to a single insertion.
  if (flags.swfObject)
    html = outsideServices().InsertSwfObjectScript(html, {page.projectFolder, page.templateFolder, ProgramFolder()},
                                                   page.Root());
  AddTooltipScripts(html, flags);
  return html;
}

}  // namespace vlm
