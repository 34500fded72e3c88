/*
 * Holds the state of one long operation and reports each visible change through onChanged. The
 * free functions forward to the object registered with setBuildProgress, so code deep in a build
 * needs no reference to it. Off the owning thread the stage and item texts, the picture path and
 * the progress bar stay untouched, while the atomic cancel flag and picture count still work.
 */
#include "site/core/build/build_progress.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "foundation/core/files/paths/paths.h"
#include "foundation/core/ports/event_pump.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/prompter.h"
#include "site/core/ports/build_services.h"

namespace vlm {

namespace {
// Not owned: whoever registers a progress must clear this before destroying it, as
// CloseBuildProgress does.
BuildProgress* current = nullptr;
}  // namespace

BuildProgress::BuildProgress() : startTime_(NowDateTime()) {}

void BuildProgress::Cancel() { cancelled_ = true; }

void BuildProgress::CancelOnEscape() {
  if (Ask("Exit?", kButtonYes | kButtonNo, kIconQuestion) == mrYes) cancelled_ = true;
}

void BuildProgress::SetCaption(const std::string& caption) {
  caption_ = caption;
  Changed();
}

void BuildProgress::SetStageText(const std::string& text) {
  if (!OnOwnThread()) return;
  stageText_ = text;
  Changed();
}

void BuildProgress::ShowBuildProgress(const std::string& text, bool toStatusBar) {
  if (!OnOwnThread()) return;
  itemText_ = text;
  Changed();
  if (toStatusBar) buildServices().ShowStatus(3, text);
}

void BuildProgress::ShowProcessingImage(const std::string& path) {
  if (!OnOwnThread()) {
    // A worker's picture still counts, but the strings are not atomic and stay with the owning
    // thread.
    ++imageCount_;
    return;
  }
  itemText_ = "Processing Image [" + FileNameOf(ToSlashPath(path)) + "]";
  imagePath_ = path;
  ++imageCount_;
  Changed();
  ProcessEvents();
}

void BuildProgress::SetProgress(int step) {
  if (OnOwnThread()) buildServices().StepMainProgress(step);
}

void BuildProgress::Changed() {
  if (onChanged) onChanged();
}

BuildProgress* buildProgress() { return current; }

BuildProgress* setBuildProgress(BuildProgress* progress) {
  BuildProgress* previous = current;
  current = progress;
  return previous;
}

void ShowBuildProgress(const std::string& text, bool toStatusBar) {
  if (current) current->ShowBuildProgress(text, toStatusBar);
}

void ShowProcessingImage(const std::string& path) {
  if (current) current->ShowProcessingImage(path);
}

void ShowBuildStage(const std::string& text) {
  if (current) current->SetStageText(text);
}

bool BuildCancelled() { return current && current->Cancelled(); }

std::string FormatElapsed(TDateTime elapsed) {
  // A TDateTime counts days, so fmod drops whole days: 1.25 gives 0.25, 21600 seconds, "06:00:00".
  // A negative time counts as 0.
  long seconds = std::lround(std::fmod(std::max(elapsed, 0.0), 1.0) * 86400.0);
  // Rounding can reach a full day: 0.999999 gives 86400, which would print as "24:00:00".
  if (seconds >= 86400) seconds = 0;
  char text[32];
  std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return text;
}

}  // namespace vlm
