// File-name masks with the rules users know from Windows: letters compared
// without regard to case, "?" one character, "*" any run of characters, and a
// mask ending in ".*" also matches names without a dot ("*.*" matches all).
#pragma once
#include <string>
#include <string_view>

namespace vlm {

bool MatchesMask(std::string_view name, std::string_view mask);

// "web/images/btn_*.png" → folder "web/images/" and mask "btn_*.png". A text
// without "/" is a mask in the current folder (folder "").
struct FolderMask {
  std::string folder;
  std::string mask;
};
FolderMask SplitFolderMask(std::string_view maskPath);

}  // namespace vlm
