/*
 * Paints the panels' default button glyphs in code, each on a transparent 16 by 16 pixmap, and
 * stores them in one list at the indexes the panels use. The list is built on first use and shared
 * afterwards, and the lookup turns a null list or a bad index into an empty icon.
 */
#include "properties/gui/panels/panel_images.h"

#include <QPainter>
#include <QPixmap>
#include <functional>

namespace vlm::props {
namespace {

QIcon Drawn(const std::function<void(QPainter&)>& draw) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  draw(painter);
  return QIcon(pixmap);
}

QIcon Triangle(bool pointsUp) {
  return Drawn([pointsUp](QPainter& p) {
    p.setBrush(QColor(80, 80, 80));
    p.setPen(Qt::NoPen);
    // Widget y grows downwards, so the tip at y 5 above a base at y 11 points up.
    const QPolygon up({QPoint(3, 11), QPoint(13, 11), QPoint(8, 5)});
    const QPolygon down({QPoint(3, 5), QPoint(13, 5), QPoint(8, 11)});
    p.drawPolygon(pointsUp ? up : down);
  });
}

}  // namespace

const PanelImages& DefaultPanelImages() {
  // Built once, on the first call, which must come after the application object exists because
  // pixmaps need it.
  static const PanelImages images = [] {
    // The highest index is 35, hence 36 entries; those not assigned below stay empty icons.
    PanelImages list(36);
    list[kImagePickColor] = Drawn([](QPainter& p) {
      const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
      // Fills a 2 by 2 checker: i = 3 gives column 1, row 1, so its square starts at (8, 8).
      for (int i = 0; i < 4; ++i) p.fillRect(2 + (i % 2) * 6, 2 + (i / 2) * 6, 6, 6, colours[i]);
      p.setPen(Qt::darkGray);
      p.drawRect(2, 2, 12, 12);
    });
    list[kImageChooseImage] = Drawn([](QPainter& p) {
      p.setPen(Qt::darkGray);
      p.setBrush(QColor(170, 210, 255));
      p.drawRect(2, 3, 12, 10);
      p.setBrush(QColor(60, 150, 60));
      p.drawPolygon(QPolygon({QPoint(3, 12), QPoint(7, 7), QPoint(10, 10), QPoint(13, 12)}));
    });
    list[kImageRemoveImage] = Drawn([](QPainter& p) {
      p.setPen(QPen(QColor(200, 40, 40), 2));
      p.drawLine(4, 4, 12, 12);
      p.drawLine(12, 4, 4, 12);
    });
    list[kImageGenerator] = Drawn([](QPainter& p) {
      QLinearGradient ramp(2, 0, 14, 0);
      ramp.setColorAt(0, Qt::white);
      ramp.setColorAt(1, QColor(40, 90, 200));
      p.setPen(Qt::darkGray);
      p.setBrush(ramp);
      p.drawRect(2, 3, 12, 10);
    });
    list[kImagePanelOpen] = Triangle(true);
    list[kImagePanelClosed] = Triangle(false);
    return list;
  }();
  return images;
}

QIcon PanelImage(const PanelImages* images, int index) {
  if (!images || index < 0 || index >= static_cast<int>(images->size())) return QIcon();
  return (*images)[static_cast<std::size_t>(index)];
}

}  // namespace vlm::props
