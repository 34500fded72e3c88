/*
 * Hands a folder to Qt's trash function and returns whether the move succeeded.
 */
#include "site/gui/desktop_trash.h"

#include <QFile>
#include <QString>

#include "foundation/core/files/paths/paths.h"

namespace vlm {

bool DesktopTrash::MoveToTrash(const std::string& folder) {
  return QFile::moveToTrash(QString::fromStdString(ExcludeTrailingSlash(folder)));
}

}  // namespace vlm
