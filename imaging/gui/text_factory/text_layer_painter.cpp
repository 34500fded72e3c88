/*
 * Paints a text with its shadow on a transparent image. The shadow copies go down first and are
 * softened on their own, and the text is drawn last, so it stays sharp and on top.
 */
#include "imaging/gui/text_factory/text_layer_painter.h"

#include <QFont>
#include <QPainter>

#include "foundation/core/colours/qt_color.h"
#include "imaging/core/pictures/picture.h"
#include "imaging/core/text_factory/text_factory_rules.h"

namespace vlm {

QImage PaintTextLayer(const TextLayerLook& look, int width, int height) {
  // At least one pixel each way, because QPainter cannot draw on an empty image.
  QImage layer(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32);
  layer.fill(Qt::transparent);
  QFont font(look.fontName);
  // Multiplying before dividing keeps the precision: 18 gives 24, and 5 gives 20 / 3 = 6.
  font.setPixelSize(std::max(look.size, 1) * 4 / 3);
  font.setBold(look.bold);
  font.setItalic(look.italic);
  font.setUnderline(look.underline);
  const auto draw = [&](int offset, TColor colour) {
    // The painter ends with each call, before the layer is copied for softening and replaced.
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(ToQColor(colour));
    painter.drawText(QRect(offset, offset, layer.width() - offset, layer.height() - offset),
                     Qt::AlignLeft | Qt::AlignTop, look.text);
  };
  for (int offset : TextShadowOffsets(look.shadowWidth)) draw(offset, look.shadowColour);
  if (look.shadowWidth > 0 && look.blurred) {
    Picture soft(layer);
    SoftenDiagonally(soft);
    layer = soft.image;
  }
  draw(5, look.colour);
  return layer;
}

}  // namespace vlm
