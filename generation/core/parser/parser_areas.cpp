// The parser's template areas: each "<!--%area(name,…)%-->" of the page is
// filled with the output of the project's randomizer of that name for the
// page's category, page or language, and stays marked as "<!--%areap(".
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_url.h"
#include "generation/core/build/page_outcome.h"
#include "generation/core/headfix/head_extras.h"
#include "generation/core/headfix/head_insert.h"
#include "generation/core/macros/counter_login.h"
#include "generation/core/macros/field_macros.h"
#include "generation/core/navigation/sitemap_lines.h"
#include "generation/core/outside_services.h"
#include "generation/core/parser/page_parser.h"
#include "generation/core/pipeline/lightbox.h"
#include "site/core/pages/page_charset.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {
namespace {

constexpr std::string_view kAreaStart = "<!--%area(";
constexpr std::string_view kAreaEnd = ")%-->";

// The value after Key in a randomizer's settings, up to the next "&".
std::string SettingValue(const std::string& settingsText, const std::string& key) {
  return ExtractBetweenCS(settingsText, key, "&", "", false);
}

// Style blocks of an area's output go into the page head, after the scripts marker.
void MoveStyleBlocks(std::string& output, std::string& html) {
  for (;;) {
    const std::string block = ExtractBetweenWithMarkersCS(output, "<style type=\"text/css\">", "</style>", true);
    if (block.empty()) return;
    ReplaceFirstIn(output, block, "");
    ReplaceFirstIn(html, "<!--scripts-->", "<!--scripts-->" + block + "\r\n");
  }
}

}  // namespace

std::string FormatRandomizerPageKey(int pageId, int pageType) {
  return "#" + std::to_string(pageId) + "#" + std::to_string(pageType) + "#";
}

void TPageParser::ExpandAreas() {
  std::string css;
  while (Contains(html, kAreaStart)) {
    const std::string tag = ExtractBetweenWithMarkersCS(html, kAreaStart, kAreaEnd, true);
    if (tag.empty()) break;  // an area macro without its end is left as written
    std::string output = ExpandArea(tag, css) + "\r\n<!--areaend-->\r\n";
    if (Contains(output, "%LOGGED_INFO"))
      output = ExpandLoggedInfoMacro(output, pageType, OptionalTrue(pages_, "W_PROTECT"));
    ReplaceAllIn(html, tag, "\r\n<!--%areap(" + tag.substr(kAreaStart.size()) + output);
    if (Contains(html, "%W_")) {
      ReplaceAllIn(html, "rnd/%W", "%W");
      html = ExpandFieldMacros(pages_, html);
    }
    if (Contains(html, "class=\"rover") || Contains(html, "class=\"mbox rover"))
      html = InsertIntoPageHead(html, TemplateBlock(*settings, "ROLLOVER_JQUERY"), {.atScriptsMarker = true});
  }
  html = AddImageBoxStyles(html);
  html = TMultibox::InsertScripts(*settings, html, folder);
  if (!css.empty()) InsertStyleBlock(html, css);
}

