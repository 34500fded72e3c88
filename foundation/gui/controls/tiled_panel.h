// A panel whose area is tiled with a background picture from its top-left
// corner: its own picture, else the one of a shared TBitmapHolder, else the
// panel's colour.
#pragma once
#include <QPixmap>
#include <QPointer>

#include "foundation/gui/controls/bitmap_holder.h"
#include "foundation/gui/controls/panel.h"

namespace vlm {

class TPaneles : public TPanel {
  Q_OBJECT

 public:
  using TPanel::TPanel;

  const QPixmap& Bitmap() const { return bitmap_; }
  // An own picture stops listening to the holder; an empty one listens again.
  void SetBitmap(const QPixmap& bitmap);
  void SetBitmapHolder(TBitmapHolder* holder);

 protected:
  void PaintBackground(QPainter& painter) override;

 private:
  void Listen(bool on);

  QPixmap bitmap_;
  QPointer<TBitmapHolder> holder_;
  QMetaObject::Connection link_;
};

}  // namespace vlm
