/*
 * Gives each project port its own slot and a default for running without a shell. The defaults for
 * the start dialog, the new-project command and the picture chooser answer as if the user had
 * backed out, while the trash default really deletes.
 */
#include "site/core/ports/project_ports.h"

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/ports/port_slot.h"

namespace vlm {
namespace {

class ClosedStartDialog final : public StartDialogPort {
 public:
  std::string Run(const std::string&, const std::string&, const std::string&, bool) override { return "NILCLOSE"; }
};

class NoNewProject final : public NewProjectPort {
 public:
  bool RunNewProject() override { return false; }
};

class NoPictureChooser final : public PictureChooser {
 public:
  std::string SelectPictureFile(const std::string&) override { return {}; }
};

class DeletingTrash final : public TrashPort {
 public:
  bool MoveToTrash(const std::string& folder) override {
    DeleteFolder(folder, true, true);
    // The answer comes from looking for the folder afterwards, so a delete that left part of it
    // behind answers false.
    return !PathExists(folder);
  }
};

}  // namespace

// Getter and setter must name the same pair of types: another default class would select another
// template instance, and a port set there would not be seen here.
StartDialogPort& startDialog() { return SlotWithDefault<StartDialogPort, ClosedStartDialog>().get(); }
StartDialogPort* setStartDialog(StartDialogPort* port) {
  return SlotWithDefault<StartDialogPort, ClosedStartDialog>().set(port);
}
NewProjectPort& newProjectCommand() { return SlotWithDefault<NewProjectPort, NoNewProject>().get(); }
NewProjectPort* setNewProjectCommand(NewProjectPort* port) {
  return SlotWithDefault<NewProjectPort, NoNewProject>().set(port);
}
PictureChooser& pictureChooser() { return SlotWithDefault<PictureChooser, NoPictureChooser>().get(); }
PictureChooser* setPictureChooser(PictureChooser* port) {
  return SlotWithDefault<PictureChooser, NoPictureChooser>().set(port);
}
TrashPort& trash() { return SlotWithDefault<TrashPort, DeletingTrash>().get(); }
TrashPort* setTrash(TrashPort* port) { return SlotWithDefault<TrashPort, DeletingTrash>().set(port); }

}  // namespace vlm
