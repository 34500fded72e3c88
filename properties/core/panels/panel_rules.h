// Rules the CSS property panels share: when a load opens or closes a panel,
// which colour texts are complete, which keys a length edit takes.
#pragma once
#include <string>
#include <string_view>

namespace vlm::props {

enum class FoldAfterLoad { kExpand, kCollapse, kKeep };

struct PanelAfterLoad {
  bool found = false;  // the load found the panel's declarations
  bool minimized = false;
  bool autoHeight = false;
};

// What a panel does at the end of a load: open when its declarations were
// found and it is collapsed; with autoHeight, close when none were found
// and it is open; else keep its height.
FoldAfterLoad FoldAfterLoading(const PanelAfterLoad& panel);

// A colour text the swatch takes while it is typed: six hex digits (after
// a leading "#") or "none" in any case (and, where a panel allows it, empty).
bool IsCompleteColourText(std::string_view text, bool emptyAllowed = false);

// The colour a record takes from a colour edit: none for an empty or "none"
// text, six typed hex digits as they stand, else the swatch's own colour
// (six hex digits, empty when the swatch has none), lower-cased.
std::string RecordColour(std::string_view text, std::string_view swatchHex);

// Keys a length edit accepts: control characters and the blank, "%", the
// digits and the letters of "em", "pt", "px".
bool IsLengthKey(char32_t key);

}  // namespace vlm::props
