// Folder values read from settings files (web.ini, vlm.ini) become absolute
// folders here, never relative to the process's working folder: a relative
// value is taken inside its anchor (the program's backup folder, the project
// folder…), and one whose ".." or symbolic links lead out of the anchor is
// refused. Absolute values are the user's choice and stay, unless they name
// something that is not a folder.
#pragma once
#include <string>

namespace vlm {

struct StoredFolder {
  std::string folder;   // absolute, "/" separators, ends with "/"; empty when refused or empty
  std::string refusal;  // why the value was refused; empty when it was accepted
};

// "\" is read as "/". An empty value gives an empty folder and no refusal.
StoredFolder AnchorStoredFolder(const std::string& value, const std::string& anchor);

}  // namespace vlm
