// Drawing a generated background: a pattern tile, resized and repeated,
// drawn at the top left of a fill of one colour or a gradient; or, for
// quotes, the tile recoloured without a fill.
#pragma once
#include <QSize>

#include "imaging/core/backgrounds/background_layout.h"
#include "imaging/core/pictures/picture.h"

namespace vlm {

// Backgrounds of this many pixels or more are refused.
inline constexpr long long kMaxBackgroundPixels = 2000000;
bool BackgroundSizeAllowed(int width, int height);

// The background size a tile asks for: its width times the amount when it
// repeats sideways, its height times the amount when it repeats downwards.
QSize SizeFromTile(int tileWidth, int tileHeight, int repeat, int amount);

// The tile of a pattern picture (an empty one: a fully transparent tile,
// 256 pixels where the size is 0). A tile size of 0 takes the pattern's own
// size into tileWidth and tileHeight, any other resamples the pattern to it.
// Then the copies the layout asks for are put side by side and under each
// other.
Picture MakeBackgroundTile(const Picture& pattern, int& tileWidth, int& tileHeight, int repeat, int amount);

struct BackgroundDrawing {
  Picture picture;  // the background as the preview shows it
  Picture quote;    // quotes only: the tile in the overlay colour
};
// The background of the layout's size (the tile's where a size is 0 or
// less): for patterns filled with the overlay colour or the gradient
// (through the end colour only when it is one), transparent where the fill
// is "none"; the tile, at the opacity, on top at the top left.
BackgroundDrawing DrawBackground(const Picture& tile, const BackgroundLayout& layout, bool quotes, int opacity);

// The picture to save: below 100 percent opacity the whole background
// fades once more.
Picture FinishBackground(Picture drawing, int opacity);

}  // namespace vlm
