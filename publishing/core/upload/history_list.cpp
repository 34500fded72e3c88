/*
 * Holds the history lines in a vector with two indexes over it: the count of each whole line and
 * the position of each path's first line. Put updates both in place, while Assign and RemoveLastOf
 * rebuild them.
 */
#include "publishing/core/upload/history_list.h"

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/shaping/text_case.h"
#include "generation/core/upload/upload_history.h"

namespace vlm {

void HistoryList::Assign(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  Rebuild();
}

void HistoryList::Rebuild() {
  lineCount_.clear();
  firstByPath_.clear();
  for (size_t i = 0; i < lines_.size(); ++i) {
    ++lineCount_[lines_[i]];
    // emplace keeps an existing entry, so with "a|1" and "a|2" path "a" points to index 0.
    firstByPath_.emplace(UploadHistoryPath(lines_[i]), i);
  }
}

void HistoryList::Put(const std::string& line) {
  const std::string path = UploadHistoryPath(line);
  const auto found = firstByPath_.find(path);
  if (found == firstByPath_.end()) {
    firstByPath_.emplace(path, lines_.size());
    lines_.push_back(line);
    ++lineCount_[line];
    return;
  }
  std::string& old = lines_[found->second];
  // A duplicate of the old line elsewhere keeps its count. At zero the entry must go, since
  // ContainsLine tests for the key.
  if (--lineCount_[old] == 0) lineCount_.erase(old);
  old = line;
  ++lineCount_[line];
}

void HistoryList::RemoveLastOf(std::string_view path) {
  const std::string prefix = std::string(path) + "|";
  for (size_t i = lines_.size(); i-- > 0;) {
    if (StartsTextAscii(lines_[i], prefix)) {
      lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
      // Erasing shifts the positions of later lines, so the stored indexes must be renewed.
      Rebuild();
      return;
    }
  }
}

std::string HistoryList::Text() const { return JoinTextLines(lines_); }

}  // namespace vlm
