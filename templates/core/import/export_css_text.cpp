/*
 * Finds and edits rules in style sheet text by plain string search, without parsing the CSS. A
 * rule runs from its selector, matched without regard to ASCII case, to the next closing brace,
 * and the first match counts. RemoveRule and RemoveChunk build on the functions that return such
 * pieces, and SidebarWidthOf reads its lengths from them. Exact selector patterns work best on
 * text that CompactExportedCss has already put into its tight form.
 */
#include "templates/core/import/export_css_text.h"

#include "foundation/core/css/css_units.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/numbers/numbers.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {

// With the prefix "my-", "ul.art-vmenu" becomes "ul.my-vmenu"; every "art-" in the pattern is
// replaced.
std::string Prefixed(std::string_view pattern, std::string_view prefix) {
  return prefix == "art-" ? std::string(pattern) : ReplaceAll(pattern, "art-", prefix);
}

// The result starts right after the selector text. Given ".art-sheet" without a brace, it
// therefore begins with "{" or the rest of a longer selector. A rule that is never closed runs to
// the end of the sheet.
std::string RuleDeclarations(std::string_view css, std::string_view selector) {
  const size_t start = FindAsciiNoCase(css, selector);
  if (start == std::string_view::npos) return {};
  const size_t from = start + selector.size();
  const size_t end = css.find('}', from);
  return std::string(css.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
}

std::string RuleChunk(std::string_view css, std::string_view selector) {
  const size_t start = FindAsciiNoCase(css, selector);
  if (start == std::string_view::npos) return {};
  const size_t end = css.find('}', start + selector.size());
  return std::string(css.substr(start, end == std::string_view::npos ? std::string_view::npos : end + 1 - start));
}

// Anything in front of the matched selector stays, so a group has to be named from its first
// selector.
void RemoveRule(std::string& css, std::string_view selector) {
  const std::string chunk = RuleChunk(css, selector);
  if (!chunk.empty()) TakeOutFirstNoCase(css, chunk);
}

// Both markers are part of the result. Unlike RuleChunk it returns nothing when the end is
// missing, so RemoveChunk then leaves the text whole.
std::string ChunkBetween(std::string_view text, std::string_view start, std::string_view end) {
  const size_t from = FindAsciiNoCase(text, start);
  if (from == std::string_view::npos) return {};
  const size_t to = FindAsciiNoCase(text, end, from + start.size());
  if (to == std::string_view::npos) return {};
  return std::string(text.substr(from, to + end.size() - from));
}

void RemoveChunk(std::string& text, std::string_view start, std::string_view end) {
  const std::string chunk = ChunkBetween(text, start, end);
  if (!chunk.empty()) text.erase(text.find(chunk), chunk.size());
}

void RemoveDeclaration(std::string& rule, std::string_view property) {
  for (size_t at = FindAsciiNoCase(rule, property); at != std::string::npos;
       at = FindAsciiNoCase(rule, property, at + 1)) {
    const char before = at == 0 ? ';' : rule[at - 1];
    // Only a match at the start of a declaration counts: "color:" must not hit
    // "background-color:", where a hyphen comes before it.
    if (before != '{' && before != ';' && before != ' ' && before != '\t' && before != '\n' && before != '\r') continue;
    const size_t end = rule.find(';', at);
    if (end == std::string::npos) return;
    rule.erase(at, end + 1 - at);
    return;
  }
}

int SidebarWidthOf(SheetLengths& lengths, std::string_view sidebarSelector, std::string_view sheetSelector) {
  const std::string width = Trim(ExtractBetween(RuleDeclarations(lengths.css(), sidebarSelector), "width:", ";"));
  // A fixed width is returned as read; the lower limit at the end applies to percentages only.
  if (!Contains(width, "%")) return lengths.Read("width:", width, 0);
  const int percent = lengths.Read("width:", StripCssUnits(width), 0, {.min = 0, .max = 100});
  const std::string& css = lengths.css();
  const std::string sheet = RuleDeclarations(css, sheetSelector);
  // "min-width:" contains "width:" and would otherwise be taken for the width.
  std::string sheetWidth = ExtractBetween(ReplaceAllNoCase(sheet, "min-width", ""), "width:", ";");
  if (sheetWidth.empty()) {
    std::string rest(css);
    // Takes the rule just tried out of a copy, so the next search reaches a later rule for the
    // sheet box.
    TakeOutFirstNoCase(rest, std::string(sheetSelector) + sheet + "}");
    sheetWidth = ExtractBetween(RuleDeclarations(rest, std::string(sheetSelector) + "{"), "width:", ";");
  }
  // 25 percent of 970 is 242.5 and rounds to the even 242. A result below 50, such as 10 percent
  // of 400, becomes 150.
  const int result = static_cast<int>(RoundHalfEvenToInt(percent * lengths.Read("width:", sheetWidth, 0) / 100.0));
  return result < 50 ? 150 : result;
}

std::string CompactExportedCss(std::string_view css) {
  std::string text;
  for (const std::string& line : SplitTextLines(css)) {
    const std::string trimmed = Trim(line);
    if (!trimmed.empty()) text += trimmed + "\r\n";
  }
  // Each step works on the result of the one before. " {" with its line break goes ahead of the
  // plain "{" step, which would leave the blank before the brace. Three lines ".a {", "color:
  // #FFF;" and "}" end as ".a{color:#FFF;}".
  static constexpr std::string_view kSteps[][2] = {{"FONT-SIZE", "font-size"},
                                                   {"FONT-FAMILY", "font-family"},
                                                   {"COLOR:", "color:"},
                                                   {": #", ":#"},
                                                   {" {\r\n", "{"},
                                                   {"{\r\n", "{"},
                                                   {";\r\n", ";"},
                                                   {",\r\n", ","},
                                                   {" { ", "{"},
                                                   {",\r\n.", ",."},
                                                   {" { ", "{"},
                                                   {"; }", ";}"},
                                                   {"{ ", "{"},
                                                   {"\r\n{", "{"},
                                                   {"\r\n}", "}"},
                                                   {"\r\n;}", ";}"},
                                                   {"\r\n\r\n", "\r\n"}};
  for (const auto& step : kSteps) text = JoinTextLines(SplitTextLines(ReplaceAll(text, step[0], step[1])));
  return text;
}

void CompactExportedCssFile(const std::string& fileName) {
  if (!IsFile(fileName)) return;
  SaveTextFile(fileName, CompactExportedCss(LoadTextFile(fileName)));
}

}  // namespace vlm
