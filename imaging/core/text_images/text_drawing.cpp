/*
 * Turns a text image's settings into a Qt font, rectangle and flags, and measures or draws text
 * with them. DrawTextShadow and DrawTextOn both go through ScaledRect and DrawInRect, so shadow
 * and text share the same scaling and turning. Measuring works at factor 1 on a tiny device whose
 * resolution is set by the same call as the canvas's, which keeps measured and drawn sizes in
 * step.
 */
#include "imaging/core/text_images/text_drawing.h"

#include <QFontMetrics>
#include <QTransform>
#include <algorithm>

#include "foundation/core/files/writing/text_file.h"
#include "imaging/core/canvas/font_system.h"
#include "imaging/core/effects/blur_effects.h"
#include "imaging/core/text_images/draw_text_flags.h"

namespace vlm {
namespace {

QString ToQString(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A device of the screen's resolution for measuring.
const QImage& MeasuringDevice() {
  // Made once, on first use; one pixel is enough, as the metrics need just the device's
  // resolution.
  static const QImage device = [] {
    QImage image(1, 1, QImage::Format_RGB32);
    SetScreenResolution(image);
    return image;
  }();
  return device;
}

QRect ScaledRect(const TWebImageIni& s, int dx, int dy, int factor) {
  // Vertical font images give their rectangle right to left; it means the same area.
  const QRect edges(QPoint((s.rectLeft + dx) * factor, (s.rectTop + dy) * factor),
                    QPoint((s.rectRight + dx) * factor, (s.rectBottom + dy) * factor));
  const QRect area = edges.normalized();
  // A QRect built from two points includes both edges, so 10 to 30 is 21 wide; taking 1 off gives
  // the 20 meant by RECTLEFT and RECTRIGHT.
  return QRect(area.topLeft(), QSize(area.width() - 1, area.height() - 1));
}

// Draws one copy of the text in `rect`, turned about its centre by the
// settings' angle (the layout rectangle turned a quarter for angles up to 90
// or from 270, so a vertical text has the rectangle's height as its width).
void DrawInRect(QPainter& painter, const TWebImageIni& s, QRect rect, const QString& text, bool singleLine,
                bool frameText) {
  const int flags = QtTextFlags(GetDrawTextFlags(s.fontAlignment, singleLine, false));
  if (s.textAngle == 0) {
    painter.drawText(rect, flags, text);
    return;
  }
  const QPoint centre = rect.center();
  // Brings negative and large angles into 0 to 359, so -90 counts as 270 in the test below.
  const int angle = ((s.textAngle % 360) + 360) % 360;
  QRect layout = rect;
  if (angle <= 90 || angle >= 270) {
    layout = QRect(0, 0, rect.height(), rect.width());
    layout.moveCenter(centre);
  }
  if (frameText) painter.drawRect(rect);
  painter.save();
  QTransform turn;
  turn.translate(centre.x(), centre.y());
  // Qt turns clockwise for positive angles, so the minus makes TEXT_ANGLE run counterclockwise.
  // The moves before and after keep the centre in place.
  turn.rotate(-s.textAngle);
  turn.translate(-centre.x(), -centre.y());
  painter.setTransform(turn, true);
  painter.drawText(layout, flags, text);
  if (frameText) painter.drawRect(layout);
  painter.restore();
}

QPainter* BeginText(QPainter& painter, const QFont& font, QRgb colour) {
  painter.setFont(font);
  painter.setPen(QColor::fromRgba(colour));
  // Without a brush the frames drawn by DrawInRect stay outlines and do not cover the text.
  painter.setBrush(Qt::NoBrush);
  return &painter;
}

}  // namespace

QFont QtFontOf(const TWebImageIni& s, int factor) {
  EnsureFontSystem();
  QFont font(QString::fromStdString(s.font.name));
  // Size and factor count as at least 1, since Qt takes no point size of 0 or below.
  font.setPointSizeF(std::max(1, s.font.size) * std::max(1, factor));
  font.setBold(s.font.bold);
  font.setItalic(s.font.italic);
  font.setUnderline(s.font.underline);
  if (!s.antial) font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

QRect MeasureText(const TWebImageIni& s, const std::string& text, bool singleLine) {
  const QFontMetrics metrics(QtFontOf(s, 1), &MeasuringDevice());
  const int wrapWidth = std::max(1, s.rectRight - s.rectLeft);
  const int flags = Qt::AlignLeft | Qt::AlignTop | (singleLine ? Qt::TextSingleLine : Qt::TextWordWrap);
  const QRect needed = metrics.boundingRect(QRect(0, 0, singleLine ? 0 : wrapWidth, 0), flags, ToQString(text));
  return QRect(s.rectLeft, s.rectTop, needed.width(), needed.height());
}

QRect MeasureTextLines(const TWebImageIni& s, const std::string& text) {
  const QFont font = QtFontOf(s, 1);
  const QFontMetrics metrics(font, &MeasuringDevice());
  const std::vector<std::string> lines = SplitTextLines(text);
  int widest = 0, lineHeight = 0;
  for (const std::string& line : lines) {
    const QRect size = metrics.boundingRect(QRect(), Qt::TextSingleLine, ToQString(line));
    widest = std::max(widest, size.width());
    lineHeight = size.height();
  }
  const int count = static_cast<int>(lines.size());
  const int gap = std::max(0, count - 1) * (metrics.height() / 4);
  return QRect(0, 0, widest + 2 * s.rectLeft, 2 * s.rectTop + count * lineHeight + gap);
}

std::vector<std::pair<int, int>> ShadowOffsets(int extentI, int extentII, bool simple) {
  if (simple) return {{extentI, extentII}};
  std::vector<std::pair<int, int>> offsets;
  const int smaller = std::min(extentI, extentII);
  // Extents 2 and 3 give (1,1), (1,3), (2,2) and (2,3); equal extents give the diagonal alone, and
  // an extent of 0 gives no copies.
  for (int i = 1; i <= extentI; ++i)
    for (int j = 1; j <= extentII; ++j)
      if (i == j || i > smaller || j > smaller) offsets.emplace_back(i, j);
  return offsets;
}

void DrawTextShadow(Picture& canvas, const TWebImageIni& s, const std::string& text, int factor, bool singleLine,
                    bool frameText, int alpha) {
  QFont font = QtFontOf(s, factor);
  if (s.shadowItalic) font.setItalic(true);
  if (s.shadowBold) font.setBold(true);
  SetScreenResolution(canvas.image);
  {
    QPainter painter(&canvas.image);
    BeginText(painter, font, PixelOfColor(s.shadowColorI, alpha));
    for (const auto& [i, j] : ShadowOffsets(s.shadowExtentI, s.shadowExtentII, s.simpleShadow))
      DrawInRect(painter, s, ScaledRect(s, i, j, factor), ToQString(text), singleLine, frameText);
  }
  // The painter has ended with the block above before the pixels are changed. The blur is given
  // the whole canvas, so text already drawn on it would blur too.
  if (s.blur) GaussianBlur(canvas, s.blurValue);
}

void DrawTextOn(Picture& canvas, const TWebImageIni& s, const std::string& text, int factor, bool singleLine,
                bool frameText, int alpha) {
  SetScreenResolution(canvas.image);
  QPainter painter(&canvas.image);
  BeginText(painter, QtFontOf(s, factor), PixelOfColor(s.font.color, alpha));
  DrawInRect(painter, s, ScaledRect(s, 0, 0, factor), ToQString(text), singleLine, frameText);
}

}  // namespace vlm
