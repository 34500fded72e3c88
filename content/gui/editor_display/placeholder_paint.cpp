#include "content/gui/editor_display/placeholder_paint.h"

#include "content/core/editor_display/item_display.h"
#include "content/gui/editor_display/css_button_paint.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm {

void DrawMediaPlaceholder(QPainter& painter, std::string_view params, const QRect& box) {
  painter.save();
  painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
  painter.setBrush(Qt::white);
  painter.drawRect(box);
  // This replaces the grey pen with the text colour, so the box has to be drawn before it.
  ApplyCssFontToCanvas(painter, "font: 15px Calibri;color: #000000;");
  painter.drawText(box.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                   QString::fromStdString(MediaCaption(params)));
  painter.restore();
}

void DrawFieldPlaceholder(QPainter& painter, std::string_view kind, std::string_view caption, const QRect& box) {
  const bool topic = kind == "FIELDBUTTON#TOPICITEM";
  painter.save();
  painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
  painter.setBrush(topic ? Qt::black : Qt::white);
  // Leaves 2 pixels at the left and top and 4 at the right and bottom: a box of 16 gets a mark of
  // 10.
  const QRect mark(box.left() + 2, box.top() + 2, box.width() - 6, box.height() - 6);
  if (kind == "FIELDBUTTON#CHECK") {
    painter.drawRect(mark);
  } else if (kind == "FIELDBUTTON#RADIO") {
    // A box 16 wide gives a radius of 4 on a mark of 10, which looks nearly round.
    painter.drawRoundedRect(mark, box.width() / 4.0, box.width() / 4.0);
  } else {
    // Other kinds get a captioned box; check and radio marks leave the caption out.
    painter.drawRoundedRect(box, 1, 1);
    ApplyCssFontToCanvas(painter,
                         topic ? "font: italic 11px Arial;color: #ffffff;" : "font: 10px Arial;color: #000000;");
    painter.drawText(box.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                     QString::fromStdString(UrlDecode(caption)));
  }
  painter.restore();
}

}  // namespace vlm
