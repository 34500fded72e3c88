// A div box's parameter text: the main keys in the order they are written,
// each with its rule for when it is written and its default when read back,
// and the per-column blocks ("<c_N>" ... "<end>") that follow a single "&".
// Values are held as the text carries them, with "%20" read as a blank;
// CSS values are decoded by whoever shows them.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vlm::props {

class DivBlockParams {
 public:
  // Reads a stored tag or a preset text; the main keys come only from the
  // part before the first "<c_", so column blocks never answer for the box.
  static DivBlockParams Read(std::string_view text);

  // The main key's value, or its read-back default.
  std::string Get(const std::string& key) const;
  void Set(const std::string& key, std::string value);
  bool Has(const std::string& key) const { return values_.count(key) > 0; }

  // "&id=..&title=..&class=..&tabletag=.." as the tag attributes panel gives
  // them.
  std::string tagParams;
  // The CSS of the older keys that texts written before the CSS keys carry
  // (border, padding and margin sides), for a group whose CSS key is absent.
  std::string legacyCss;
  // Whole chunks "&after_css=...&" and "&before_css=...&", held as read.
  std::string afterChunk, beforeChunk;
  // "<c_N>...<end>" per column, from column 1.
  std::vector<std::string> columns;

  struct BuildOptions {
    bool forTable = true;       // the width as "auto" only; no height key
    bool withColCount = false;  // presets carry the number of columns
    bool bubbleShown = false;   // the speech bubble's arrow is written
  };
  // "type=div", the main keys, "&" and, for more than one column, the column
  // blocks.
  std::string Build(const BuildOptions& options) const;

 private:
  std::map<std::string, std::string> values_;
};

// The tag for a parameter text: "%" + text + "&" as item tags store it.
std::string DivBlockTag(const std::string& params);

// A column's block: its prefixed width (and height) only, for a column that
// has none yet.
std::string DefaultDivColumnBlock(int column, int bestWidth, int bestHeight);
// The value of a key in a column block ("s<N>_" prefixed keys are looked up
// by their whole name); "%20" read as a blank.
std::string DivColumnValue(std::string_view block, std::string_view key);
// The block with the first "&key=value" chunk replaced, or the chunk added
// before "&<end>".
std::string SetDivColumnValue(std::string_view block, std::string_view key, std::string_view value);

// The CSS of a column block's older prefixed keys (background, border and
// padding before the CSS keys), for a panel whose CSS key is absent.
std::string DivColumnLegacyCss(std::string_view block, int column);

// A column block without its background, border and border radius
// declarations ("Clean Columns Css").
std::string WithoutColumnLooks(std::string_view block);

// New column widths when the box's width becomes `width`: the difference is
// shared over the columns, narrow ones kept, the last taking what is left.
// Nothing when every column is already at the narrowest width.
std::optional<std::vector<int>> RedistributeColumnWidths(const std::vector<int>& widths, int width);

// The number in a size text with every "px" removed; `fallback` when there is
// none.
int DivPixels(std::string_view text, int fallback);

}  // namespace vlm::props
