// Lists of files and subfolders, and folder sizes. Texts are lines ended by CRLF.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vlm {

// Names of the files matching a mask path such as folder + "*.png". With ext
// (dot included) only names of that extension, ignoring case and outer
// blanks; with stripExt the names without their extensions.
std::string ListFiles(const std::string& maskPath, bool stripExt, const std::string& ext);

// Names of the subfolders of folder; with a marker name given, only those
// holding a file of that name (either marker).
std::string ListSubfolders(const std::string& folder, const std::string& markerFile1, const std::string& markerFile2);

// Appends the paths of the files of folder matching mask, then those of its
// subfolders whose names do not start with "." (links to folders skipped).
void FindFilesRecursive(std::vector<std::string>& list, const std::string& folder, const std::string& mask);

// Bytes in the files of folder; with recursive, also in the subfolders whose
// names do not start with "." (links are not counted or followed).
std::int64_t GetFolderSize(const std::string& folder, bool recursive);

}  // namespace vlm
