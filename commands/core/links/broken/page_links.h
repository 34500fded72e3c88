// The links of the generated pages, as the broken-link checker collects
// them: the outside addresses and the relative links inside the page part
// ("<!--page-->" … "<!--/page-->") of each page file in the web folder.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vlm {

class Dataset;

struct PageLinks {
  int pageId = 0;
  std::vector<std::string> links;  // in order of discovery, each once
  std::string menuName;            // decoded
  std::string folder;              // URL form, "" for the site root
  std::string fileName;
};

// The links of one page file's text; links with a scheme other than http
// and https (mailto:, tel: …) are not collected.
std::vector<std::string> CollectLinksOfPage(std::string_view fileText);

// Every page of the table (ordered by W_INDEX) whose file holds links, or
// only the pages named in `onlyIds` when it is not empty.
std::vector<PageLinks> CollectPageLinks(Dataset& pages, const std::string& projectFolder,
                                        const std::vector<int>& onlyIds, bool projectUtf8);

}  // namespace vlm
