// What opening and closing a project needs of the start dialog, the
// new-project command, the picture chooser and the trash. Each port has a
// headless default (the start dialog answers "NILCLOSE", nothing is chosen);
// the shell installs its own.
#pragma once
#include <string>
#include <vector>

namespace vlm {

// The start dialog: its answer is a project reference, "NIL999" (make a new
// project) or "NILCLOSE" (the user closed it).
class StartDialogPort {
 public:
  virtual ~StartDialogPort() = default;
  virtual std::string Run(const std::string& projectsFolder, const std::string& folder, const std::string& name,
                          bool projectNotFound) = 0;
};
StartDialogPort& startDialog();
StartDialogPort* setStartDialog(StartDialogPort* port);

// The main window's new-project command; true when a project was created (and opened).
class NewProjectPort {
 public:
  virtual ~NewProjectPort() = default;
  virtual bool RunNewProject() = 0;
  // The first page of the project the last run made; 0 when it made none.
  virtual int FirstPageId() const { return 0; }
};
NewProjectPort& newProjectCommand();
NewProjectPort* setNewProjectCommand(NewProjectPort* port);

// Lets the user pick a picture file; empty when cancelled.
class PictureChooser {
 public:
  virtual ~PictureChooser() = default;
  virtual std::string SelectPictureFile(const std::string& startFolder) = 0;
  // Several pictures at once; none when cancelled.
  virtual std::vector<std::string> SelectPictureFiles(const std::string& startFolder) { return {}; }
};
PictureChooser& pictureChooser();
PictureChooser* setPictureChooser(PictureChooser* port);

// Removes a folder the user may still want back: the desktop's trash in the
// GUI; headless, a recursive delete that follows no symbolic link.
class TrashPort {
 public:
  virtual ~TrashPort() = default;
  virtual bool MoveToTrash(const std::string& folder) = 0;
};
TrashPort& trash();
TrashPort* setTrash(TrashPort* port);

}  // namespace vlm
