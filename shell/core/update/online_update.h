// The On-line Update command's preparation, before its splash starts the
// update downloader.
#pragma once

namespace vlm {

// Empties program folder + "downloads/" except ".ini" files. With Shift held
// the installed list "data/currentVersion4.ini" becomes one old entry, so
// every other package counts as missing and is fetched again.
void PrepareOnlineUpdate(bool shiftHeld);

}  // namespace vlm
