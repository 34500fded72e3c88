// Whether this run may start: not while the update unpacker replaces the
// program's files, and a second copy only when the user asks for it. The
// result of the last update is shown once.
#pragma once
#include <string>

namespace vlm {

enum class StartupVerdict {
  kRun,                 // go on: this copy holds the lock, or the user wants a second copy
  kUnpackerAtWork,      // end at once and touch nothing
  kSecondCopyDeclined,  // the user did not want another copy
};

inline constexpr const char* kAlreadyRunningQuestion = "Vellomar is already running. Open another instance?!";

// lockHeld: this process got the single-instance lock. Asks the prompter
// only when another copy holds it.
StartupVerdict DecideStartup(bool unpackerRunning, bool lockHeld);

// Shows "updateresult.txt" of the program folder whole, then deletes it, so
// its message is shown at one start only. False when there was none.
bool ShowUpdateResultOnce(const std::string& programFolder);

}  // namespace vlm
