// The order in which the list is shown and sent: the web folder's own files
// first (descending), then the subfolders' files (ascending). The collation
// is fixed (ASCII letters without regard to case, then the bytes), so the
// order does not depend on the system's locale.
#pragma once
#include <string>
#include <vector>

namespace vlm {

// Sorts lines ("path|…" or bare paths with "/" separators) into that order.
void SortUploadList(std::vector<std::string>& lines);

}  // namespace vlm
