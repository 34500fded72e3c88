// An upload history held in memory: its lines in file order, looked up by
// whole line and by path through hash tables, so scanning a large site stays
// linear. Paths and lines compare exactly (case-sensitive).
#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vlm {

class HistoryList {
 public:
  HistoryList() = default;
  explicit HistoryList(std::vector<std::string> lines) { Assign(std::move(lines)); }

  void Assign(std::vector<std::string> lines);
  void Clear() { Assign({}); }
  const std::vector<std::string>& lines() const { return lines_; }
  bool empty() const { return lines_.empty(); }

  bool ContainsLine(const std::string& line) const { return lineCount_.count(line) > 0; }
  bool ContainsPath(const std::string& path) const { return firstByPath_.count(path) > 0; }
  // Replaces the first line of the same path, or appends the line.
  void Put(const std::string& line);
  // Removes the last line that starts with path + "|", ignoring ASCII case.
  void RemoveLastOf(std::string_view path);

  std::string Text() const;  // CRLF after each line

 private:
  void Rebuild();

  std::vector<std::string> lines_;
  std::unordered_map<std::string, int> lineCount_;  // a history may hold a line twice
  std::unordered_map<std::string, size_t> firstByPath_;
};

}  // namespace vlm
