// Relative paths that come from outside data (archive entries, names stored in
// documents or preset files) and are joined to a folder: they must not lead
// out of it.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// The name with "\" read as "/"; empty when joining it to a folder could reach
// outside that folder (absolute, drive letter or a ".." part).
std::string SafeEntryPath(const std::string& entryName);

// True for one file or folder name: not empty, not "." or "..", and no "/" or
// "\" (hidden names pass). Joined to a folder it names an entry of that folder.
bool IsSingleEntryName(std::string_view name);
// Name cut before its extension so that the whole holds at most Longest
// bytes (a file system takes 255), never inside a UTF-8 character; shorter
// names come back unchanged.
std::string FitFileNameLength(std::string_view name, size_t longest);
// True when Path, with "..", "." and symbolic links resolved, lies inside
// Folder (resolved the same way). Parts that do not exist yet are taken as
// written. False for an empty text.
bool IsInsideFolder(const std::string& path, const std::string& folder);

}  // namespace vlm
