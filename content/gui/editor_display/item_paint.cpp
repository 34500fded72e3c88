/*
 * Draws the frames around a selected object and reads one side of a CSS border into a pen. The two
 * parts share only the idea of a styled pen: the frame gets its values from the object's tag,
 * while the border reader leaves the drawing to its caller.
 */
#include "content/gui/editor_display/item_paint.h"

#include "content/core/editor_display/item_display.h"
#include "content/core/writer/writer_utils.h"
#include "foundation/core/colours/qt_color.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

Qt::PenStyle FrameStyle(int style) { return style == 3 ? Qt::DashLine : style == 4 ? Qt::DotLine : Qt::SolidLine; }

}  // namespace

void DrawSelectedObjectFrame(QPainter& painter, const QRect& box, std::string_view tag, const QColor& selection) {
  if (!selection.isValid()) return;
  painter.save();
  painter.setBrush(Qt::NoBrush);
  const SelectedFrame frame = SelectedFrameOf(tag);
  if (frame.width > 0) {
    QPen pen(ToQColor(frame.colour), frame.width, FrameStyle(frame.style), Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(pen);
    // From width div 2 left of and above the box to width right of and below it.
    const QRectF outer(box.left() - frame.width / 2, box.top() - frame.width / 2,
                       box.width() + frame.width / 2 + frame.width, box.height() + frame.width / 2 + frame.width);
    // A pen straddles its path, so the path moves in by half the width. For width 3 and a box at
    // left 10, 100 wide, outer runs from 9 to 113 and the path from 10.5 to 111.5.
    const double inset = frame.width / 2.0;
    painter.drawRect(outer.adjusted(inset, inset, -inset, -inset));
  }
  painter.setPen(QPen(selection, 1, FrameStyle(frame.style)));
  // Half a pixel inwards puts the line on the box's own edge pixels, on top of the tag's frame.
  painter.drawRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
  painter.restore();
}

// For "border-top: 2px dashed #ff0000;" the value is "2px dashed #ff0000", giving width 2, that
// colour and a dashed line. Without a '#' the pen keeps its colour.
bool ApplyBorderSideCss(std::string_view side, std::string_view css, QPen& pen) {
  const size_t at = css.find(side);
  if (at == std::string_view::npos) return false;
  std::string_view rest = css.substr(at + side.size());
  const std::string value = Trim(rest.substr(0, rest.find(';')));
  const size_t px = value.find("px");
  pen.setWidth(px == std::string::npos ? 0 : std::max(0, ParseInt(Trim(value.substr(0, px)), 0)));
  const size_t hash = value.find('#');
  if (hash != std::string::npos) pen.setColor(ToQColor(HexToColor(value.substr(hash + 1, 6))));
  // The line style is the word after the first blank, so the width has to come first in the
  // declaration.
  const size_t first = value.find(' ');
  const size_t second = first == std::string::npos ? first : value.find(' ', first + 1);
  const std::string word = first == std::string::npos ? "" : value.substr(first + 1, second - first - 1);
  pen.setStyle(word == "dashed" ? Qt::DashLine : word == "dotted" ? Qt::DotLine : Qt::SolidLine);
  return true;
}

}  // namespace vlm
