// The file names the optimiser found referred to, compared with the files of
// a folder without regard to case.
#pragma once
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace vlm {

class UsedNames {
 public:
  // Lower-cased, "\" read as "/", only the file name kept, never twice; a name
  // holding "%20" is also added with blanks in its place.
  void AddNormalised(std::string_view name);
  // As found (duplicates kept).
  void AddUnchanged(std::string_view name);
  void Append(const UsedNames& other);
  void Clear();

  bool Contains(std::string_view fileName) const;
  const std::vector<std::string>& List() const { return list_; }

 private:
  void Add(std::string name);
  std::vector<std::string> list_;
  std::unordered_set<std::string> lowered_;
};

}  // namespace vlm
