// The project notes: a small rich-text editor window in which the user keeps
// free notes on a project, stored as "notes.rtf" in the project folder. Not
// modal; one window for the whole run, reloaded when shown again.
#pragma once
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"

class QLineEdit;
class QTextEdit;
class QToolButton;

namespace vlm {

class ProjectNotesWindow : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  explicit ProjectNotesWindow(QWidget* parent);

  // Loads the project's notes (an empty editor without the file).
  void LoadNotes(const std::string& projectName, const std::string& notesFile);
  // Saves the notes; false (the window stays, the error shown) when the file
  // cannot be written.
  bool SaveNotes();
  // Offers to save unsaved notes, then closes the window.
  void ConfirmSaveNotes();
  bool Saved() const { return saved_; }

  QTextEdit* rich_editor;
  QToolButton* tb_bold;
  QToolButton* tb_italic;
  QToolButton* tb_left;
  QToolButton* tb_right;
  QToolButton* tb_center;
  QLineEdit* ed_color;
  QToolButton* btn_color;

 private:
  void ShowSelectionAttributes();
  void SetAlignment(Qt::Alignment alignment);

  std::string notesFile_;
  bool saved_ = true;
  bool updating_ = false;
};

// The main window's "Project Notes": shows the notes of the open project.
void ShowProjectNotes(QWidget* mainWindow, const std::string& projectName, const std::string& projectFolder);
// Before the project closes: offers to save notes typed since the last save.
void ConfirmProjectNotesSaved();

}  // namespace vlm
