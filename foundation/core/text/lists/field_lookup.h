// FindField's answer for many values against one list: a walk over a site's
// records asks it for each record, and FindField takes the list apart at
// every call.
#pragma once
#include <string>
#include <string_view>
#include <unordered_set>

namespace vlm {

class FieldLookup {
 public:
  // Split at the separator FieldSeparator holds now.
  explicit FieldLookup(std::string_view list);
  // FindField(list, value) > 0.
  bool Contains(std::string_view value) const;

 private:
  std::unordered_set<std::string> fields_;  // upper-cased, as FindField compares them
};

}  // namespace vlm
