// The optimiser's scan cache ("optimization.txt"): for each scanned file its
// path, its last-write time and the names found in it, so an unchanged file
// is not scanned again. Entries read:
//   <file id="PATH" date="DAYS">CRLF name CRLF name ... </file>
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/text/dates/datetime.h"

namespace vlm {

class OptimizationCache {
 public:
  // Malformed pieces are skipped; an empty text is an empty cache.
  void Load(std::string_view text);
  std::string Text() const;

  // The names cached for the path when its time equals `fileTime`; nullptr otherwise.
  const std::vector<std::string>* Find(const std::string& path, TDateTime fileTime) const;
  // Drops any entry of the path and adds this one at the end.
  void Replace(const std::string& path, TDateTime fileTime, std::vector<std::string> names);

 private:
  struct Entry {
    std::string path;
    std::string date;  // as written, compared as a number
    std::vector<std::string> names;
  };
  std::vector<Entry> entries_;
};

// The day count as the shortest text that reads back to the same number.
std::string FormatDayCount(TDateTime value);

}  // namespace vlm
