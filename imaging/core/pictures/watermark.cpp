/*
 * Turns text into a picture by measuring it, drawing it in black on a plain bitmap and handing
 * that bitmap to MaskToPngAlpha together with the colour.
 */
#include "imaging/core/pictures/watermark.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

#include "imaging/core/canvas/font_system.h"
#include "imaging/core/pictures/png_alpha.h"

namespace vlm {

Picture MakeWatermarkPng(const QFont& font, TColor color, const std::string& text, int angle) {
  EnsureFontSystem();
  const QString shown = QString::fromStdString(text.empty() ? std::string("Watermark") : text);
  QImage measureOn(1, 1, QImage::Format_RGB32);
  SetScreenResolution(measureOn);
  const QRect measured =
      QFontMetrics(font, &measureOn).boundingRect(QRect(0, 0, 1600, 1600), Qt::AlignCenter | Qt::TextSingleLine, shown);
  // Text measured at 200 × 20 gives 280 × 72 at angle 0 and 280 × 40 at angle 45.
  const int width = static_cast<int>(std::lrint(measured.width() * 1.4));
  const int height =
      angle == 0 || angle == 180 ? static_cast<int>(std::lrint(measured.height() * 3.6)) : measured.height() * 2;
  Picture png = NewPng(width, height, 0, clNone);
  Picture letters = NewBitmap(width, height);
  if (png.isEmpty()) return png;
  // Must match the resolution used for measuring, or a font sized in points would be drawn larger
  // or smaller than measured.
  SetScreenResolution(letters.image);
  {
    QPainter painter(&letters.image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, width, height), Qt::AlignCenter | Qt::TextSingleLine, shown);
  }
  MaskToPngAlpha(png, letters, color);
  return png;
}

}  // namespace vlm
