/*
 * Lets the user pick the kind of address for a table row from a small list that opens over the
 * grid. Event filters on the grid and its viewport open it through ShowAt, on a left click at the
 * right end of an address cell or on Enter in that column, and ShowAt remembers the row. A click
 * on an entry or Enter in the list leads to Apply, which passes the choice and the row to the
 * callback. Escape or loss of focus closes the list without a call.
 */
#include "plugins/gui/widgets/dropdown_address_chooser.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace vlm {
namespace {

constexpr int kButtonWidth = 15;  // the cell's right end that opens the chooser

// Draws the chooser's drop button at the right end of a selected address cell.
class AddressCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The cell is painted first and the arrow on top of it. QRect::right() is the last pixel inside,
  // hence the + 1: in a cell from 0 to 99 the arrow covers 85 to 99.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    if (!(option.state & QStyle::State_Selected)) return;
    QStyleOption arrow;
    arrow.rect = QRect(option.rect.right() - kButtonWidth + 1, option.rect.top(), kButtonWidth, option.rect.height());
    arrow.palette = option.palette;
    arrow.state = QStyle::State_Enabled;
    QWidget* view = qobject_cast<QWidget*>(parent());
    QStyle* style = view ? view->style() : nullptr;
    if (style) style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, view);
  }
};

}  // namespace

DropDownAddressChooser::DropDownAddressChooser(QTableWidget* grid, std::function<void(int choice, int row)> chosen)
    : QListWidget(grid), grid_(grid), chosen_(std::move(chosen)) {
  setObjectName("lb_urlType");
  // The entry's position is the choice handed to the callback, so the order must agree with
  // constants such as kUrl and kInternalPage.
  addItems({"url", "internal page", "mailto", "picture", "external file"});
  hide();
  // The view does not take ownership of a delegate, so the grid is made its parent and deletes it.
  grid_->setItemDelegateForColumn(kAddressColumn, new AddressCellDelegate(grid_));
  // Mouse events arrive at the viewport and key events at the grid itself, so both are watched.
  grid_->viewport()->installEventFilter(this);
  grid_->installEventFilter(this);
  connect(this, &QListWidget::itemClicked, this, [this] { Apply(); });
}

void DropDownAddressChooser::SetInternalPageAvailable(bool available) {
  internalPage_ = available;
  // The entry is relabelled and not removed, which keeps the positions of the entries after it.
  item(kInternalPage)->setText(available ? "internal page" : "[internal page] - not available");
}

void DropDownAddressChooser::ShowAt(int row) {
  const QModelIndex index = grid_->model()->index(row, kAddressColumn);
  if (!index.isValid()) return;
  row_ = row;
  const QRect cell = grid_->visualRect(index);
  // visualRect counts from the viewport, but the list is a child of the grid, so the position is
  // converted.
  const QPoint topLeft = grid_->viewport()->mapTo(grid_, cell.topLeft());
  const int height = sizeHintForRow(0) * count() + 2 * frameWidth();
  // In a viewport 300 high, a cell whose top is below 186 opens the list above itself.
  const bool nearBottom = cell.top() > grid_->viewport()->height() - 114;
  setGeometry(topLeft.x(), nearBottom ? topLeft.y() - 116 : topLeft.y() + 19, cell.width(), height);
  setCurrentRow(kUrl);
  show();
  raise();
  setFocus();
}

void DropDownAddressChooser::Apply() {
  const int choice = currentRow();
  const int row = row_;
  hide();
  grid_->setFocus();
  // An unavailable internal page closes the list like any other entry, but reports nothing.
  if (choice < 0 || row < 0 || (choice == kInternalPage && !internalPage_)) return;
  chosen_(choice, row);
}

bool DropDownAddressChooser::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_->viewport() && event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QModelIndex index = grid_->indexAt(mouse->position().toPoint());
    // Outside the cells the index is invalid and its column is -1, so the test fails and the click
    // passes on.
    if (mouse->button() == Qt::LeftButton && index.column() == kAddressColumn &&
        mouse->position().x() >= grid_->visualRect(index).right() - kButtonWidth) {
      ShowAt(index.row());
      return true;
    }
  }
  // Keys typed into an open cell editor go to the editor, not to the grid.
  if (watched == grid_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && grid_->currentColumn() == kAddressColumn) {
      ShowAt(grid_->currentRow());
      return true;
    }
  }
  return QListWidget::eventFilter(watched, event);
}

void DropDownAddressChooser::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    Apply();
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    hide();
    grid_->setFocus();
    return;
  }
  QListWidget::keyPressEvent(event);
}

// Clicking elsewhere closes the list without a choice.
void DropDownAddressChooser::focusOutEvent(QFocusEvent* event) {
  QListWidget::focusOutEvent(event);
  hide();
}

}  // namespace vlm
