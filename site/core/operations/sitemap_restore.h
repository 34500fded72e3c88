// Restoring the pages of a project from the sitemap.php of a site built
// before: one page a line (the lines of more than ten fields), each created
// in the page table, or updated when its id is there already.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "site/core/operations/web_module.h"

namespace vlm {

struct SitemapRestore {
  std::vector<NewPageRequest> pages;
  int skipped = 0;  // lines whose folder or file name cannot name files of the site
};

// The page lines of sitemap.php (its first line is the script's opening),
// their texts in UTF-8 whatever charset each line was written in. Folders
// and file names come from the links; a folder or file name that is not one
// plain name skips its line.
SitemapRestore ReadSitemapPages(const std::string& text);

// Creates the pages through CreatePage (the module's); subpages go under the
// first page. The number of pages created.
int RestoreSitemapPages(const SitemapRestore& restore, const std::function<int(const NewPageRequest&)>& createPage);

}  // namespace vlm
