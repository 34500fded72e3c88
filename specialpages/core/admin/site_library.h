// The PHP the site's scripts share: data files and output helpers, the data
// store, whole pages, posted forms, the entries engine, registered users,
// editable areas and the administration's sections. They stand beside the administration script
// in the documents folder, which the engines in vlm_data/ reach as
// "../documents/".
#pragma once
#include <string>
#include <vector>

namespace vlm {

// The names of those scripts in the program's shared folder.
std::vector<std::string> SiteLibraryScripts();
// Copies each shared script of SharedFolder into DocumentsFolder when its
// text differs from the copy there.
void InstallSiteLibrary(const std::string& sharedFolder, const std::string& documentsFolder);

}  // namespace vlm
