/*
 * Holds one program-wide text, empty until a caller appends to it.
 */
#include "site/core/table/changed_sub_pages.h"

namespace vlm {

std::string& ChangedSubPageIds() {
  static std::string ids;
  return ids;
}

}  // namespace vlm
