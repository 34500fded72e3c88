#include "site/gui/desktop_picture_chooser.h"

#include <QApplication>

#include "foundation/gui/dialogs/file_dialogs.h"

namespace vlm {

std::string DesktopPictureChooser::SelectPictureFile(const std::string& startFolder) {
  return vlm::SelectPictureFile(QApplication::activeWindow(), QString::fromStdString(startFolder)).toStdString();
}

}  // namespace vlm
