/*
 * Takes drags between a file list and the list of selected pictures. Both the hover and the drop
 * handlers read the dragged paths out of Qt's own item format. Drags that start in this view stay
 * with QListWidget, which reorders the items. Paths from elsewhere are not inserted here: they go
 * out through filesDropped, and the receiver adds them.
 */
#include "commands/gui/images/selected_images_list.h"

#include <QDataStream>
#include <QDropEvent>
#include <QMimeData>

namespace vlm {
namespace {

constexpr const char* kListItems = "application/x-qabstractitemmodeldatalist";

}  // namespace

SelectedImagesList::SelectedImagesList(int role, QWidget* parent) : QListWidget(parent), role_(role) {
  setDragDropMode(QAbstractItemView::DragDrop);
  setDefaultDropAction(Qt::MoveAction);
  setAcceptDrops(true);
}

// The paths of the list items a drag carries.
QStringList SelectedImagesList::DraggedPaths(const QMimeData* data) const {
  QStringList paths;
  if (!data || !data->hasFormat(kListItems)) return paths;
  QByteArray encoded = data->data(kListItems);
  QDataStream stream(&encoded, QIODevice::ReadOnly);
  // Each item is written as row, column and role map, so all three must be read to reach the next
  // item, even though only the path is used.
  while (!stream.atEnd()) {
    int row = 0, column = 0;
    QMap<int, QVariant> roles;
    stream >> row >> column >> roles;
    if (const QString path = roles.value(role_).toString(); !path.isEmpty()) paths << path;
  }
  return paths;
}

bool SelectedImagesList::AcceptFromFileList(QDragMoveEvent* event) const {
  if (event->source() == this || DraggedPaths(event->mimeData()).isEmpty()) return false;
  event->setDropAction(Qt::CopyAction);
  event->accept();
  return true;
}

void SelectedImagesList::dragEnterEvent(QDragEnterEvent* event) {
  if (!AcceptFromFileList(event)) QListWidget::dragEnterEvent(event);
}

void SelectedImagesList::dragMoveEvent(QDragMoveEvent* event) {
  if (!AcceptFromFileList(event)) QListWidget::dragMoveEvent(event);
}

void SelectedImagesList::dropEvent(QDropEvent* event) {
  if (event->source() == this) {
    // Inside the view the picture moves to where it is dropped.
    event->setDropAction(Qt::MoveAction);
    QListWidget::dropEvent(event);
    return;
  }
  const QStringList paths = DraggedPaths(event->mimeData());
  if (paths.isEmpty()) return;
  const QModelIndex at = indexAt(event->position().toPoint());
  // A copy leaves the pictures in the list they came from.
  event->setDropAction(Qt::CopyAction);
  event->accept();
  // A drop on empty space gives count(), which means after the last picture.
  emit filesDropped(paths, at.isValid() ? at.row() : count());
}

}  // namespace vlm
