/*
 * Numbers changes with a running serial and keeps the newest ones; serial_ - oldest_ equals
 * kept_.size() after each call.
 */
#include "editor/core/model/change_journal.h"

namespace vlm::editor {

void ChangeJournal::Record(DocPath path, int index, int removed, int inserted) {
  kept_.push_back({std::move(path), index, removed, inserted});
  ++serial_;
  if (kept_.size() > kKept) {
    kept_.pop_front();
    ++oldest_;
  }
}

void ChangeJournal::RecordAll() {
  kept_.clear();
  oldest_ = ++serial_;
}

std::optional<std::vector<DocChange>> ChangeJournal::Since(long serial) const {
  // A reader already at serial_ gets an empty list, not nullopt.
  if (serial < oldest_ || serial > serial_) return std::nullopt;
  return std::vector<DocChange>(kept_.end() - (serial_ - serial), kept_.end());
}

}  // namespace vlm::editor
