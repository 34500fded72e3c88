// The sub-sub menu of a page: the sub-pages of its parent page, for the
// page's own sub-sub layout and the menu refresh.
#pragma once
#include <string>

namespace vlm {

class Dataset;
class TWebIni;

// The items of the sub-pages (level 1) under the parent of the page Pages
// stands on, led by an item for the parent itself with SUBSUBSHOWFIRST. The
// page's own item uses CurrentItemBlock, the others ItemBlock. The cursor is
// left behind the sub-pages; the caller puts it back.
std::string BuildSubSubMenu(Dataset& pages, const TWebIni& settings, const std::string& projectFolder,
                            const std::string& itemBlock, const std::string& currentItemBlock);

}  // namespace vlm
