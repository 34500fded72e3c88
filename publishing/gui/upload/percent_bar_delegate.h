// Draws the grid's progress column as the program's striped percent bar.
#pragma once
#include <QStyledItemDelegate>

namespace vlm {

class PercentBarDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace vlm
