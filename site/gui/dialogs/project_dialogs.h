// The project dialogs as the program's ports: the start dialog and the
// New Project command (the wizard or the quick dialog, then the new project
// made and opened).
#pragma once
#include <memory>

#include "site/core/ports/project_ports.h"

class QWidget;

namespace vlm {

// "New Project": the wizard, or with Shift held the quick dialog.
class NewProjectCommand : public NewProjectPort {
 public:
  explicit NewProjectCommand(QWidget* parent) : parent_(parent) {}
  bool RunNewProject() override;
  int FirstPageId() const override { return firstPageId_; }

 private:
  bool RunQuickDialog();
  bool RunWizard();
  QWidget* parent_;
  int firstPageId_ = 0;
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
