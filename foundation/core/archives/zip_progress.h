// The progress display of the zip routines: a bar of 10001 steps that shows 1
// once the total byte count is known and reaches the maximum when every byte
// is done. Headless, the progress port draws nothing.
#pragma once
#include <cstdint>
#include <string>

namespace vlm {

constexpr int kZipProgressMaximum = 10001;

class ZipProgress {
 public:
  // Opens the display with the caption when `shown`; otherwise does nothing at all.
  ZipProgress(bool shown, const std::string& caption);
  ~ZipProgress();  // closes the display
  ZipProgress(const ZipProgress&) = delete;
  ZipProgress& operator=(const ZipProgress&) = delete;

  void AnnounceTotal(std::uint64_t totalBytes);
  void AddDone(std::uint64_t bytes);
  // Full bar, one less, full again: an animated bar then shows full at once.
  void ShowFull();

 private:
  void SetPosition(int position);
  bool shown_;
  std::uint64_t total_ = 0;
  std::uint64_t done_ = 0;
};

}  // namespace vlm
