// The entries of one folder as the folder routines walk them: sorted by name,
// "." and ".." left out, with links told apart from what they point to.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vlm {

struct FolderEntry {
  std::string name;
  bool isFolder = false;  // a real folder, not a link to one
  bool isLink = false;    // a symbolic link, whatever it points to
  bool isFile = false;    // a regular file or a link to one
};

// Empty when the folder is blank, missing or cannot be read.
std::vector<FolderEntry> ListFolderEntries(const std::string& folder);

// Existence tests; an empty path names nothing.
bool PathExists(const std::string& path);
bool IsFile(const std::string& path);        // a regular file; follows links
bool IsFolder(const std::string& path);      // follows links
bool IsRealFolder(const std::string& path);  // a folder that is not a link

}  // namespace vlm
