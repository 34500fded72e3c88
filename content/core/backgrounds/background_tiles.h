// Where the copies of a background picture go: CSS-like placement in a
// rectangle, the editor's background object and paragraph backgrounds. Pure
// geometry; the GUI blits the tiles. A picture or rectangle without width or
// height gives no tiles, and nothing here divides by zero.
#pragma once
#include <string_view>
#include <vector>

namespace vlm {

struct BackgroundRect {
  int left = 0, top = 0, width = 0, height = 0;
};

// One copy of the picture: the target rectangle on the canvas and the part of
// the picture it shows, starting at (sourceX, sourceY).
struct BackgroundTile {
  int x = 0, y = 0, width = 0, height = 0;
  int sourceX = 0, sourceY = 0;
  bool operator==(const BackgroundTile&) const = default;
};

// The picture placed and repeated in Rect as CSS does for a repeat kind and a
// position code (0 to 14), moved by the container's scroll position; tiles
// are cut at the rectangle.
std::vector<BackgroundTile> BackgroundPictureTiles(int repeat, int position, BackgroundRect rect, int pictureWidth,
                                                   int pictureHeight, int scrollX, int scrollY);
// The same for a caller that clips itself: the result moves ShiftX to the
// left, and tiles are not cut at the left and top edges.
std::vector<BackgroundTile> BackgroundPictureTilesShifted(int repeat, int position, BackgroundRect rect,
                                                          int pictureWidth, int pictureHeight, int scrollX, int scrollY,
                                                          int shiftX);

// The editor's background object (page editor and cell editor backgrounds).
struct BackgroundObjectDrawing {
  bool fill = false;  // fill the area with the colour first
  std::vector<BackgroundTile> tiles;
};
// Style is the document background style; Opaque says the picture cannot be
// transparent. ContentWidth is the page area's width (0 when unknown).
// ScrollY moves the tiles of the tiled-and-scrolled style.
BackgroundObjectDrawing DrawBackgroundObject(int style, int repeat, int position, int areaWidth, int areaHeight,
                                             int pictureWidth, int pictureHeight, bool opaque, int contentWidth,
                                             int scrollY);
// The horizontal shift of the tiled styles: set for top center and top right
// with repeat or repeat-y, else 0, so a drawing depends only on picture, area
// and content width.
int BackgroundTileOffset(int position, int repeat, int areaWidth, int pictureWidth, int contentWidth);

// A paragraph's picture tiled in Rect by the background shorthand of its CSS.
std::vector<BackgroundTile> TileBackgroundPicture(std::string_view css, BackgroundRect rect, int pictureWidth,
                                                  int pictureHeight);

}  // namespace vlm
