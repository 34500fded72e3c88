/*
 * Converts a randomizer between its settings text, its entry list and the entries file. Names,
 * links and classes travel as three lists separated by bars and are paired by position, so they
 * must be written in the same order. The entries file is put together from the exported page of
 * each entry, and the features those pages use are noted on the way. The settings text records
 * some of these notes, so it is made after the file.
 */
#include "plugins/core/randomizer/randomizer_params.h"

#include <cctype>

#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/web/webtext_html.h"
#include "plugins/core/widgets/marker_params.h"

namespace vlm {
namespace {

// An empty part still gets its bar, so links of "news", none and "shop" give "news||shop" and
// later entries keep their position.
std::string Joined(const std::vector<RandomizerEntry>& entries, std::string (*part)(const RandomizerEntry&)) {
  std::string text;
  for (size_t i = 0; i < entries.size(); ++i) text += (i ? "|" : "") + part(entries[i]);
  return text;
}

// The entry's exported page: its head's required scripts before its body;
// Required tells whether there were any.
std::string EntryBodyOf(const std::string& page, bool& required) {
  size_t length = 0;
  const size_t bodyTag = FindBodyTag(page, length);
  if (bodyTag == std::string::npos) return Trim(page);
  const size_t headStart = FindAsciiNoCase(page, "<head>");
  std::string head = headStart == std::string::npos || headStart > bodyTag
                         ? std::string()
                         : page.substr(headStart + 6, bodyTag - headStart - 6);
  const size_t end = FindAsciiNoCase(page, "</body>", bodyTag + length);
  std::string body =
      Trim(page.substr(bodyTag + length, end == std::string::npos ? std::string::npos : end - bodyTag - length));
  std::string scripts;
  // The marked blocks are the one part of the head that is kept; 10 and 11 are the lengths of the
  // opening and closing marks. A block without its closing mark ends the search.
  while (true) {
    const size_t at = head.find("<!--req-->");
    if (at == std::string::npos) break;
    const size_t stop = head.find("<!--/req-->", at);
    if (stop == std::string::npos) break;
    scripts += head.substr(at + 10, stop - at - 10);
    head.erase(at, stop + 11 - at);
    required = true;
  }
  // Scripts end up on one line with double quotes, so they must not depend on line breaks or on
  // single quotes inside double ones.
  scripts = ReplaceAll(ReplaceAll(scripts, "'", "\""), "\r\n", "");
  body = scripts + body;
  // The entry brings its own image function under another name, so it does not need the page to
  // define changeimages.
  if (Contains(body, "changeimages(")) {
    body = "<script>function cmx(){if(document.images) document[arguments[0]].src=arguments[1];}</script>" +
           ReplaceAll(body, "changeimages(", "cmx(");
  }
  return body;
}

}  // namespace

RandomizerSettings ReadRandomizerParams(const std::string& params) {
  RandomizerSettings settings;
  settings.identifier = MarkerParam(params, "ID", "0");
  const std::string names = MarkerParam(params, "entries");
  const std::string links = MarkerParam(params, "catlinks");
  const std::string classes = MarkerParam(params, "catttclasses");
  // A missing entry list gives no entries, where counting bars alone would give one empty entry.
  if (!names.empty())
    for (int n = 1; n <= CountChar('|', names) + 1; ++n)
      settings.entries.push_back(
          {GetFieldBy(names, n, '|'), UrlDecode(GetFieldBy(links, n, '|')), GetFieldBy(classes, n, '|')});
  settings.type = ParseInt(MarkerParam(params, "rndtype", "0"), 0);
  settings.delay = MarkerParam(params, "rnddelay", "5");
  return settings;
}

// What remains is a-z, 0-9 and underscores, so the name can serve in a file name, in a
// bar-separated list and as a tag: "Sale: 50% Off" becomes "sale_50_off". Input without such
// characters gives an empty name.
std::string RandomizerEntryName(const std::string& typed) {
  std::string name;
  for (char c : LowerAscii(typed)) {
    if (c == ' ')
      name += '_';
    else if (std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'z') || c == '_')
      name += c;
  }
  return name;
}

std::string RandomizerEntryFile(const std::string& projectFolder, const std::string& identifier,
                                const std::string& name, const std::string& extension) {
  return projectFolder + "randomizer/" + identifier + "_" + name + extension;
}

RandomizerFileText BuildRandomizerFileText(const RandomizerSettings& settings, const std::string& projectFolder,
                                           bool utf8, const std::string& areaStyle) {
  RandomizerFileText file;
  std::string& text = file.text;
  text = "<html><head>";
  if (utf8) text += "<meta http-equiv=\"content-type\"  content=\"text/html; charset=UTF-8\">";
  text += "</head><body><ENTRIES_LIST>" + Joined(settings.entries, [](const RandomizerEntry& e) { return e.name; }) +
          "<END>";
  // Page links are lowercased too but keep their # fields; the id and type are digits, so a page
  // key still matches.
  text += "<CATLINKS>" +
          LowerAscii(ReplaceAll(Joined(settings.entries, [](const RandomizerEntry& e) { return e.link; }), " ", "_")) +
          "<END>";
  text += "<TIPS_LIST>" + Joined(settings.entries, [](const RandomizerEntry& e) { return e.classes; }) + "<END>\r\n";
  for (const RandomizerEntry& entry : settings.entries) {
    bool required = false;
    // Reads the page ExportRandomizerEntry wrote, so the export has to come first.
    std::string body = EntryBodyOf(
        LoadTextFile(RandomizerEntryFile(projectFolder, settings.identifier, entry.name, ".html")), required);
    file.usesJquery = file.usesJquery || required || ContainsNoCase(body, "$(document).ready");
    file.usesVtabs = file.usesVtabs || Contains(body, "init_vtab");
    if (!areaStyle.empty()) body = "<div style=\"" + areaStyle + "\">" + body + "</div>";
    text += "<" + entry.name + ">" + body + "<END>";
  }
  text += "</body></html>";
  file.needsFlash = ContainsNoCase(text, "swfobject.embedSWF");
  file.needsTooltips = ContainsNoCase(text, "class=\"tooltip:") || Contains(text, "::");
  file.needsFramed = ContainsNoCase(text, "ToggleBody(");
  return file;
}

std::string RandomizerParamsText(const RandomizerSettings& settings, const RandomizerFileText& file) {
  std::string text = "%RANDOMIZER&type=PLUGIN&ImageName=randomizer.jpg";
  text += "&ID=" + settings.identifier;
  text += "&entries=" + Joined(settings.entries, [](const RandomizerEntry& e) { return e.name; });
  text += "&catlinks=" + Joined(settings.entries, [](const RandomizerEntry& e) { return EscapedMarkerValue(e.link); });
  text += "&catttclasses=" + Joined(settings.entries, [](const RandomizerEntry& e) { return e.classes; });
  text += "&rndtype=" + std::to_string(settings.type);
  // An ampersand would start another parameter, so it is removed from the delay; links are escaped
  // instead.
  text += "&rnddelay=" + ReplaceAll(settings.delay, "&", "");
  text += "&flash_on=" + BoolToText(file.needsFlash);
  text += "&overlib_on=" + BoolToText(file.needsTooltips);
  text += "&framedtable_on=" + BoolToText(file.needsFramed);
  return text + "&%";
}

}  // namespace vlm
