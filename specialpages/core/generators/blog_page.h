// The PHP scripts of blog (137), photoblog (138) and podcast (143) pages, with
// their data files in flat-file projects, the photoblog's upload component
// and its own style sheet. A blog's view sub-pages (types 148 and 150, the
// level-2 records right after it) go into its script as one array.
#pragma once
#include <string>

#include "specialpages/core/generators/special_page_script.h"

namespace vlm {

class TBlogPage : public SpecialPageScript {
 public:
  using SpecialPageScript::SpecialPageScript;
  // With Regenerate off an existing script stays as it is; data files and
  // the photoblog's style sheet are made all the same.
  void Generate(int pageType, bool regenerate);
  // The body of the PHP array of the page's views; the page table's cursor
  // is back on the page afterwards.
  std::string BuildBlogViews();

 private:
  void FillScript(const std::string& kindFolder, bool& rssCache);
  void WritePhotoblogStyleSheet(const std::string& kindFolder);
  int pageType_ = 0;
};

// The photoblog's upload component into the site's vlm_data/swf_upload/,
// unless it is there already.
void EnsureSwfUploadFiles(const std::string& programFolder, const std::string& projectFolder);

}  // namespace vlm
