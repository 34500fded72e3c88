// One row of the upload list and the run's counters.
#pragma once
#include <cstdint>
#include <string>

namespace vlm {

struct FUploadEntry {
  std::string path;       // relative to the web folder, "/" separators
  std::string state;      // "" when listed, then "uploaded" or "failed"
  std::int64_t size = 0;  // bytes when the list was filled; 0 when unreadable
  bool checked = true;    // the user may clear it
  bool uploaded = false;  // sent in this run
};

struct UploadCounters {
  int filesToUpload = 0;
  double totalKb = 0;
  int filesSent = 0;
  double kbSent = 0;
  int filesFailed = 0;
  int dataCount = 0;  // data files counted apart: none are, so 0
};

}  // namespace vlm
