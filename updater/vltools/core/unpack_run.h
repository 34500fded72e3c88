// One run of the update unpacker: end a running main program, unpack every
// package the downloader fetched (vlupdate.ini) over the program folder,
// put the new main program in place of the old one, and leave the result in
// updateresult.txt for the main program's next start. A failed run marks the
// packages as failed in the installed list and empties downloads/, so the
// downloader fetches them again.
#pragma once
#include <functional>
#include <string>

namespace vlm::update {

inline constexpr const char* kMainProgramFile = "vellomar";
inline constexpr const char* kNewMainProgramFile = "vellomar_update";
inline constexpr const char* kUpdateFailedText = "Update Failed. Please run online update again!";

struct UnpackHooks {
  std::function<void()> terminateMainProgram;
  std::function<void(bool busy)> showBusy;  // the hourglass cursor on and off
};

struct UnpackOutcome {
  bool ran = false;  // vlupdate.ini was there
  int failures = 0;
  std::string versionText;  // UPDATE_VERSIONNR of data/vlm.ini
};

// programFolder ends with "/". Messages go to the message sink, the unpacking
// to the progress display.
UnpackOutcome RunUnpack(const std::string& programFolder, const UnpackHooks& hooks);

}  // namespace vlm::update
