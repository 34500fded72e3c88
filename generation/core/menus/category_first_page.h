// Links of the menus to a category's first page.
#pragma once
#include <string>

namespace vlm {

class Dataset;
class TWebIni;

struct MenuLink {
  std::string link;
  int id = 0;
};

// The first page of Category (in the current record's language) shown in
// the menu: its id and menu link. The dataset returns to its record.
MenuLink GetCategoryFirstPageLink(const std::string& category, Dataset& pages, const TWebIni& settings);

}  // namespace vlm
