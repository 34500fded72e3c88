/*
 * Computes where the copies of a picture go so that they fill a rectangle. The general functions
 * turn a position code into a placement for each axis, find the first copy, count the copies
 * needed after scrolling and hand this grid to Tiles, which cuts each copy at the edges. The
 * editor's tiled styles and the paragraph backgrounds choose the start of the grid by rules of
 * their own but end in the same cutting step. Nothing is kept between calls, so equal arguments
 * give equal tiles.
 */
#include "content/core/backgrounds/background_tiles.h"

#include <algorithm>

#include "content/core/backgrounds/background_css.h"
#include "document/core/document.h"
#include "foundation/core/text/search/extract.h"

namespace vlm {
namespace {

enum class Place { Start, Centre, End };

// Horizontal and vertical placement of each position code.
struct Placement {
  Place horizontal, vertical;
};
// Indexed by position code, so the order must stay that of the keyword table in
// background_css.cpp: index 8, top right, is End across and Start down. Codes 12 to 14 repeat the
// placements of 0, 3 and 4.
constexpr Placement kPlacements[] = {
    {Place::Centre, Place::Centre}, {Place::Centre, Place::Start}, {Place::Centre, Place::End},
    {Place::Start, Place::Centre},  {Place::End, Place::Centre},   {Place::Start, Place::Start},
    {Place::Start, Place::Centre},  {Place::Start, Place::End},    {Place::End, Place::Start},
    {Place::Centre, Place::Start},  {Place::Centre, Place::End},   {Place::End, Place::End},
    {Place::Centre, Place::Centre}, {Place::Start, Place::Centre}, {Place::End, Place::Centre}};

Placement PlacementOf(int position) {
  // A code outside the table is placed like center instead of reading past the end.
  return position >= 0 && position < static_cast<int>(std::size(kPlacements)) ? kPlacements[position] : kPlacements[0];
}

// Offset of the first copy on one axis from the rectangle's edge: span S of
// the rectangle, size s of the picture.
int FirstCopy(Place place, bool repeated, int span, int size) {
  // A picture larger than the span gets a negative offset when centred or at the end: span 100 and
  // size 140 centred give -20, and the overhang is left to the cutting in Tiles.
  if (!repeated) return place == Place::Start ? 0 : place == Place::Centre ? (span - size) / 2 : span - size;
  // Span 100 and size 30 give 100 - 90 - 30 = -20, so copies at -20, 10, 40 and 70 end exactly at
  // 100. With span 90 the start is -30, one whole copy before the edge.
  if (place == Place::End) return (span - size * (span / size)) - size;  // the last tile ends on the far edge
  if (place == Place::Start) return 0;
  // Begins with the copy in the middle and steps back by whole copies, so the pattern stays
  // centred while the start is at or before the edge: span 100 and size 30 go 35, 5, -25.
  int first = span / 2 - size / 2;
  while (first >= 1) first -= size;
  return first;
}

// Every copy at (x0 + column × w, y0 + row × h), cut at the right and bottom
// edges, and at the left and top edges too unless the caller clips.
std::vector<BackgroundTile> Tiles(BackgroundRect rect, int w, int h, int x0, int y0, int columns, int rows,
                                  bool cutLeftTop) {
  std::vector<BackgroundTile> tiles;
  const int right = rect.left + rect.width, bottom = rect.top + rect.height;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      BackgroundTile tile{rect.left + x0 + column * w, rect.top + y0 + row * h, w, h, 0, 0};
      if (cutLeftTop && tile.x < rect.left) {
        // The hidden part must be measured before x is moved to the edge. With the edge at 0, a
        // copy at -20 of width 30 becomes x 0, width 10, sourceX 20.
        tile.sourceX = rect.left - tile.x;
        tile.width -= tile.sourceX;
        tile.x = rect.left;
      }
      if (cutLeftTop && tile.y < rect.top) {
        tile.sourceY = rect.top - tile.y;
        tile.height -= tile.sourceY;
        tile.y = rect.top;
      }
      // This runs after the left and top cuts, so a picture larger than the rectangle is trimmed
      // on both sides.
      tile.width = std::min(tile.width, right - tile.x);
      tile.height = std::min(tile.height, bottom - tile.y);
      // Copies wholly outside end with a size of zero or less and are dropped here, which is why
      // callers may count one row or column too many.
      if (tile.width > 0 && tile.height > 0) tiles.push_back(tile);
    }
  }
  return tiles;
}

