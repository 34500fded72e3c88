// Creating, emptying and removing folders. Folder texts end with "/".
// Recursive routines never follow symbolic links: a link is removed or
// skipped, never what it points to.
#pragma once
#include <string>

#include "foundation/core/datetime.h"

namespace vlm {

// Creates Folder with all missing parents. An empty Folder, or one that cannot
// be created, throws FileError.
void EnsureFolder(const std::string& folder);
// Creates one folder level when missing; throws FileError on failure.
void MakeFolder(const std::string& folder);

}  // namespace vlm
