// The wizard's "SELECTED IMAGES" view: its pictures are reordered by
// dragging them inside it, and pictures dragged in from the folder's file
// list are offered to the wizard with the row they were dropped at.
#pragma once
#include <QListWidget>
#include <QStringList>

namespace vlm {

class SelectedImagesList : public QListWidget {
  Q_OBJECT

 public:
  // Role: the item data role that holds a file list item's path.
  explicit SelectedImagesList(int role, QWidget* parent = nullptr);

 signals:
  // Row: where they were dropped (count() past the last picture).
  void filesDropped(const QStringList& paths, int row);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QStringList DraggedPaths(const QMimeData* data) const;
  // A drag of file list items is taken as a copy; false for any other.
  bool AcceptFromFileList(QDragMoveEvent* event) const;
  int role_;
};

}  // namespace vlm
