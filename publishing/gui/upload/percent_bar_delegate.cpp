/*
 * Paints a grid cell as a percent bar, taking the number from the model's kPercentRole.
 */
#include "publishing/gui/upload/percent_bar_delegate.h"

#include <QPainter>

#include "imaging/core/canvas/canvas_shapes.h"
#include "publishing/gui/upload/upload_list_model.h"

namespace vlm {

void PercentBarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const int percent = index.data(UploadListModel::kPercentRole).toInt();
  // Leaves one pixel free above and below the bar; the white fill of the full cell covers those
  // strips.
  const QRect cell = option.rect.adjusted(0, 1, 0, -1);
  painter->save();
  painter->fillRect(option.rect, Qt::white);
  // QRect's right and bottom are inclusive, hence the added 1: a cell 20 high at y 40 gives a bar
  // from 41 to 59.
  DrawPercentBar(*painter, PictureRect{cell.left(), cell.top(), cell.right() + 1, cell.bottom() + 1}, percent, clWhite);
  painter->restore();
}

}  // namespace vlm
