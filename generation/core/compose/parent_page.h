// The main page above a sub-page: the sub-menu and crumbs of a sub-page
// name it and link to it.
#pragma once
#include <string>

namespace vlm {

class Dataset;

struct ParentMenuPage {
  int id = 0;
  std::string menuName;  // W_MENUNAME as stored; "" for a main page itself
  std::string address;   // script folder + script name; "" for a main page itself
};

// For a sub-page (W_MENULEVEL other than 0) the nearest record before it on
// level 0 (or the first record); a main page answers its own id. The
// cursor returns to the page's record. Lookup (a cursor of the same table)
// finds the parent's file name.
ParentMenuPage GetParentMenuPage(Dataset& pages, Dataset& lookup);

}  // namespace vlm
