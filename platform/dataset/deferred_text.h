// Text made on first use: a table file's large values are read as where they
// stand in the file and decoded only when a page needs them, so opening a
// large table costs about reading its file once.
#pragma once
#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>

namespace vlm {

class DeferredText {
 public:
  explicit DeferredText(std::size_t size) : size_(size) {}
  virtual ~DeferredText() = default;
  DeferredText(const DeferredText&) = delete;
  DeferredText& operator=(const DeferredText&) = delete;

  // Made by the first caller; callers on other threads meanwhile wait for it.
  // Throws DatasetError when it cannot be made (a later call tries again).
  const std::string& Text() const;
  // Its length in bytes, known before it is made.
  std::size_t size() const { return size_; }
  bool Made() const { return made_.load(std::memory_order_acquire); }
  // The text made for one use and not kept, for a caller that reads every
  // value of a table once (a whole-table write) and would otherwise leave
  // them all held. Throws as Text() does.
  std::string MakeUnkept() const;

 protected:
  // The text, size() bytes long; throws DatasetError when it cannot be had.
  virtual std::string Make() const = 0;

 private:
  const std::size_t size_;
  mutable std::mutex mutex_;
  mutable std::atomic<bool> made_{false};
  mutable std::string text_;
};

}  // namespace vlm
