/*
 * Empties the download folder and, on request, resets the installed list before an update.
 */
#include "shell/core/update/online_update.h"

#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"

namespace vlm {

void PrepareOnlineUpdate(bool shiftHeld) {
  const std::string folder = ProgramFolder();
  // Runs with or without Shift, and before the list is touched.
  CleanFolderTree(folder + "downloads/", "", "");
  if (!shiftHeld) return;
  try {
    // A failure here or in the save is reported, and the caller goes on normally.
    EnsureFolder(folder + "data/");
    SaveTextFile(folder + "data/currentVersion4.ini", "vltools.zip|4.1.0.97|260042|\r\n");
  } catch (const std::exception& e) {
    ShowMessage(std::string("The list of installed packages could not be reset: ") + e.what(), kIconWarning);
  }
}

}  // namespace vlm
