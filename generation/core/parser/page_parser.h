// TPageParser: the last pass over a page once it sits in the template's
// page frame (active menu items, crumbs, login box, template areas, page
// scripts). One parser lives for one page.
#pragma once
#include <string>

namespace vlm {

class Dataset;

class TPageParser {
 public:
  // Pages stands on the page's record.
  explicit TPageParser(Dataset& pages) : pages_(pages) {}

  // HeadScripts: the head scripts of the template page; Subfolders: the "|"
  // list of the site's own web folders; Language: the page's language name.
  // Until the parser's steps are in, the page comes back as it is.
  std::string ParsePage(bool withoutFrame, const std::string& html, const std::string& headScripts,
                        const std::string& language, const std::string& category, const std::string& folder,
                        const std::string& subfolders, int pageType, int pageId);

 private:
  Dataset& pages_;
};

}  // namespace vlm
