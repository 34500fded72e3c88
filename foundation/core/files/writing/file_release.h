#pragma once
#include <string>

namespace vlm {

// Closing the last reference to a large file that lost its name frees its
// pages and blocks, which on a file system that discards freed blocks takes
// tens of milliseconds per hundred megabytes. ReleaseFile closes such a
// descriptor without the caller waiting for that: on a thread of its own,
// or, after ReleaseFilesAfterExit, in the keeper process.
void ReleaseFile(int fd);

// Copies `source` over `dest` (a whole path) in the keeper once this
// process has exited, as KeepFileCopy does: through a temporary, with
// source's permission bits and times. Source is opened now, so the copy
// holds it as it is now even where a save replaces it meanwhile. For a
// short-lived program whose exit would otherwise wait for a copy of a
// hundred megabytes. False without a keeper, or where source cannot be
// opened: the caller then copies.
bool CopyFileAfterExit(const std::string& source, const std::string& dest);

// For a short-lived program, whose exit would otherwise wait for the
// freeing: starts a keeper process that takes each released file and closes
// them all once this process has exited. Call before any thread starts;
// without a keeper (the system refused one) files are released as before.
void ReleaseFilesAfterExit();

}  // namespace vlm
