// The main macro pass every generated page body goes through: record and
// location macros, site-wide expanders, conditionals, media, the style and
// script carriers of the content, and the charset meta tag.
#pragma once
#include <string>
#include <vector>

namespace vlm {

class Dataset;

struct PageMacroRequest {
  int fragmentMode = 0;       // 0: a site page; 1: plugin content or a dialog preview
  bool useRecord = false;     // the page's record values may be used
  Dataset* page = nullptr;    // positioned on the page's record
  Dataset* lookup = nullptr;  // the page table's look-up cursor
  std::string language;
  std::string category;  // W_CATEGORY
  int pageId = 0;
  int pageType = 0;
  std::string pageFolder;    // below web/, "/" separators, ending in "/"; "" for
                             // the site root
  std::string scriptFolder;  // where the page's script lives; mostly the page folder
  bool mobile = false;
  // The page's extra rules collected by the content export: button style
  // texts (entry i names class "bpr_" + i) and complete rules.
  std::vector<std::string> pageRules;
};

std::string ExpandPageMacros(const std::string& html, const PageMacroRequest& request);

}  // namespace vlm
