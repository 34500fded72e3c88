/*
 * Tiles the background and follows the shared holder's changes only while the panel has no picture
 * of its own.
 */
#include "foundation/gui/controls/tiled_panel.h"

#include <QPainter>

namespace vlm {

void TPaneles::Listen(bool on) {
  // Dropping the old link first keeps repeated calls from stacking repaints and a replaced holder
  // from triggering them.
  QObject::disconnect(link_);
  if (on && holder_) link_ = connect(holder_, &TBitmapHolder::Changed, this, [this] { update(); });
}

void TPaneles::SetBitmap(const QPixmap& bitmap) {
  bitmap_ = bitmap;
  Listen(bitmap_.isNull());
  update();
}

void TPaneles::SetBitmapHolder(TBitmapHolder* holder) {
  holder_ = holder;
  Listen(bitmap_.isNull());
  update();
}

void TPaneles::PaintBackground(QPainter& painter) {
  const QPixmap& tile = !bitmap_.isNull() ? bitmap_ : holder_ ? holder_->Bitmap() : bitmap_;
  if (tile.isNull())
    TPanel::PaintBackground(painter);
  else
    painter.drawTiledPixmap(rect(), tile);
}

}  // namespace vlm
