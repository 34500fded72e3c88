/*
 * Reads the list of heading patterns and their settings, fills template colours into pattern texts
 * and writes the rows of links that choose a pattern. The text from ReadHeadingPatternsText is
 * passed by the caller to ReadPatternRows for the names and to PatternBlock for one pattern's
 * settings. Nothing is cached, so each read loads the file again.
 */
#include "properties/core/blocks/heading_patterns.h"

#include "foundation/core/colours/colours.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm::props {

std::string HeadingPatternsFolder() { return ProgramFolder() + "patterns/headings/"; }

std::string ReadHeadingPatternsText() {
  bool failed = false;
  std::string text = TryLoadTextFile(HeadingPatternsFolder() + "patterns.ini", failed);
  return failed ? std::string() : text;
}

HeadingPatternRows ReadPatternRows(std::string_view patternsText) {
  HeadingPatternRows rows;
  const std::string list = GetTextSectionCS(patternsText, "patterns", true);
  // Names go to the first row until an empty line moves the pointer to the second, where it stays:
  // "a", "", "b", "", "c" gives a, then b and c.
  std::vector<std::string>* row = &rows.first;
  size_t start = 0;
  while (start <= list.size() && !list.empty()) {
    const size_t end = list.find('\n', start);
    std::string line = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Removed before the empty test; otherwise a blank line ending in "\r\n" would count as a name
    // and the rows would never split.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty())
      row = &rows.second;
    else
      row->push_back(line);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return rows;
}

std::string FirstPattern(const HeadingPatternRows& rows) {
  // A list that starts with an empty line has all its names in the second row.
  if (!rows.first.empty()) return rows.first.front();
  return rows.second.empty() ? std::string() : rows.second.front();
}

std::string PatternBlock(std::string_view patternsText, std::string_view name, std::string_view part) {
  // "wood.png" with the part "_header" looks up "wood_header".
  return GetTextSectionCS(patternsText, RemoveFileExt(std::string(name)) + std::string(part), true);
}

bool IsCss3Pattern(std::string_view block) { return block.find("css3=true") != std::string_view::npos; }

std::string FillPatternColours(std::string text, std::string_view colour) {
  if (text.find('%') == std::string::npos) return text;
  // The "#" is taken off here and put back on each result, so both spellings of the colour give
  // the same text.
  const std::string hex = WithoutHash(colour);
  const TColor base = HtmlToColor(hex);
  const auto shade = [base](TColor colour) { return "#" + ColorToHtml(colour); };
  // The closing "%" keeps "%color_light%" from matching inside "%color_lighter%". The background
  // placeholder is white whatever the colour.
  text = ReplaceAll(text, "%color_lighter%", shade(LightenColor(base, 8)));
  text = ReplaceAll(text, "%color_darker%", shade(DarkenColor(base, 8)));
  text = ReplaceAll(text, "%color_light%", shade(LightenColor(base, 64)));
  text = ReplaceAll(text, "%color_dark%", shade(DarkenColor(base, 64)));
  text = ReplaceAll(text, "%color%", "#" + hex);
  return ReplaceAll(text, "%bg_color%", "#ffffff");
}

std::string WithoutHash(std::string_view colour) {
  // Removes every leading "#", so "##ff8800" gives "ff8800" and "#" alone gives "".
  const size_t start = colour.find_first_not_of('#');
  return start == std::string_view::npos ? std::string() : std::string(colour.substr(start));
}

// The whole-number division comes first, so the result moves in steps of 21 for every 5 of
// opacity: 100 gives 7, 97 still 7, 95 gives 28 and 0 gives 427.
int PatternArrowOpacity(int opacity) { return (100 - opacity) / 5 * 21 + 7; }

std::string PatternNavigationHtml(const std::vector<std::string>& names, std::string_view folderUrl) {
  std::string html;
  // The name is percent-encoded in both addresses but HTML-encoded in the alt text. folderUrl goes
  // in unchanged, so it must already end with its separator.
  for (const std::string& name : names)
    html += "<a href=\"selectheader=" + PercentEncode(name, "._-") + "\"><img class=\"pattern_image\" src=\"" +
            std::string(folderUrl) + PercentEncode(name, "._-") + "\" alt=\"" + HtmlEncode(name) + "\"></a>&nbsp;";
  return html;
}

}  // namespace vlm::props
