// Names typed by the user that become one folder inside a known folder.
#pragma once
#include <string_view>

namespace vlm {

// True for one plain folder name: not empty, no "/" or "\", no control
// characters, and not starting with "." (so neither "." nor ".." nor a hidden
// folder). Such a name can never leave the folder it is created in.
bool IsPlainFolderName(std::string_view name);

}  // namespace vlm
