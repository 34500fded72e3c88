// Relative paths that come from outside data (archive entries, names stored in
// documents or preset files) and are joined to a folder: they must not lead
// out of it.
#pragma once
#include <string>

namespace vlm {

// The name with "\" read as "/"; empty when joining it to a folder could reach
// outside that folder (absolute, drive letter or a ".." part).
std::string SafeEntryPath(const std::string& entryName);

}  // namespace vlm
