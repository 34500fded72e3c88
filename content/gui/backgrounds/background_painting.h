// Background pictures blitted with QPainter where the tile geometry of
// content/core/backgrounds puts them: CSS placement in a rectangle, the page
// editor's background and paragraph pictures.
#pragma once
#include <QImage>
#include <QPainter>
#include <QRect>
#include <string>
#include <string_view>
#include <vector>

#include "content/core/backgrounds/background_tiles.h"
#include "content/core/backgrounds/editor_background.h"
#include "document/core/graphic.h"

namespace vlm {

// The picture of a document graphic; a null image when it cannot be read.
QImage BackgroundImage(const richdoc::Graphic& graphic);
// Width and height of picture bytes, for ShowPageBackgroundInEditor.
bool ProbeBackgroundPicture(const std::string& bytes, const std::string& format, int& width, int& height);

void PaintBackgroundTiles(QPainter& painter, const QImage& picture, const std::vector<BackgroundTile>& tiles);

// The picture placed in Rect as CSS places a background with that repeat kind
// and position code; the shifted form leaves clipping to the caller.
void DrawBackgroundPicture(QPainter& painter, int repeat, int position, const QRect& rect, const QImage& picture,
                           int scrollX, int scrollY);
void DrawBackgroundPictureShifted(QPainter& painter, int repeat, int position, const QRect& rect, const QImage& picture,
                                  int scrollX, int scrollY, int shiftX);

// The page editor's background over an area of Size, from what
// ShowPageBackgroundInEditor set and the program-wide background state.
void PaintEditorBackground(QPainter& painter, const EditorBackground& background, const QSize& size, int scrollY);

// A paragraph's picture tiled in Rect by the background shorthand of its CSS.
void TileBackgroundPicture(QPainter& painter, std::string_view css, const QRect& rect, const QImage& picture);

}  // namespace vlm
