/*
 * Finds the area markers in a site's HTML templates and rebuilds the randomizer that belongs to
 * each area. The path runs from the templates through CollectTemplateAreas to
 * RegenerateAreaRandomizer, which reads the area's settings file, exports its entries again and
 * then writes the randomizer with the size given in the marker. The other functions serve the
 * editor: they read an area from a posted form and choose names and colours for it.
 */
#include "plugins/core/randomizer/area_randomizers.h"

#include <algorithm>

#include "foundation/core/css/css_template_colours.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/paths/wildcard.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_url.h"
#include "plugins/core/randomizer/randomizer_files.h"
#include "plugins/core/randomizer/randomizer_output.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

constexpr std::string_view kAreaStart = "<!--%area(";
constexpr std::string_view kAreaEnd = ")%-->";

// Commas become bars so the field reader can split the arguments: "top, 200, 100" gives the name
// "top", width "200" and height "100".
TemplateArea AreaOf(const std::string& arguments) {
  const std::string fields = ReplaceAll(arguments, ",", "|");
  return {Trim(GetFieldBy(fields, 1, '|')), Trim(GetFieldBy(fields, 2, '|')), Trim(GetFieldBy(fields, 3, '|'))};
}

// Every area marker of one page, each once.
void CollectPageAreas(std::string text, std::vector<TemplateArea>& areas) {
  for (;;) {
    const size_t at = text.find(kAreaStart);
    if (at == std::string::npos) return;
    const size_t end = text.find(kAreaEnd, at);
    // A marker that is never closed ends the search for this page; areas found before it are kept.
    if (end == std::string::npos) return;
    const std::string marker = text.substr(at, end + kAreaEnd.size() - at);
    const TemplateArea area = AreaOf(marker.substr(kAreaStart.size(), end - at - kAreaStart.size()));
    if (!area.name.empty()) areas.push_back(area);
    // Removing all copies of the marker is what moves the loop forward and lists a repeated marker
    // once. It must also happen for a nameless marker, or the search would find that one again
    // forever. The text is a by-value copy, so the caller's page stays intact.
    text = ReplaceAll(text, marker, "");
  }
}

}  // namespace

std::vector<TemplateArea> CollectTemplateAreas(const std::string& templateFolder) {
  std::vector<FolderEntry> files = ListFolderEntries(templateFolder);
  // Sorting by name makes the result independent of the order in which the folder lists its files.
  std::sort(files.begin(), files.end(), [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  // Repeats are dropped within a page only: an area used by two templates appears twice.
  std::vector<TemplateArea> areas;
  for (const FolderEntry& file : files)
    if (file.isFile && MatchesMask(file.name, "*.html"))
      CollectPageAreas(LoadTextFile(templateFolder + file.name), areas);
  return areas;
}

TemplateArea ReadAreaRequest(const std::string& postBody) {
  TemplateArea area;
  // With "&" on both ends the first and last fields are found like the others, and "&width="
  // cannot match inside a longer key such as "linewidth=". The search for the closing "&" then
  // always succeeds.
  const std::string body = "&" + postBody + "&";
  auto value = [&](const char* key) {
    const std::string lead = std::string("&") + key + "=";
    const size_t at = body.find(lead);
    if (at == std::string::npos) return std::string();
    const size_t start = at + lead.size();
    // "+" becomes a space before the decoding, so a real plus sent as "%2B" survives.
    return Trim(UrlDecode(ReplaceAll(body.substr(start, body.find('&', start) - start), "+", " ")));
  };
  return {value("areaname"), value("width"), value("height")};
}

std::string AreaSettingsFile(const std::string& projectFolder, const std::string& area) {
  return projectFolder + "randomizer/" + area + ".ini";
}

bool IsAreaRandomizerName(const std::string& identifier) {
  return identifier.starts_with("area") || Contains(identifier, "earea_art");
}

TColor AreaEditorColour(const std::string& projectFolder, const std::string& area, TColor editorColour) {
  return area.starts_with("area0") ? GetTemplateCssBackgroundColor(projectFolder, ".megamenu", editorColour)
                                   : editorColour;
}

void RegenerateAreaRandomizer(TWebIni& settings, const TemplateArea& area) {
  const std::string project = settings.ProjectFolder();
  // The name becomes file names: one plain name inside randomizer/.
  if (!IsSingleEntryName(area.name)) return;
  const std::string file = AreaSettingsFile(project, area.name);
  const std::string params = LoadTextFile(file);
  // Blank settings mean there is no randomizer to rebuild for this area, so nothing is written.
  if (Trim(params).empty()) return;
  RandomizerSettings randomizer = ReadRandomizerParams(params);
  // The marker's name replaces whatever identifier the settings hold, so the output matches the
  // file it was loaded from.
  randomizer.identifier = area.name;
  const ContentPage page = RandomizerEntryPage(true, {"", settings.UNICODE2 ? -1 : settings.CHARSET});
  for (const RandomizerEntry& entry : randomizer.entries) {
    // Entries without an .rvf document are skipped here but stay in the randomizer that is written
    // below.
    const std::string document = RandomizerEntryFile(project, area.name, entry.name, ".rvf");
    if (!IsFile(document)) continue;
    // The try sits inside the loop so that one failing entry does not stop the others.
    try {
      ExportRandomizerEntry(settings, area.name, entry.name, LoadBinaryFile(document), page);
    } catch (const std::exception&) {
      // an unreadable document keeps the entry's last export
    }
  }
  // This comes after the exports, so the randomizer is written once the entries' files have been
  // renewed. The old parameters are passed along with the new area style.
  const std::string updated =
      WriteRandomizer(settings, randomizer,
                      {.area = true, .areaStyle = BuildAreaBoxStyle(area.width, area.height), .oldParams = params});
  SaveTextFileIfChanged(file, updated, false);
}

void UpdateAreaRandomizers(TWebIni& settings) {
  for (const TemplateArea& area : CollectTemplateAreas(settings.projectTemplateFolder))
    RegenerateAreaRandomizer(settings, area);
}

}  // namespace vlm
