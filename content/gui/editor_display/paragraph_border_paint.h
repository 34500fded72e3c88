// A paragraph's border as the editor shows it: one, two or three lines by
// the style's border kind, each side taking width, colour and line style
// from the paragraph style's CSS where that names the side.
#pragma once
#include <QPainter>
#include <QRect>
#include <string_view>

#include "document/core/style_sheet.h"

namespace vlm {

enum class FrameSide { Top, Right, Bottom, Left };
// One side of a frame in the painter's pen, the pen's width kept inside Frame.
void DrawFrameSide(QPainter& painter, const QRect& frame, FrameSide side);

// Rect: the paragraph's own rectangle, where the innermost line lies; each
// further line lies the internal width and one pixel further out.
void DrawParagraphBorder(QPainter& painter, const richdoc::ParaStyle& style, QRect rect, std::string_view css);

}  // namespace vlm
