// What changed in the page's documents, in order, so the view lays out again
// only the places that changed instead of the whole page.
#pragma once
#include <deque>
#include <optional>
#include <vector>

#include "editor/core/api/position.h"

namespace vlm::editor {

// Items [index, index + removed) of the document at `path` were replaced by
// `inserted` items. Indexes are those of the moment of the change.
struct DocChange {
  DocPath path;
  int index = 0;
  int removed = 0;
  int inserted = 0;
  bool operator==(const DocChange&) const = default;
};

class ChangeJournal {
 public:
  // Older changes are forgotten; a reader that far behind lays out everything.
  static constexpr size_t kKept = 4096;

  void Record(DocPath path, int index, int removed, int inserted);
  // The whole page changed (another document): nothing before counts.
  void RecordAll();
  // Grows with each change; a reader remembers the serial it has seen.
  long serial() const { return serial_; }
  // The changes after `serial`, oldest first; none when they are no longer
  // all kept (or the whole page changed since).
  std::optional<std::vector<DocChange>> Since(long serial) const;

 private:
  std::deque<DocChange> kept_;
  long serial_ = 0;
  long oldest_ = 0;  // the serial just before kept_.front()
};

}  // namespace vlm::editor
