// Adding files to zip archives. A missing archive is created; an entry of the
// same name is replaced. Failures are reported through the message sink.
#pragma once
#include <string>

namespace vlm {

// Adds the file (or the files its name matches as a wildcard mask) under its
// bare name. False when the archive could not be written.
bool ZipAddFile(const std::string& archive, const std::string& fileSpec);

// `files` is one path (its folder is the root, its name the mask) or a field
// list "root|spec1|spec2|" in which only the fields before the last separator
// count. A spec is a path below the root whose last part is a mask; with
// `recurse` the mask also applies in every folder below. Entries are stored
// relative to the root with "/". The progress display shows `caption`.
bool ZipAddFiles(const std::string& archive, const std::string& files, const std::string& caption, bool recurse);

}  // namespace vlm
