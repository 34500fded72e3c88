// The progress of a long site operation (build, mobile pages, pictures,
// optimisation): its two lines of text, the picture being processed, the
// number of pictures shown, when it started, and the cancel request the long
// loops poll. One exists while such an operation runs, reached through
// buildProgress(); a panel in the main window shows it. The build's worker
// threads may poll the cancel request and count pictures; what they show
// otherwise is left out, as only the thread that opened the progress may
// reach the panel.
#pragma once
#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "foundation/core/text/dates/datetime.h"

namespace vlm {

class BuildProgress {
 public:
  BuildProgress();  // not cancelled; started now (clock port)

  bool Cancelled() const { return cancelled_; }
  void Cancel();  // the Cancel button or closing the window
  // The Escape key: asks "Exit?" and cancels when the answer is Yes.
  void CancelOnEscape();

  TDateTime StartTime() const { return startTime_; }
  int ImageCount() const { return imageCount_; }
  void ResetImageCount() { imageCount_ = 0; }
  // True on the thread that opened the progress.
  bool OnOwnThread() const { return std::this_thread::get_id() == owner_; }

  const std::string& Caption() const { return caption_; }
  const std::string& StageText() const { return stageText_; }  // first line
  const std::string& ItemText() const { return itemText_; }    // second line
  const std::string& ImagePath() const { return imagePath_; }  // picture preview

  void SetCaption(const std::string& caption);
  void SetStageText(const std::string& text);
  // The second line; with toStatusBar also the main window's status panel 3.
  void ShowBuildProgress(const std::string& text, bool toStatusBar);
  // "Processing Image [name]", the picture previewed, one more picture counted,
  // then pending events run.
  void ShowProcessingImage(const std::string& path);
  // Advances the main window's progress bar.
  void SetProgress(int step);

  // Called after every visible change, so a panel can repaint at once.
  std::function<void()> onChanged;
  // Whether a panel shows it (one that repaints on changes).
  bool Shown() const { return static_cast<bool>(onChanged); }

 private:
  void Changed();

  std::atomic<bool> cancelled_ = false;
  TDateTime startTime_ = 0;
  std::atomic<int> imageCount_ = 0;
  std::thread::id owner_ = std::this_thread::get_id();
  std::string caption_, stageText_, itemText_, imagePath_;
};

// The running operation's progress; nullptr while none runs.
BuildProgress* buildProgress();
BuildProgress* setBuildProgress(BuildProgress* progress);  // returns the previous one

// Shorthands that do nothing while no operation runs.
void ShowBuildProgress(const std::string& text, bool toStatusBar = false);
void ShowProcessingImage(const std::string& path);
void ShowBuildStage(const std::string& text);
bool BuildCancelled();

// Elapsed time as a time of day, "hh:mm:ss".
std::string FormatElapsed(TDateTime elapsed);

}  // namespace vlm
