// What opening and closing a project needs of the main window and the start
// dialog. Each port has a headless default (no window: nothing shown, the
// start dialog answers "NILCLOSE"); the shell installs its own.
#pragma once
#include <string>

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
};
NewProjectPort& newProjectCommand();
NewProjectPort* setNewProjectCommand(NewProjectPort* port);

// The parts of the main window that opening a project touches.
class MainWindowPort {
 public:
  virtual ~MainWindowPort() = default;
  virtual void SetCaption(const std::string& caption) {}
  virtual void SetBusyCursor(bool busy) {}
  virtual void RefreshRecentProjects() {}
  // The language settings page's tag: -1 shows no language.
  virtual void SetLanguagePageTag(int tag) {}
  // 1 right-to-left, anything else left-to-right (application, window, editor).
  virtual void SetBidiMode(int mode) {}
  virtual void ResetMaximisedEditor() {}
  virtual void ShowFirstToolbarPage() {}
  // The three page-menu HTML controls.
  virtual void EnablePageMenuHtml(bool enabled) {}
  // Offers to save unsaved project notes before the project closes.
  virtual void CheckProjectNotes() {}
  // Shows a picture file in the favicon preview.
  virtual void ShowFavicon(const std::string& pictureFile) {}
  // The favicon size choice: 16 or 32 pixels.
  virtual int FaviconSize() { return 16; }
};
MainWindowPort& mainWindow();
MainWindowPort* setMainWindow(MainWindowPort* port);

// Lets the user pick a picture file; empty when cancelled.
class PictureChooser {
 public:
  virtual ~PictureChooser() = default;
  virtual std::string SelectPictureFile(const std::string& startFolder) = 0;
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
