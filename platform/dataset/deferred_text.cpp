#include "platform/dataset/deferred_text.h"

#include "platform/dataset/dataset_error.h"

namespace vlm {

const std::string& DeferredText::Text() const {
  if (made_.load(std::memory_order_acquire)) return text_;
  const std::lock_guard lock(mutex_);
  if (!made_.load(std::memory_order_relaxed)) {
    text_ = MakeUnkept();
    made_.store(true, std::memory_order_release);
  }
  return text_;
}

std::string DeferredText::MakeUnkept() const {
  std::string text = Make();
  // A text of another length is not the one the file was read with.
  if (text.size() != size_)
    throw DatasetError("a stored value came out " + std::to_string(text.size()) + " bytes long instead of " +
                       std::to_string(size_));
  return text;
}

}  // namespace vlm
