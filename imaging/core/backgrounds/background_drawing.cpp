/*
 * Builds a background in stages that pass a picture along: the pattern becomes a tile of the
 * wanted size and is repeated, the tile is laid over a fill or, for quotes, over a transparent
 * picture, and the result is faded for saving. The size helpers only calculate. The drawing
 * functions do not apply the pixel limit themselves, so it is for the caller to ask before
 * drawing.
 */
#include "imaging/core/backgrounds/background_drawing.h"

#include <QPainter>

#include "imaging/core/canvas/gradients.h"
#include "imaging/core/pictures/png_alpha.h"
#include "imaging/core/pictures/png_composite.h"
#include "imaging/core/pictures/png_geometry.h"

namespace vlm {
namespace {

constexpr int kBlankTileSize = 256;

bool IsColourText(const std::string& text) { return HtmlToColor(text) != clNone; }

void Fill(Picture& picture, const BackgroundLayout& layout) {
  const PictureRect whole{0, 0, picture.width(), picture.height()};
  QPainter canvas(&picture.image);
  if (layout.gradient) {
    std::vector<TColor> colours{HtmlToColor(layout.start), HtmlToColor(layout.mid)};
    // With an end colour the gradient has two bands, start to mid and mid to end; without one,
    // start to mid covers the whole picture.
    if (IsColourText(layout.end)) colours.push_back(HtmlToColor(layout.end));
    // The layout's orientation numbers equal those of GradientDirection, 0 across and 1 down, so
    // they pass through unconverted.
    FillGradientSteps(canvas, whole, colours, layout.orientation, false);
  } else if (IsColourText(layout.overlay)) {
    FillRectColor(canvas, whole, HtmlToColor(layout.overlay));
  }
}

}  // namespace

bool BackgroundSizeAllowed(int width, int height) {
  // Widening before the multiplication matters: 50000 by 50000 is 2,500,000,000, more than an int
  // holds.
  return static_cast<long long>(width) * height < kMaxBackgroundPixels;
}

QSize SizeFromTile(int tileWidth, int tileHeight, int repeat, int amount) {
  // An amount of 1 leaves the tile size alone. A 40 by 30 tile with amount 3 gives 120 by 30
  // sideways and 120 by 90 both ways.
  const bool many = amount > 1;
  const bool sideways = many && (repeat == kRepeatHorizontal || repeat == kRepeatBoth);
  const bool downwards = many && (repeat == kRepeatVertical || repeat == kRepeatBoth);
  return {sideways ? tileWidth * amount : tileWidth, downwards ? tileHeight * amount : tileHeight};
}

// tileWidth and tileHeight come back as the size of a single tile, not of the repeated picture
// that is returned.
Picture MakeBackgroundTile(const Picture& pattern, int& tileWidth, int& tileHeight, int repeat, int amount) {
  Picture tile = pattern;
  if (tile.isEmpty()) {
    if (tileWidth == 0) tileWidth = kBlankTileSize;
    if (tileHeight == 0) tileHeight = kBlankTileSize;
    tile = NewTransparentPng(tileWidth, tileHeight);
  }
  AddAlpha(tile);
  if (tileWidth != 0 && (tile.width() != tileWidth || tile.height() != tileHeight)) {
    // Box filtering suits shrinking, interpolation growing.
    if (tileWidth < tile.width())
      ResizePng(tile, tileWidth, tileHeight);
    else
      StretchPng(tile, tileWidth, tileHeight);
  } else if (tileWidth == 0) {
    tileWidth = tile.width();
    tileHeight = tile.height();
  }
  if (repeat == kRepeatHorizontal || repeat == kRepeatBoth) TilePng(tile, true, amount);
  // This repeats the row made above, so repeating both ways with amount 3 gives nine copies.
  if (repeat == kRepeatVertical || repeat == kRepeatBoth) TilePng(tile, false, amount);
  return tile;
}

BackgroundDrawing DrawBackground(const Picture& tile, const BackgroundLayout& layout, bool quotes, int opacity) {
  const int width = layout.width >= 1 ? layout.width : tile.width();
  const int height = layout.height >= 1 ? layout.height : tile.height();
  BackgroundDrawing drawing;
  // The lower bound of 1 still gives a picture when both the layout and the tile have size 0.
  drawing.picture = NewTransparentPng(std::max(width, 1), std::max(height, 1));
  if (!quotes) Fill(drawing.picture, layout);
  Picture over = tile;
  if (opacity < 100) SetPngOpacity(over, opacity);
  if (quotes) {
    TintPngRows(over, HtmlToColor(layout.overlay), 0, -1, clBlack);
    // The quote picture keeps the tile's own size, while the preview picture has the layout's.
    drawing.quote = over;
  }
  DrawPngOverPng(drawing.picture, over);
  return drawing;
}

Picture FinishBackground(Picture drawing, int opacity) {
  // DrawBackground has already faded the tile alone; here the fill and the tile fade together.
  if (opacity < 100) SetPngOpacity(drawing, opacity);
  return drawing;
}

}  // namespace vlm
