// What the per-page pipeline reads once from the page's record and hands to
// its passes.
#pragma once
#include <string>

namespace vlm {

class Dataset;
class TWebIni;

struct PageFacts {
  int id = 0;
  int type = 0;
  int charset = 0;
  int menuLevel = 0;
  std::string folder;        // below web/, ending in "/"; "" for the site root
  std::string scriptFolder;  // where the page's script lives
  std::string fileName;
  std::string language;  // W_LANGUAGE, or the footer's language
  std::string category;  // W_CATEGORY
  std::string projectFolder;
  bool hasSubpages = false;  // HasVisibleSubpages
  bool hidden = false;       // hidden in the menu, or a detail page
  bool submenu = false;      // owns visible sub-pages, or a level-1 page in the menu
};

// The facts of the record Pages is on; Lookup finds its file name among the
// other pages.
PageFacts ReadPageFacts(const TWebIni& settings, Dataset& pages, Dataset& lookup, bool hasSubpages);

}  // namespace vlm
