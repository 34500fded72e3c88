// The main window's first showing: the last project opened (or the start
// dialog), and what follows from the open result.
#pragma once

namespace vlm {

// What the window provides to the first open.
class FirstShowingHost {
 public:
  virtual ~FirstShowingHost() = default;
  // The splash's progress text kind (1 before the open, 2 after it).
  virtual void SplashProgress(int kind) {}
};

enum class FirstShowingOutcome {
  kProjectOpen,   // a project is bound
  kCloseProgram,  // the user closed the start dialog, or nothing could be opened
};

// Opens DEFADMIN in DEFADMINDIR (or the projects folder), asking with the
// start dialog as the settings say. A new project from the dialog gets a
// plain build first. A failed open shows its message and gives the start
// dialog one more chance; when that fails too, an empty "backup.txt" is
// written into the backup folder and the program is to close.
FirstShowingOutcome OpenFirstProject(FirstShowingHost& host);

}  // namespace vlm
