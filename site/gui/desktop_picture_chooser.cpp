/*
 * Serves the picture chooser port by passing the start folder to the file dialog functions, with
 * DialogOwner() as owner, and converting between Qt and standard strings.
 */
#include "foundation/gui/dialogs/dialog_owner.h"
#include "site/gui/desktop_picture_chooser.h"

#include <QApplication>

#include "foundation/gui/dialogs/file_dialogs.h"

namespace vlm {

std::string DesktopPictureChooser::SelectPictureFile(const std::string& startFolder) {
  // The vlm:: prefix is needed: the plain name would find this method, not the free function.
  return vlm::SelectPictureFile(DialogOwner(), QString::fromStdString(startFolder)).toStdString();
}

std::vector<std::string> DesktopPictureChooser::SelectPictureFiles(const std::string& startFolder) {
  std::vector<std::string> files;
  for (const QString& file : vlm::SelectPictureFiles(DialogOwner(), QString::fromStdString(startFolder),
                                                     "Open [Select multiple images using CTRL,SHIFT buttons]"))
    files.push_back(file.toStdString());
  return files;
}

}  // namespace vlm
