// One background picture shared by several tiled panels: changing it repaints
// every panel that uses it. A panel that goes away is disconnected by Qt, and
// a holder that goes away is forgotten by its panels.
#pragma once
#include <QObject>
#include <QPixmap>

namespace vlm {

class TBitmapHolder : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  const QPixmap& Bitmap() const { return bitmap_; }
  void SetBitmap(const QPixmap& bitmap);

 signals:
  void Changed(vlm::TBitmapHolder* holder);

 private:
  QPixmap bitmap_;
};

}  // namespace vlm