// Copies from Start (at most 0) to past Span.
int CountFrom(int start, int span, int size) { return (span - start + size - 1) / size; }

std::vector<BackgroundTile> PlacedTiles(int repeat, int position, BackgroundRect rect, int w, int h, int scrollX,
                                        int scrollY, int shiftX, bool cutLeftTop) {
  // Guards the divisions by picture size in FirstCopy and CountFrom; those helpers do not check
  // for themselves.
  if (w <= 0 || h <= 0 || rect.width <= 0 || rect.height <= 0) return {};
  const Placement placement = PlacementOf(position);
  // Kind 2 repeats only across and kind 3 only down, so the other axis gets a single copy placed
  // by the position code.
  const bool acrossRepeated = repeat == 0 || repeat == 2, downRepeated = repeat == 0 || repeat == 3;
  const int x0 = FirstCopy(placement.horizontal, acrossRepeated, rect.width, w) - scrollX;
  const int y0 = FirstCopy(placement.vertical, downRepeated, rect.height, h) - scrollY;
  // Counted after the scroll, so a scrolled pattern still reaches the far edge.
  const int columns = acrossRepeated ? CountFrom(x0, rect.width, w) : 1;
  // The count is rounded up: start -20, span 100 and size 30 give (120 + 29) / 30 = 4 copies, the
  // last ending at 100.
  const int rows = downRepeated ? CountFrom(y0, rect.height, h) : 1;
  // ShiftX is taken off after counting, so it moves the pattern without changing the number of
  // copies.
  return Tiles(rect, w, h, x0 - shiftX, y0, columns, rows, cutLeftTop);
}

bool IsTiledStyle(int style) {
  return style == richdoc::kBackgroundTiled || style == richdoc::kBackgroundTiledScrolled;
}

}  // namespace

std::vector<BackgroundTile> BackgroundPictureTiles(int repeat, int position, BackgroundRect rect, int pictureWidth,
                                                   int pictureHeight, int scrollX, int scrollY) {
  return PlacedTiles(repeat, position, rect, pictureWidth, pictureHeight, scrollX, scrollY, 0, true);
}

std::vector<BackgroundTile> BackgroundPictureTilesShifted(int repeat, int position, BackgroundRect rect,
                                                          int pictureWidth, int pictureHeight, int scrollX, int scrollY,
                                                          int shiftX) {
  return PlacedTiles(repeat, position, rect, pictureWidth, pictureHeight, scrollX, scrollY, shiftX, false);
}

int BackgroundTileOffset(int position, int repeat, int areaWidth, int pictureWidth, int contentWidth) {
  const int a = areaWidth, w = pictureWidth, c = contentWidth;
  // The remainders below divide by the picture width, so zero must be caught first.
  if (w <= 0) return 0;
  // The remainder keeps the shift to about one picture width. Area 800, picture 100 and unknown
  // content width give 350 % 100 = 50, then 50 - 100 + 9 = -41; with content width 600 it is 250 %
  // 100 = 50, then 50 - 100 - 2 = -52.
  if (position == 9 && repeat == 0) return c == 0 ? ((a / 2 - w / 2) % w) - w + 9 : ((c - w) / 2 % w) - w - 2;
  if (position == 9 && repeat == 3) return c == 0 ? 18 : a / 2 - c / 2 + 19;
  if (position == 8 && repeat == 0) return c == 0 ? (a % w) - w + 17 : (c % w) - w - 4;
  if (position == 8 && repeat == 3) return -17;
  return 0;
}

