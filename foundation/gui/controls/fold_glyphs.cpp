/*
 * Draws the fold buttons from a small table of looks and keeps each finished picture in a cache
 * for the life of the program. An unknown name is turned away before it reaches the cache.
 */
#include "foundation/gui/controls/fold_glyphs.h"

#include <QHash>
#include <QPainter>
#include <QPolygon>

namespace vlm {
namespace {

struct GlyphLook {
  int height;
  bool pointsDown;  // the chevron points down (unfold) or up (fold)
  bool hover;       // the highlighted twin
};

QPixmap Paint(const GlyphLook& look) {
  constexpr int kWidth = 22;
  QPixmap pixmap(kWidth, look.height);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(QColor(120, 120, 120));
  painter.setBrush(look.hover ? QColor(214, 232, 250) : QColor(240, 240, 240));
  // The face leaves one clear pixel on every side; it is drawn before antialiasing is switched on
  // so that its edges stay sharp.
  painter.drawRect(1, 1, kWidth - 3, look.height - 3);

  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(48, 48, 48), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
  // For height 12, mid is 10, half 3 and top 4, so a downward chevron runs (7, 4), (10, 7), (13,
  // 4).
  const int mid = kWidth / 2 - 1;
  const int half = look.height / 4;
  const int top = look.height / 2 - half / 2 - 1;
  const int tip = look.pointsDown ? top + half : top;
  const int base = look.pointsDown ? top : top + half;
  painter.drawPolyline(QPolygon({QPoint(mid - half, base), QPoint(mid, tip), QPoint(mid + half, base)}));
  return pixmap;
}

}  // namespace

QPixmap FoldGlyph(const QString& name) {
  static QHash<QString, QPixmap> cache;
  static const QHash<QString, GlyphLook> looks = {
      {"EXPAND_V", {12, true, false}},
      {"COLLAPS_H", {12, true, true}},
      {"COLLAPS_V", {20, false, false}},
      {"EXPAND_H", {20, false, true}},
  };
  const auto look = looks.constFind(name);
  if (look == looks.constEnd()) return {};
  auto cached = cache.find(name);
  if (cached == cache.end()) cached = cache.insert(name, Paint(*look));
  return *cached;
}

}  // namespace vlm
