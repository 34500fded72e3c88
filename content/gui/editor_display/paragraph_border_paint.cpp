/*
 * Draws a paragraph's border line by line from the inside out, on a rectangle that grows after
 * each line. For each shown side a pen is built from the paragraph style, then overridden by the
 * CSS, and DrawFrameSide places it.
 */
#include "content/gui/editor_display/paragraph_border_paint.h"

#include <QLineF>
#include <QPen>

#include "content/gui/editor_display/item_paint.h"
#include "foundation/core/colours/qt_color.h"

namespace vlm {
namespace {

// These are compared directly with the number in ParaStyle::borderStyle, so their order matters.
enum BorderKind { kNone = 0, kSingle, kDouble, kTriple, kThickInside, kThickOutside };

// A kind outside the list counts as one line.
int LineCount(int kind) {
  if (kind == kTriple) return 3;
  return kind == kDouble || kind == kThickInside || kind == kThickOutside ? 2 : 1;
}

}  // namespace

// The line moves inwards by half the pen width, so the whole stroke stays in the frame: with top
// 10 and a pen of 4 it runs at 12 and covers 10 to 14.
void DrawFrameSide(QPainter& painter, const QRect& frame, FrameSide side) {
  const QRectF f(frame);
  const double in = painter.pen().widthF() / 2.0;
  switch (side) {
    case FrameSide::Top: painter.drawLine(QLineF(f.left(), f.top() + in, f.right(), f.top() + in)); break;
    case FrameSide::Right: painter.drawLine(QLineF(f.right() - in, f.top(), f.right() - in, f.bottom())); break;
    case FrameSide::Bottom: painter.drawLine(QLineF(f.left(), f.bottom() - in, f.right(), f.bottom() - in)); break;
    case FrameSide::Left: painter.drawLine(QLineF(f.left() + in, f.top(), f.left() + in, f.bottom())); break;
  }
}

void DrawParagraphBorder(QPainter& painter, const richdoc::ParaStyle& style, QRect rect, std::string_view css) {
  if (style.borderStyle == kNone || style.borderWidth <= 0) return;
  const int width = style.borderWidth;
  const int lines = LineCount(style.borderStyle);
  painter.save();
  painter.setBrush(Qt::NoBrush);
  for (int line = 0; line < lines; ++line) {
    const bool thick =
        (style.borderStyle == kThickInside && line == 0) || (style.borderStyle == kThickOutside && line == lines - 1);
    struct Side {
      bool shown;
      const char* css;
      FrameSide side;
    };
    const Side sides[] = {{style.borderTop, "border-top:", FrameSide::Top},
                          {style.borderRight, "border-right:", FrameSide::Right},
                          {style.borderBottom, "border-bottom:", FrameSide::Bottom},
                          {style.borderLeft, "border-left:", FrameSide::Left}};
    for (const Side& side : sides) {
      if (!side.shown) continue;
      // A new pen for each side keeps one side's CSS from reaching the next.
      QPen pen(ToQColor(style.borderColor), thick ? 2 * width : width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
      // A width in the CSS also replaces the doubled one. Width 0 must be skipped, since Qt draws
      // such a pen as a one-pixel line.
      if (ApplyBorderSideCss(side.css, css, pen) && pen.width() == 0) continue;
      painter.setPen(pen);
      DrawFrameSide(painter, rect, side.side);
    }
    // An internal width of 2 moves each edge out by 3; a negative one counts as 0.
    const int grow = std::max(0, style.borderInternalWidth) + 1;
    rect.adjust(-grow, -grow, grow, grow);
    if (width == 1 && style.borderStyle == kThickOutside) rect.adjust(0, 0, 1, 1);
    if (width == 1 && style.borderStyle == kThickInside) rect.adjust(-1, -1, 0, 0);
  }
  painter.restore();
}

}  // namespace vlm
