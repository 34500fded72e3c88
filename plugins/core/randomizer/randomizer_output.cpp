/*
 * Turns an entries file into html for a page. The file is split into parallel lists of names and
 * links; the links choose positions, and the names at those positions lead to the bodies. For an
 * area the choice depends on category and page key, while a plugin at a build takes all its
 * entries. Build and browse results then share one finishing step, which adjusts addresses and
 * moves style blocks out of the html.
 */
#include "plugins/core/randomizer/randomizer_output.h"

#include <random>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_url.h"
#include "plugins/core/widgets/marker_params.h"

namespace vlm {
namespace {

// An empty list has no fields, while "a||b" has three: the empty one must keep its place, as names
// and links are paired by position.
std::vector<std::string> Fields(const std::string& list) {
  std::vector<std::string> fields;
  if (list.empty()) return fields;
  for (int i = 1; i <= CountChar('|', list) + 1; ++i) fields.push_back(GetFieldBy(list, i, '|'));
  return fields;
}

// Must shape a category as BuildRandomizerFileText shapes the links it writes: "Our News" becomes
// "our_news" on both sides.
std::string CategoryKey(const std::string& category) { return LowerAscii(ReplaceAll(category, " ", "_")); }

bool AnyLinkIs(const std::vector<std::string>& links, const std::string& category) {
  for (const std::string& link : links)
    if (SameTextAscii(Trim(link), category)) return true;
  return false;
}

// The positions an area shows for the page: the entries linked to its
// category (or to no link when the category is not linked), and those
// linked to the page itself.
std::vector<size_t> AreaSelection(const RandomizerEntries& entries, std::string category, const std::string& pageKey) {
  // Clearing the category makes the unlinked entries the fallback. With links "news", "" and
  // "home#12#1#false#0#" and page key "#12#1#", category "news" gives positions 0 and 2, an
  // unlinked "shop" gives 1 and 2.
  if (!AnyLinkIs(entries.links, category)) category.clear();
  std::vector<size_t> chosen;
  for (size_t n = 0; n < entries.links.size(); ++n) {
    const std::string& link = entries.links[n];
    if (link == category || (!pageKey.empty() && Contains(link, pageKey))) chosen.push_back(n);
  }
  return chosen;
}

std::string EntryBody(const RandomizerEntries& entries, size_t position) {
  return position < entries.names.size() ? entries.Body(entries.names[position]) : std::string();
}

// An iframe of an entry keeps only outside addresses: a page of the
// project would not be found from the page the entry lands in.
void FixFirstIframe(std::string& html) {
  const size_t at = FindAsciiNoCase(html, "<iframe");
  if (at == std::string::npos) return;
  const size_t end = FindAsciiNoCase(html, "</iframe>", at);
  if (end == std::string::npos) return;
  const std::string chunk = html.substr(at, end - at);
  const std::string source = ExtractBetween(chunk, "src=\"", "\"");
  // An iframe without a quoted src, or whose address holds http: or https:, stays as it is;
  // otherwise the src attribute remains but is emptied.
  if (source.empty() || ContainsNoCase(source, "http:") || ContainsNoCase(source, "https:")) return;
  html.replace(at, chunk.size(), ReplaceFirst(chunk, source, ""));
}

void Finish(RandomizerOutput& out, const RandomizerRequest& request, bool exactUrlCase) {
  if (request.fixIframes) FixFirstIframe(out.html);
  out.needsFlash = ContainsNoCase(out.html, "swfobject.embedSWF");
  out.used = true;
  // Entry addresses are written for a page one folder down, so a page in the root drops one step:
  // "../images/a.png" becomes "images/a.png".
  if (request.rootPage) {
    out.html = ReplaceAll(out.html, "\"../", "\"");
    out.html = exactUrlCase ? ReplaceAll(out.html, "url(../", "url(") : ReplaceAllNoCase(out.html, "url(../", "url(");
    // This has to run before the next step, which rewrites the backslash-quote pair it searches
    // for.
    out.html = ReplaceAll(out.html, "\\'../", "'");
  }
  out.html = ReplaceAll(out.html, "\\'", "&#039;");
  while (true) {
    const size_t at = out.html.find("<zstyle>");
    if (at == std::string::npos) break;
    const size_t end = out.html.find("</zstyle>", at);
    // An unclosed block counts as running to the end of the html. Each round erases what it found,
    // so the loop ends.
    const size_t stop = end == std::string::npos ? out.html.size() : end + 9;
    out.styles += ExtractBetween(out.html.substr(at, stop - at), "<zstyle>", "</zstyle>") + "\r\n";
    out.html.erase(at, stop - at);
  }
}

std::string LoopScript(const std::string& loopTemplate, const std::string& selector, int delay) {
  std::string text = ReplaceFirst(loopTemplate, "%ID%", selector);
  // A delay of 5 gives {delay:6000}, one second more than its number; 3 passes no parameters at
  // all.
  return ReplaceFirst(text, "%PARAMS%", delay == 3 ? "" : "{delay:" + std::to_string((delay + 1) * 1000) + "}");
}

}  // namespace

std::string RandomizerEntries::Body(const std::string& name) const {
  return ExtractBetween(text, "<" + name + ">", "<END>");
}

std::string RandomizerFilePath(const std::string& projectFolder, const std::string& identifier) {
  return projectFolder + "web/rnd/rnd_" + identifier + ".html";
}

bool IsPluginRandomizerId(const std::string& identifier) {
  // The number must survive the round trip unchanged: "7" does, while "07" comes back as "7" and
  // so names an area.
  return !identifier.empty() && std::to_string(ParseInt(identifier, -1)) == identifier;
}

RandomizerEntries ReadRandomizerEntries(const std::string& fileText) {
  RandomizerEntries entries;
  entries.text = fileText;
  entries.names = Fields(ExtractBetween(fileText, "<ENTRIES_LIST>", "<END>"));
  entries.links = Fields(ExtractBetween(fileText, "<CATLINKS>", "<END>"));
  // Every entry has a link field: one entry without a link writes an empty list.
  if (entries.links.size() < entries.names.size()) entries.links.resize(entries.names.size());
  return entries;
}

RandomizerOutput BuildRandomizerOutput(const RandomizerRequest& request, const std::string& projectFolder,
                                       const std::string& loopScript) {
  RandomizerOutput out;
  const std::string identifier = GetFieldBy(request.identifier, 1, '|');
  const std::string file = RandomizerFilePath(projectFolder, identifier);
  // Returning here leaves used false; past this point it becomes true, even when no entry is
  // chosen.
  if (!IsSingleEntryName(identifier) || !IsFile(file)) return out;
  const RandomizerEntries entries = ReadRandomizerEntries(LoadTextFile(file));
  std::vector<size_t> chosen;
  if (IsPluginRandomizerId(identifier)) {
    for (size_t n = 0; n < entries.names.size(); ++n) chosen.push_back(n);
  } else {
    chosen = AreaSelection(entries, CategoryKey(request.category), request.pageKey);
  }
  if (chosen.size() == 1) {
    out.html = EntryBody(entries, chosen.front());
  } else if (chosen.size() > 1) {
    // Several entries are all written hidden, and the script finds them by their shared class.
    // Type 0 calls getRandomArea on them, type 2 adds no script here, and other types run the loop
    // script.
    const int type = ParseInt(MarkerParam(request.params, "rndtype", "0"), 0);
    const std::string selector = "div." + request.className + "_x";
    if (type == 0)
      out.html = "\r\n<script type=\"text/javascript\">\r\n/* <![CDATA[ */\r\n$(document).ready(function() {div=$(\"" +
                 selector + "\").getRandomArea();});\r\n/* ]]> */\r\n</script>\r\n";
    else if (type != 2)
      out.html = "\r\n<script type=\"text/javascript\">\r\n" +
                 LoopScript(loopScript, selector, ParseInt(MarkerParam(request.params, "rnddelay", "5"), 5)) +
                 "\r\n</script>\r\n";
    for (size_t n : chosen)
      out.html +=
          "<div style=\"display:none\" class=\"" + request.className + "_x\">" + EntryBody(entries, n) + "</div>";
  }
  Finish(out, request, false);
  return out;
}

RandomizerOutput PickRandomizerEntry(const RandomizerRequest& request, const std::string& projectFolder) {
  RandomizerOutput out;
  const std::string area = GetFieldBy(request.identifier, 1, '|');
  const std::string file = RandomizerFilePath(projectFolder, area);
  if (!IsSingleEntryName(area) || !IsFile(file)) return out;
  const RandomizerEntries entries = ReadRandomizerEntries(LoadTextFile(file));
  const std::vector<size_t> chosen = AreaSelection(entries, CategoryKey(request.category), request.pageKey);
  // The upper bound below is inclusive, and with nothing chosen size() - 1 would wrap round to a
  // huge index.
  if (chosen.empty()) return out;
  static std::mt19937 random{std::random_device{}()};
  out.html = EntryBody(entries, chosen[std::uniform_int_distribution<size_t>(0, chosen.size() - 1)(random)]);
  Finish(out, request, true);
  return out;
}

std::string GetLinkedEntryName(const std::string& fileText, const std::string& category, const std::string& pageKey,
                               const std::string& language) {
  const RandomizerEntries entries = ReadRandomizerEntries(fileText);
  std::string key = CategoryKey(category);
  // A category no entry is linked to gives way to the page's language, so "Jobs" with language
  // "EN" looks for "en". The first match in file order wins; a file without entries gives an empty
  // name.
  if (!AnyLinkIs(entries.links, key)) key = LowerAscii(language);
  for (size_t n = 0; n < entries.links.size() && n < entries.names.size(); ++n)
    if (entries.links[n] == key || (!pageKey.empty() && Contains(entries.links[n], pageKey))) return entries.names[n];
  return entries.names.empty() ? std::string() : entries.names.front();
}

void CollectRandomizerOptions(const std::string& params, const std::string& html, const std::string& category,
                              RandomizerPageNeeds& needs) {
  needs.flash = needs.flash || ParseBoolExpr(MarkerParam(params, "flash_on", "false"));
  needs.tooltips = needs.tooltips || ParseBoolExpr(MarkerParam(params, "overlib_on", "false")) || Contains(html, "::");
  if (needs.tooltips) {
    std::string links = MarkerParam(params, "catlinks");
    if (links.empty()) links = "|";
    const std::string classes = MarkerParam(params, "catttclasses");
    for (int n = 1; n <= CountChar('|', links) + 1; ++n) {
      const std::string link = UrlDecode(GetFieldBy(links, n, '|'));
      const std::string cls = GetFieldBy(classes, n, '|');
      // Links in the settings keep their original spelling, hence the comparison with the plain
      // category and not with CategoryKey's form.
      if ((link.empty() || link == category) && !cls.empty()) needs.tooltipClasses += cls;
    }
  }
  needs.framedTables = needs.framedTables || ParseBoolExpr(MarkerParam(params, "framedtable_on", "false"));
}

// AreaStyleWidth can read the number back from this text: "300px" without a height gives
// "width:300px;overflow: auto;", hence 300.
std::string BuildAreaBoxStyle(const std::string& width, const std::string& height) {
  std::string style;
  if (!width.empty()) style += "width:" + width + ";";
  if (!height.empty()) style += "height:" + height + ";";
  return style.empty() ? style : style + "overflow: auto;";
}

}  // namespace vlm
