/*
 * Fits a preset's text to one box in three independent steps: colours taken from the page,
 * scrolling for certain preset names, and one column block per column of the box. Each step takes
 * text and returns text, so the caller decides which to use.
 */
#include "properties/core/blocks/div_presets.h"

#include <array>

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "properties/core/blocks/div_block_params.h"

namespace vlm::props {
namespace {

// A page so near white that lightening by 32 reaches white has no room above it, so all three
// shades go darker; near black they all go lighter. In between, one is lighter and two are darker.
// No colour counts as white.
std::array<TColor, 3> AutoShades(TColor page) {
  if (page == clBlack) return {0x000000, 0x242424, 0x454545};
  if (page == clWhite || page == clNone) return {clWhite, 0xF5F5F5, 0xE2E2E2};
  if (LightenColor(page, 32) == clWhite) return {DarkenColor(page, 16), DarkenColor(page, 32), DarkenColor(page, 64)};
  if (DarkenColor(page, 32) == clBlack) return {LightenColor(page, 16), LightenColor(page, 32), LightenColor(page, 64)};
  return {LightenColor(page, 16), DarkenColor(page, 16), DarkenColor(page, 32)};
}

// The ">" in the marker keeps column 1 from matching "<c_10>".
std::string ColumnBlock(std::string_view text, int column) {
  return ExtractBetweenWithMarkers(text, "<c_" + std::to_string(column) + ">", "<end>", true);
}

// A block of column `from` as column `to`: its marker and every prefix.
std::string Renumbered(const std::string& block, int from, int to) {
  // The closing ">" and "_" delimit the number: going from 1 to 3 turns "&s1_div_width" into
  // "&s3_div_width" and leaves "&s10_" alone.
  const std::string was = std::to_string(from), now = std::to_string(to);
  std::string out = ReplaceAll(block, "<c_" + was + ">", "<c_" + now + ">");
  return ReplaceAll(out, "&s" + was + "_", "&s" + now + "_");
}

}  // namespace

std::string ResolveAutoColors(TColor editorColour, std::string text) {
  if (text.find("#auto") == std::string::npos) return text;
  const std::array<TColor, 3> shades = AutoShades(editorColour);
  // Markers count from 1 and shades from 0, so "#auto3" takes shades[2], E2E2E2 on a white page.
  for (int i = 0; i < 3; ++i)
    text = ReplaceAll(text, "#auto" + std::to_string(i + 1), ColorToHtml(shades[static_cast<size_t>(i)]));
  return text;
}

std::string PresetWithScrollingColumns(std::string_view presetName, std::string text) {
  const std::string name = Trim(presetName);
  // The whole name must match, apart from letter case and outer blanks: "2COL" counts, "2col4"
  // does not.
  for (const char* scrolling : {"2col", "2col2", "2colDarkLight", "2colGrayBlue", "2col3"})
    if (SameTextAscii(name, scrolling)) return ReplaceAll(text, "overflowx=visible", "overflowx=auto");
  return text;
}

std::vector<std::string> PresetColumnBlocks(std::string_view preset, const std::vector<std::string>& current,
                                            bool presetWidths) {
  std::vector<std::string> blocks;
  std::string last;
  int lastColumn = 0;
  for (size_t c = 0; c < current.size(); ++c) {
    const int column = static_cast<int>(c) + 1;
    std::string block = ColumnBlock(preset, column);
    if (!block.empty()) {
      // Kept with its original number, because later copies are renumbered from that one. A preset
      // with blocks 1 and 2 gives a box of four columns 1, 2, 2 and 2; a column before the
      // preset's first block keeps its current one.
      last = block;
      lastColumn = column;
    } else if (!last.empty()) {
      block = Renumbered(last, lastColumn, column);
    } else {
      block = current[c];
    }
    // Done after the renumbering, so that the key carries the column's own number in both blocks.
    if (!presetWidths) {
      const std::string key = "s" + std::to_string(column) + "_div_width";
      block = SetDivColumnValue(block, key, DivColumnValue(current[c], key));
    }
    blocks.push_back(block);
  }
  return blocks;
}

}  // namespace vlm::props
