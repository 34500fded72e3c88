/*
 * Lets the user pick a project folder in the system's folder dialog, which starts in the projects
 * folder.
 */
#include "shell/gui/binding/folder_start_dialog.h"

#include <QFileDialog>

#include "foundation/core/files/paths.h"

namespace vlm {

std::string FolderStartDialog::Run(const std::string& projectsFolder, const std::string&, const std::string& name,
                                   bool projectNotFound) {
  const QString caption = projectNotFound ? QString("Project \"%1\" not found: select a project folder")
                                                .arg(QString::fromStdString(name))
                                          : QString("Select a project folder");
  const QString chosen =
      QFileDialog::getExistingDirectory(parent_, caption, QString::fromStdString(projectsFolder));
  // The dialog gives an empty string on cancel; callers get "NILCLOSE" instead of a path.
  if (chosen.isEmpty()) return "NILCLOSE";
  // The result uses forward slashes and has no slash at its end.
  return ExcludeTrailingSlash(ToSlashPath(chosen.toStdString()));
}

}  // namespace vlm
