// The start dialog until the project manager provides its own: a folder
// chooser in the projects folder. Cancel closes the program ("NILCLOSE").
#pragma once
#include "site/core/ports/project_ports.h"

class QWidget;

namespace vlm {

class FolderStartDialog : public StartDialogPort {
 public:
  explicit FolderStartDialog(QWidget* parent) : parent_(parent) {}
  std::string Run(const std::string& projectsFolder, const std::string& folder, const std::string& name,
                  bool projectNotFound) override;

 private:
  QWidget* parent_;
};

}  // namespace vlm
