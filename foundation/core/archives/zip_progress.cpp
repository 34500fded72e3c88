/*
 * Turns byte counts into positions of the shared progress window, which is opened on construction
 * and closed on destruction. The total must be announced before bytes are added, since it resets
 * the count.
 */
#include "foundation/core/ports/cleanup_step.h"
#include "foundation/core/archives/zip_progress.h"

#include "foundation/core/text/numbers/numbers.h"
#include "foundation/core/ports/event_pump.h"
#include "foundation/core/ports/progress.h"

namespace vlm {

ZipProgress::ZipProgress(bool shown, const std::string& caption) : shown_(shown) {
  if (shown_) progress().Open(caption, kZipProgressMaximum);
}

ZipProgress::~ZipProgress() {
  if (shown_) RunCleanupStep("Closing the progress window", [] { progress().Close(); });
}

void ZipProgress::AnnounceTotal(std::uint64_t totalBytes) {
  total_ = totalBytes;
  done_ = 0;
  SetPosition(1);
}

void ZipProgress::AddDone(std::uint64_t bytes) {
  done_ += bytes;
  // Without a total there is nothing to divide by, so the bar stays put.
  if (total_ == 0) return;
  // With 500 of 2000 bytes done the step is 2500 and the position 2501; bytes beyond the total
  // stop at the maximum.
  const double step = RoundHalfEven(static_cast<double>(done_) * 10000.0 / static_cast<double>(total_));
  SetPosition(step + 1 > kZipProgressMaximum ? kZipProgressMaximum : static_cast<int>(step) + 1);
}

void ZipProgress::ShowFull() {
  SetPosition(kZipProgressMaximum);
  SetPosition(kZipProgressMaximum - 1);
  SetPosition(kZipProgressMaximum);
}

void ZipProgress::SetPosition(int position) {
  if (!shown_) return;
  progress().SetPosition(position);
  ProcessEvents();  // lets the window repaint during the job
}

}  // namespace vlm
