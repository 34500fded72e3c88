// The project dialogs as the program's ports: the start dialog and the
// New Project command (the quick dialog, then the new project made and opened).
#pragma once
#include <memory>

#include "site/core/ports/project_ports.h"

class QWidget;

namespace vlm {

class QuickNewProjectCommand : public NewProjectPort {
 public:
  explicit QuickNewProjectCommand(QWidget* parent) : parent_(parent) {}
  bool RunNewProject() override;

 private:
  QWidget* parent_;
};

// Runs "Manage Projects" modally.
void RunManageProjects(QWidget* parent);

// Installed for as long as the returned object lives.
class ProjectDialogPorts {
 public:
  virtual ~ProjectDialogPorts() = default;
};
std::unique_ptr<ProjectDialogPorts> InstallProjectDialogs(QWidget* parent);

}  // namespace vlm
