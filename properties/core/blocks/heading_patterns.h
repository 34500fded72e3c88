// The heading patterns a div box can be dressed with: pictures of the
// program's "patterns/headings/" folder, sliced to the box's width, and
// CSS3 patterns that only set the box's CSS. Both are listed, with their
// settings, in that folder's patterns.ini.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vlm::props {

// <program>patterns/headings/
std::string HeadingPatternsFolder();
// The folder's patterns.ini; "" when it is missing.
std::string ReadHeadingPatternsText();

// The "[patterns]" list in its two navigation rows: an empty line ends the
// first row.
struct HeadingPatternRows {
  std::vector<std::string> first, second;
};
HeadingPatternRows ReadPatternRows(std::string_view patternsText);
// The first name of the list; "" for an empty list.
std::string FirstPattern(const HeadingPatternRows& rows);

// The pattern's block ("[" + name without extension + part + "]"), part
// being "", "_header", "_footer", "_after" or "_before"; "" when absent.
std::string PatternBlock(std::string_view patternsText, std::string_view name, std::string_view part = {});
bool IsCss3Pattern(std::string_view block);

// The colour placeholders of a pattern text filled from the template colour
// (six hex digits, with or without "#"): "%color%", "%color_lighter%",
// "%color_darker%", "%color_light%", "%color_dark%" and "%bg_color%".
std::string FillPatternColours(std::string text, std::string_view colour);
// A colour text without its leading "#" characters.
std::string WithoutHash(std::string_view colour);

// The opacity of the preview's opacity arrows for a pattern opacity.
int PatternArrowOpacity(int opacity);

// The row of links that choose a pattern: each an anchor to
// "selectheader=" + name around the pattern's picture.
std::string PatternNavigationHtml(const std::vector<std::string>& names, std::string_view folderUrl);

}  // namespace vlm::props
