/*
 * Stores the shared picture before signalling, so slots reading Bitmap() get the new one.
 */
#include "foundation/gui/controls/bitmap_holder.h"

namespace vlm {

void TBitmapHolder::SetBitmap(const QPixmap& bitmap) {
  bitmap_ = bitmap;
  emit Changed(this);
}

}  // namespace vlm