BackgroundObjectDrawing DrawBackgroundObject(int style, int repeat, int position, int areaWidth, int areaHeight,
                                             int pictureWidth, int pictureHeight, bool opaque, int contentWidth,
                                             int scrollY) {
  BackgroundObjectDrawing drawing;
  const bool picture = pictureWidth > 0 && pictureHeight > 0;
  // Only an opaque picture that is stretched or tiled can hide the whole area and save the fill.
  const bool covers = (style == richdoc::kBackgroundStretched || IsTiledStyle(style)) && picture && opaque;
  // Repeat-x and repeat-y leave bare area beside their strip, so the colour is needed even under
  // an opaque picture.
  drawing.fill = !covers || (IsTiledStyle(style) && (repeat == 2 || repeat == 3));
  // Returns after fill is set, so an area without a usable picture still gets its colour.
  if (!picture || areaWidth <= 0 || areaHeight <= 0) return drawing;
  const BackgroundRect area{0, 0, areaWidth, areaHeight};
  const int w = pictureWidth, h = pictureHeight;
  if (!IsTiledStyle(style)) {
    drawing.tiles = BackgroundPictureTiles(repeat, position, area, w, h, 0, 0);
    return drawing;
  }
  const int offset = BackgroundTileOffset(position, repeat, areaWidth, w, contentWidth);
  // The scrolled style moves the pattern with the content; the fixed one stays.
  const int scroll = style == richdoc::kBackgroundTiledScrolled ? -(scrollY % h) : 0;
  if (repeat == 2) {
    const int top = position == 1 || position == 5   ? 0
                    : position == 2 || position == 7 ? areaHeight - h
                                                     : (areaHeight - h) / 2;
    drawing.tiles = Tiles(area, w, h, 0, top, CountFrom(0, areaWidth, w), 1, true);
  } else if (repeat == 3) {
    // The offset is added from the left edge or the middle but subtracted at the right edge.
    // Position 8 has offset -17, so area 800 and picture 100 start at 800 - 100 + 17 = 717, and
    // the part beyond 800 is cut.
    const int left = position == 3 || position == 5   ? offset
                     : position == 4 || position == 8 ? areaWidth - w - offset
                                                      : (areaWidth - w) / 2 + offset;
    drawing.tiles = Tiles(area, w, h, left, scroll, 1, CountFrom(scroll, areaHeight, h), true);
  } else {
    // The offset for top center can reach 8, when the remainder is one less than the width.
    // Stepping back keeps the start at or before the left edge, as CountFrom expects.
    int x0 = offset;
    while (x0 > 0) x0 -= w;
    drawing.tiles = Tiles(area, w, h, x0, scroll, CountFrom(x0, areaWidth, w), CountFrom(scroll, areaHeight, h), true);
  }
  return drawing;
}

std::vector<BackgroundTile> TileBackgroundPicture(std::string_view css, BackgroundRect rect, int pictureWidth,
                                                  int pictureHeight) {
  const int w = pictureWidth, h = pictureHeight, width = rect.width, height = rect.height;
  if (w <= 0 || h <= 0 || width <= 0 || height <= 0) return {};
  const std::string shorthand = ExtractBetweenWithMarkers(css, "background:", ";");
  // Only the shorthand reaches the readers, so a separate background-repeat or background-position
  // has no effect on a paragraph.
  const int kind = GetCssBackgroundRepeatKind(shorthand);
  const int position = GetCssBackgroundPositionCode(shorthand);
  int x0 = 0, y0 = 0, columns = 1, rows = 1;
  switch (kind) {
    case 0:
      // The extra row covers the remainder: height 100 and picture 30 give 4 rows. When the height
      // divides evenly, Tiles drops the surplus row.
      rows = height / h + 1;
      columns = width / w + 1;
      if (position == 8) {
        // Aligns the last column with the right edge: width 100 and picture 30 give 100 - 120 =
        // -20, and the four columns end at 100.
        x0 = width - (w * (width / w) + w);
      } else if (position == 9) {
        x0 = width / 2 - w / 2;
        while (x0 > 0) x0 -= w;
        // Starting far to the left can leave a gap on the right. Width 100 and picture 30 start at
        // -25, where four columns end at 95; since 15 < 25, a fifth is added.
        if (w / 2 < -x0) ++columns;
      }
      break;
    case 1: {
      const Placement p = PlacementOf(position);
      x0 = p.horizontal == Place::Start ? 0 : p.horizontal == Place::End ? width - w : (width - w) / 2;
      y0 = p.vertical == Place::Start ? 0 : p.vertical == Place::End ? height - h : (height - h) / 2;
      break;
    }
    case 2:
      columns = width / w + 1;
      if (position == 7 || position == 11) y0 = height - h;
      if (position == 6) y0 = (height - h) / 2;
      break;
    // The repeat reader returns only 0 to 3, so this branch is repeat-y.
    default:
      rows = height / h + 1;
      if (position == 8 || position == 11) x0 = width - w;
      if (position == 9) x0 = (width - w) / 2;
      break;
  }
  return Tiles(rect, w, h, x0, y0, columns, rows, true);
}

}  // namespace vlm
