// Editing the list without sending: rows the user unchecks and applies, and
// marking every listed file as sent, are recorded in the history so they are
// listed again only when they change.
#include "foundation/core/ports/clock.h"
#include "foundation/core/ports/prompter.h"
#include "generation/core/upload/upload_history.h"
#include "generation/core/upload/upload_time.h"
#include "publishing/core/upload/upload_session.h"

namespace vlm {

void UploadSession::ToggleRow(int row) {
  if (row < 0 || row >= static_cast<int>(entries_.size())) return;
  entries_[static_cast<size_t>(row)].checked = !entries_[static_cast<size_t>(row)].checked;
  view_.ShowRows(entries_);
  SetApplyVisible(true);
}

void UploadSession::CheckAll(bool checked) {
  for (FUploadEntry& entry : entries_) entry.checked = checked;
  view_.ShowRows(entries_);
  SetApplyVisible(true);
}

void UploadSession::Apply() {
  const ScanZone zone = ScanZoneAt(appClock().Now());
  for (const FUploadEntry& entry : entries_)
    if (!entry.checked)
      UpdateHistoryLine(UploadHistoryLine(entry.path, PackedUploadTime(webFolder_ + entry.path, zone)));
  SaveHistory();
  PrepareTarget("", "", true);
  SetApplyVisible(false);
}

bool UploadSession::MarkAllAsSent() {
  if (!AskYesNo("Are you sure all files are already uploaded?")) return false;
  for (const std::string& line : uploadList_) UpdateHistoryLine(line);
  SaveHistory();
  PrepareTarget("", "", true);
  SetApplyVisible(false);
  return true;
}

}  // namespace vlm
