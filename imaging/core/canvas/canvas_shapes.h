// Shapes drawn on a canvas (a QPainter on a picture): the striped progress
// bar of the upload and build windows and an arrow for annotations.
#pragma once
#include <QPainter>
#include <QPoint>

#include "foundation/core/colours/colours.h"
#include "imaging/core/pictures/picture.h"

namespace vlm {

// The rectangle filled with Color and outlined white; from Percent above 0 a
// light grey bar with 2-pixel stripes of Color every 9 pixels.
void DrawPercentBar(QPainter& canvas, PictureRect rect, int percent, TColor color);

// A line from FromPoint with a filled head at ToPoint, in the canvas's pen and
// brush. Nothing when the points are 17 pixels apart or less.
void DrawArrowLine(QPainter& canvas, QPoint fromPoint, QPoint toPoint, int lineWidth, int headWidth);

}  // namespace vlm
