/*
 * Decides whether this start goes on, and shows the last update's result from a text file.
 */
#include "shell/core/startup/startup_decision.h"

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/prompter.h"

namespace vlm {

StartupVerdict DecideStartup(bool unpackerRunning, bool lockHeld) {
  // Checked before the lock, so no question appears while the unpacker runs, whoever holds the
  // lock.
  if (unpackerRunning) return StartupVerdict::kUnpackerAtWork;
  if (lockHeld) return StartupVerdict::kRun;
  return AskYesNo(kAlreadyRunningQuestion, kIconQuestion) ? StartupVerdict::kRun : StartupVerdict::kSecondCopyDeclined;
}

bool ShowUpdateResultOnce(const std::string& programFolder) {
  const std::string file = programFolder + "updateresult.txt";
  if (!IsFile(file)) return false;
  bool failed = false;
  const std::string text = TryLoadTextFile(file, failed);
  ShowMessage(text, kIconNone);
  // Deleted only after the text was read and shown; the next start then finds no file and returns
  // false.
  DeleteFiles(file);
  return true;
}

}  // namespace vlm
