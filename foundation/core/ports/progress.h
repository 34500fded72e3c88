// A progress display for long work, with a cancel flag the user can set.
#pragma once
#include <string>

namespace vlm {

class Progress {
 public:
  virtual ~Progress() = default;
  virtual void Open(const std::string& caption, int maximum) = 0;
  virtual void SetPosition(int position) = 0;
  virtual void Step(int amount) = 0;
  virtual void Close() = 0;
  virtual bool Cancelled() const = 0;
};

Progress& progress();
Progress* setProgress(Progress* p);  // nullptr: back to a silent display

}  // namespace vlm
