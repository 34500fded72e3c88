// The template blocks the per-page passes read: site.ini along the project's
// own override, the project's template and the program's shared template.
#pragma once
#include <string>

namespace vlm {

class TWebIni;

std::string PageSection(const TWebIni& settings, const std::string& name, bool trim = false);

// "../" for a page in a folder (the folder ends with "/"), "" in the site root.
inline std::string FolderPrefix(const std::string& folder) { return folder.empty() ? "" : "../"; }

}  // namespace vlm
