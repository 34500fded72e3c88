// What the upload session shows while it works: the window in the program, a
// recording fake in tests, the console in the developer tool. Every call has
// a do-nothing default.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "publishing/core/upload/upload_entry.h"

namespace vlm {

// Status bar panels.
enum UploadPanel : int { kPanelStep = 0, kPanelCounters = 1, kPanelFailed = 3 };

class UploadView {
 public:
  virtual ~UploadView() = default;
  virtual void ShowStatus(int panel, const std::string& text) {}
  virtual void ShowInfo(const std::string& text) {}
  virtual void ShowRows(const std::vector<FUploadEntry>& entries) {}
  virtual void ShowRowState(int row, const std::string& state) {}
  virtual void ShowCurrentRow(int row) {}
  virtual void ShowProgress(int position, int maximum) {}
  // The current file's bytes sent so far of its size.
  virtual void ShowFileProgress(std::int64_t sent, std::int64_t size) {}
  virtual void ShowApply(bool visible) {}
  virtual void AddLogLine(const std::string& line) {}
};

}  // namespace vlm
