// Closing the main window and ending the program, in the order the project
// and the settings need: the upload window first, no close while a build
// runs, the project unbound and saved, the placement kept; at the end the
// zip backup of the last project, the settings saved, and the update
// unpacker started when an update waits.
#pragma once
#include <functional>

#include "site/core/settings/vlm_ini.h"

namespace vlm {

// The window's part of the close request.
class CloseHost {
 public:
  virtual ~CloseHost() = default;
  virtual void RemovePopupWatch() {}
  virtual MainWindowPlacement CurrentPlacement() const = 0;
};

// True when the window may close. Refused while the upload window uploads
// or a build runs (nothing else changes then, except that the pop-up watch
// is gone). Otherwise: ProjectStage 3, the project closed (unbound, saved,
// freed) and MAINPOS stored.
bool RunCloseSteps(CloseHost& host);

// After the window closed: the zip backup of the last project (unless Shift
// is held, DOBACKUP is off or there was none), the application settings
// saved (a failure is reported; the program still ends), and the unpacker
// started when "vlupdate.ini" waits in the program folder.
void RunExitSteps(bool shiftHeld);

// The update downloader, started with the program's file version as its one
// argument; the program does not wait for it.
void StartUpdateDownloader();

}  // namespace vlm
