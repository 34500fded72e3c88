// Stand-ins for page passes that other parts of page generation provide and
// that have not arrived yet: each passes the page through unchanged. The
// composition and the menu refresh call them only through this file, so
// each goes when its real routine comes.
#pragma once
#include <string>

namespace vlm {

class Dataset;

namespace standin {

// Tooltip markers become classes with their start-up scripts.
std::string InsertTooltipScripts(const std::string& html, int pageType, const std::string& pageFolder);
// The language's footer at the page's footer macro.
std::string InsertPageFooter(Dataset& page, const std::string& html, const std::string& language, int pageType,
                             int pageId, const std::string& pageFolder, const std::string& fileName);
// The page's own body attributes and head scripts.
std::string ApplyPageBodyAndScripts(Dataset& page, const std::string& html);

}  // namespace standin
}  // namespace vlm
