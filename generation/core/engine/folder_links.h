// Links of menus and frames made right for the folder of the page that
// receives them.
#pragma once
#include <string>

namespace vlm {

// In a folder page, links into the site's own web folders get "../" (a MIME
// type such as type="image/png" is left alone); in a root page, "../" goes
// from every quoted link. Split-frame targets go in both.
std::string AdjustFolderLinks(const std::string& html, const std::string& pageFolder, const std::string& webFolders);

}  // namespace vlm
