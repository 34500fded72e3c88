// The picture wizard's folder tree keeps the current folder in sight while
// the file system fills it in.
#include <QFileSystemModel>
#include <QScrollBar>
#include <QTreeView>

#include "commands/gui/images/images_wizard_dialog.h"

namespace vlm {

void TImageFactory_fast::ShowCurrentFolder() {
  const QModelIndex current = folderTree_->currentIndex();
  if (!current.isValid()) return;
  folderTree_->scrollTo(current);
  const QRect name = folderTree_->visualRect(current);
  const int past = name.right() - folderTree_->viewport()->width();
  if (past > 0) folderTree_->horizontalScrollBar()->setValue(folderTree_->horizontalScrollBar()->value() + past);
}

void TImageFactory_fast::KeepCurrentFolderInSight() {
  // The file system answers after the dialog shows; the rows it adds above
  // the current folder would push it out of sight.
  connect(folderModel_, &QFileSystemModel::directoryLoaded, this, [this](const QString& loaded) {
    if (QString::fromStdString(folder_).startsWith(loaded)) ShowCurrentFolder();
  });
  // New rows come in at the end of their folder and are sorted into place a
  // moment later, after the folder counted as loaded: in a folder of many
  // entries the sort moves the current one away. One the user scrolled away
  // from stays where it went.
  connect(folderModel_, &QFileSystemModel::layoutAboutToBeChanged, this, [this] {
    const QModelIndex current = folderTree_->currentIndex();
    currentFolderInSight_ =
        current.isValid() && folderTree_->visualRect(current).intersects(folderTree_->viewport()->rect());
  });
  connect(folderModel_, &QFileSystemModel::layoutChanged, this, [this] {
    if (currentFolderInSight_) ShowCurrentFolder();
  });
}

}  // namespace vlm
