// Extracting zip archives: every entry, or the entries matching a mask, into
// their folders below a destination, overwriting existing files.
//
// Archives come from template downloads, updates and backups, so every entry
// is checked before anything is written: an absolute name, a drive letter, a
// ".." part or a symbolic link refuses the whole extraction.
#pragma once
#include <string>

namespace vlm {

// True only when every entry was written. With showProgress the progress
// display shows `caption` and failures are reported through the message sink;
// without it nothing is shown. The password opens encrypted entries. The
// library folder has no effect: the archive library is linked in, not loaded
// from a folder.
bool UnzipAll(bool showProgress, const std::string& archive, const std::string& destFolder, const std::string& caption,
              const std::string& password = "", const std::string& libraryFolder = "");

// Extracts the entries matching `fileSpec` (a wildcard mask, matched against
// the entry's file name, or against its whole path when the mask holds "/"),
// silently and without a password.
bool UnzipFiles(const std::string& archive, const std::string& fileSpec, const std::string& destFolder,
                const std::string& libraryFolder = "");

}  // namespace vlm