// The output of one area; "" when its randomizer is missing, has no entries
// or offers nothing for this page. CSS collects what the output needs.
std::string TPageParser::ExpandArea(const std::string& tag, std::string& css) {
  const std::string arguments =
      ReplaceAll(tag.substr(kAreaStart.size(), tag.size() - kAreaStart.size() - kAreaEnd.size()), ",", "|");
  const std::string name = GetField(arguments, 1);
  // The name becomes a file name: one plain name inside randomizer/.
  if (!IsSingleEntryName(name)) return {};
  const std::string settingsFile = settings->ProjectFolder() + "randomizer/" + name + ".ini";
  if (!IsFile(settingsFile)) return {};
  const std::string randomizer = LoadTextFile(settingsFile);
  if (SettingValue(randomizer, "&entries=").empty()) return {};

  menuUrl = MenuUrlOfPage();
  // Entries are linked to categories and languages in UTF-8, whatever the
  // project writes; the record keeps them in the page's own charset.
  const std::string pageCategory = DecodedPageField(pages_, "W_CATEGORY");
  const std::string pageLanguage = DecodedPageField(pages_, "W_LANGUAGE");
  std::string categories = "|" + UrlDecode(SettingValue(randomizer, "&catlinks=")) + "|";
  const std::string pageKey = FormatRandomizerPageKey(pageId, pageType);
  const std::string pagePath = settings->ProjectFolder() + "web/" + folder + ReplaceFirst(menuUrl, "../", "");
  OutsideServices& services = outsideServices();
  std::string output;
  if ((!pageCategory.empty() && Contains(categories, "|" + pageCategory + "|")) || Contains(categories, pageKey)) {
    output =
        services.BuildRandomizerOutput(randomizer, pageCategory, pageKey, pagePath, css, areaExpanded, needsSwfObject);
  } else {
    ReplaceAllIn(categories, "||", "|" + pageLanguage + "|");
    if (!pageLanguage.empty() && Contains(categories, "|" + pageLanguage + "|"))
      output = services.BuildRandomizerOutput(randomizer, pageLanguage, pageKey, pagePath, css, areaExpanded,
                                              needsSwfObject);
  }
  ReplaceAllIn(output, "&#039;", "'");
  if (folder.empty()) ReplaceAllIn(output, "../", "");
  services.CollectRandomizerOptions(randomizer, output, settings->ProjectFolder(), tooltipClasses, needsFramedTable,
                                    needsTooltips, needsSwfObject, pageCategory);

  if (Contains(output, "zivuziriv.swf")) {
    const auto shared = LockSharedSiteFiles();
    ExpandRandomizerFlash(output);
  }
  NoteAreaForms(output);
  areaExpanded = true;
  if (folder.empty()) ReplaceAllIn(output, "root:0", "root:1");

  ReplaceAllIn(output, "><script", ">\r\n<script");
  MoveStyleBlocks(output, html);
  if (folder.empty()) {
    ReplaceAllIn(output, "rel=\"btn_", "rel=\"rnd/btn_");
    ReplaceAllIn(output, "href=\"rnd/", "href=\"");
  } else {
    ReplaceAllIn(output, "rel=\"btn_", "rel=\"../rnd/btn_");
    ReplaceAllIn(output, "href=\"../rnd/", "href=\"../");
  }
  return output;
}

// A Flash randomizer reads its data file from web/rnd/; root pages get their
// own copy whose picture links lead from the root.
void TPageParser::ExpandRandomizerFlash(std::string& output) {
  const std::string web = settings->ProjectFolder() + "web/";
  if (folder.empty()) {
    const std::string dataFile = ExtractBetweenCS(output, "database=rnd/", "&", "", true);
    // The name comes from the randomizer's output: only a plain name is used.
    if (IsSingleEntryName(dataFile)) {
      ReplaceAllIn(output, "database=rnd/" + dataFile, "database=rnd/r" + dataFile);
      const std::string rootCopy = web + "rnd/r" + dataFile;
      if (!IsFile(rootCopy) && IsFile(web + "rnd/" + dataFile))
        SaveTextFileIfChanged(rootCopy, ReplaceAll(LoadTextFile(web + "rnd/" + dataFile), "\"../images", "\"images"),
                              false);
    }
  }
  const std::string player = web + folder + "zivuziriv.swf";
  if (!IsFile(player)) CopyFileTo(ProgramFolder() + "plugins/zivuziriv/zivuziriv.swf", player);
}

// Forms an area shows are noted in the settings, so their scripts are written.
void TPageParser::NoteAreaForms(const std::string& output) {
  const std::string newsletter = ExtractBetweenCS(output, "newsletter_ne", ".php", "", true);
  if (!newsletter.empty()) {
    const std::string entry = "ne" + newsletter + "@0|";
    EditSettingsAfterPage(*settings, [entry](TWebIni& edited) {
      if (!Contains(edited.NEWSLETTER_MACROS, entry)) edited.NEWSLETTER_MACROS += entry;
    });
  }
  const std::string form = ExtractBetweenCS(output, "vlmmail_frm", ".php", "", true);
  if (!form.empty())
    EditSettingsAfterPage(*settings, [form](TWebIni& edited) { edited.AddRequestMacro(0, "frm" + form); });
}

}  // namespace vlm
