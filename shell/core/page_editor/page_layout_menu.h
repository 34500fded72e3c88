// The page layout presets the page editor's context menu offers for a page:
// for the new-site wizard's page kinds (from 200) the layouts its
// preferences list, then the preset files of the page's kind.
#pragma once
#include <string>
#include <vector>

namespace vlm {

struct PageLayoutMenuEntry {
  std::string name;  // the preset's base name, its caption
  int pageType = 0;  // the kind its file is for (the number after ".r")
};
std::vector<PageLayoutMenuEntry> PageLayoutMenuEntries(int pageType);

// The entries of preset file names ("name.r05"), each followed by CRLF.
std::vector<PageLayoutMenuEntry> PageLayoutEntriesOf(const std::string& fileNames, int pageType);

}  // namespace vlm
