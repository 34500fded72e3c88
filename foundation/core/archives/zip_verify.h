// Checking a zip archive before anything of it is installed: every entry must
// stay inside the destination folder and read back whole (libzip compares
// each entry's CRC-32 once its last byte is read).
#pragma once
#include <string>

#include "platform/zip/archive_reader.h"

namespace vlm {

// An entry that can be written below a destination folder: a relative name
// without ".." parts and no symbolic link.
bool IsSafeArchiveEntry(const zip::EntryInfo& entry);

// True when the archive opens, every entry is safe and unencrypted, every
// entry's bytes read back with their check value, and the entries can all be
// written together (no file named ".", no file where another entry needs a
// folder). Otherwise false with the reason in `error`. Reads the whole
// archive, writes nothing.
bool VerifyZipArchive(const std::string& archive, std::string* error);

}  // namespace vlm
