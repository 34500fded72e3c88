// A background generator layout: the tile, the background's size, the fill
// colours and how the tile repeats. The project keeps the last one in
// "patterns.ini" and presets keep theirs in the same text.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

enum TileRepeat : int { kRepeatNone = 0, kRepeatHorizontal = 1, kRepeatVertical = 2, kRepeatBoth = 3 };
enum GradientOrientation : int { kGradientLeft2Right = 0, kGradientTop2Bottom = 1 };

struct BackgroundLayout {
  int tileWidth = 0, tileHeight = 0;  // 0: the pattern's own size
  int width = 0, height = 0;          // the background; 0: the tile's
  std::string pattern;                // the tile's file name, "" for none
  // Colour box texts: six hex digits or "none".
  std::string overlay = "none", start = "none", mid = "none", end = "none";
  bool gradient = false;  // the gradient fills, else the overlay colour
  int orientation = kGradientLeft2Right;
  int repeat = kRepeatNone;
  int amount = 1;  // copies of the tile, 1 to 20
};

// One "key=value" line each, CRLF ended, in the order the file keeps.
std::string BackgroundLayoutText(const BackgroundLayout& layout);
// Each value is the text after the first "key=" (any letter case) up to the
// line's end; numbers that do not read give their defaults and list items
// out of range the first item.
BackgroundLayout ParseBackgroundLayout(std::string_view text);

}  // namespace vlm
