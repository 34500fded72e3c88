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

// Empties Folder and, with removeSelf, removes it. A subfolder that cannot be
// removed is reported ("Directory <…/> is locked and cannot be deleted.",
// unless silent; deeper levels always report) and tried once more. A link
// inside is removed, never what it points to; a Folder that is itself a link
// is only unlinked (with removeSelf).
void DeleteFolder(const std::string& folder, bool silent, bool removeSelf);

}  // namespace vlm
