// The page types with a name of their own: every special kind of page and
// its parts. The other codes build as ordinary pages. A test's table that
// must hold every kind checks itself against them.
#pragma once
#include <set>
#include <string>

#include "site/core/pages/page_types.h"

namespace vlm::testing {

// The named types Covered lacks, one a line with its name; "" when none.
inline std::string NamedPageTypesMissing(const std::set<int>& covered) {
  const std::string ordinary = GetPageTypeName(page_type::kNormal, false);
  std::string missing;
  for (int type = 1; type < 1000; ++type)
    if (GetPageTypeName(type, false) != ordinary && !covered.contains(type))
      missing += std::to_string(type) + " (" + GetPageTypeName(type, false) + ")\n";
  return missing;
}

}  // namespace vlm::testing
