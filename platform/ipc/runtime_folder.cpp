/*
 * Works out the runtime folder afresh on each call, with the temporary folder as fallback, and
 * tries to create it.
 */
#include "platform/ipc/runtime_folder.h"

#include <QDir>
#include <QStandardPaths>

namespace vlm::ipc {

QString RuntimeFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  QDir().mkpath(folder);
  return folder;
}

QString RuntimePath(const QString& name) { return RuntimeFolder() + "/" + name; }

}  // namespace vlm::ipc
